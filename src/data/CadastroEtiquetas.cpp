/*
 * Keeps ETIQUETA rows and the files of the templates folder in step. A save checks the name,
 * writes the row, reads back a new ID when one was assigned, runs the file step and reloads the
 * list; a delete removes only the row and then reloads. Each method takes a fresh query from the
 * data module, and the list is replaced only once it has been fully read.
 */
#include "data/CadastroEtiquetas.h"

#include "data/NomeEtiqueta.h"
#include "data/T_dmDados.h"

#include <exception>
#include <system_error>

namespace mvf {

namespace {

namespace fs = std::filesystem;

bool existe(const fs::path& arquivo) {
    std::error_code ec;
    return !arquivo.empty() && fs::exists(arquivo, ec);
}

// A rename that never replaces a file already at the target (POSIX rename would): that file is
// another template's work.
bool renomearSemSubstituir(const fs::path& de, const fs::path& para) {
    std::error_code ec;
    // A target that is the same file as the source is still renamed, as with a change of letter
    // case on a file system that ignores case.
    if (fs::exists(para, ec) && !fs::equivalent(de, para, ec))
        return false;
    fs::rename(de, para, ec);
    return !ec;
}

} // namespace

CadastroEtiquetas::CadastroEtiquetas(T_dmDados& dados, PastaEtiquetas pasta)
    : dados_(dados), pasta_(std::move(pasta)) {}

void CadastroEtiquetas::ListarEtiquetas() {
    auto query = dados_.getInstanciaQuery();
    query->setSQL("SELECT * FROM ETIQUETA ORDER BY ID DESC");
    query->open();
    std::vector<Etiqueta> lista;
    lista.reserve(query->recordCount());
    for (; !query->eof(); query->next())
        lista.push_back(Etiqueta{query->fieldByName("ID").asInteger(), query->fieldByName("NOME").asString(),
                                 query->fieldByName("DESCRICAO").asString()});
    lista_ = std::move(lista);
}

bool CadastroEtiquetas::SalvarCadEtiqueta(const std::string& LoNomeAtual, std::int64_t LoId,
                                          const std::string& LoDescricao, const std::string& LoNome,
                                          std::string& erro, std::int64_t& IdRetornado) {
    bool resultado = false;
    // Set before anything else, so a refused name or a failing write still hands back the caller's
    // ID.
    IdRetornado = LoId;
    const std::string motivo = MotivoNomeEtiquetaInvalido(LoNome);
    if (!motivo.empty()) {
        erro = std::string(kNomeEtiquetaInvalido) + ": " + motivo;
        return false;
    }
    try {
        auto query = dados_.getInstanciaQuery();
        // A nonzero ID replaces the row with that ID; zero lets the database assign one.
        if (LoId != 0) {
            query->setSQL(
                "INSERT OR REPLACE INTO ETIQUETA(ID,NOME, DESCRICAO) VALUES(:PID,:PNOME, :PDESCRICAO)");
            query->paramInteger("PID", LoId);
        } else {
            query->setSQL("INSERT INTO ETIQUETA(NOME, DESCRICAO) VALUES(:PNOME, :PDESCRICAO)");
        }
        query->paramText("PNOME", LoNome);
        query->paramText("PDESCRICAO", LoDescricao);
        resultado = query->execSQL() > 0;
        if (LoId == 0) {
            query->clearParams();
            // Read on the same connection right after the insert, so it gives the row just added.
            query->setSQL("SELECT last_insert_rowid() ULTIMO ");
            query->open();
            IdRetornado = query->fieldByName("ULTIMO").asInteger();
        }
        erro.clear();
        // A message from the file step stays in erro, while resultado keeps the row's outcome.
        CriarOuRenomearModelo(LoNomeAtual, LoNome, erro);
        ListarEtiquetas();
    } catch (const std::exception& e) {
        erro = std::string("Erro : ") + e.what();
    }
    return resultado;
}

void CadastroEtiquetas::CriarOuRenomearModelo(const std::string& LoNomeAtual, const std::string& LoNome,
                                              std::string& erro) {
    erro.clear();
    try {
        const fs::path novo = pasta_.modelo(LoNome);
        if (novo.empty()) {
            erro = std::string(kNomeEtiquetaInvalido) + ": " + MotivoNomeEtiquetaInvalido(LoNome);
            return;
        }
        // A stored name that is not a safe file name (rows written before names were checked)
        // has no file here to move.
        const fs::path antigo = LoNomeAtual.empty() ? fs::path() : pasta_.modelo(LoNomeAtual);
        // An existing old file is renamed. Without one, the base template is copied only when no
        // file has the new name yet; a file that already has the new name is kept as it is.
        if (existe(antigo)) {
            if (!renomearSemSubstituir(antigo, novo))
                erro = "Erro ao renomear o modelo";
        } else if (!existe(novo)) {
            std::error_code ec;
            // copy_options::none fails rather than overwrite a file that appeared meanwhile.
            if (!fs::copy_file(pasta_.base(), novo, fs::copy_options::none, ec) || ec)
                erro = "Erro ao criar o modelo";
        }
    } catch (const std::exception& e) {
        erro = std::string("Erro: ") + e.what();
    }
}

bool CadastroEtiquetas::ExcluirCadEtiqueta(std::int64_t LoId, std::string& erro) {
    erro.clear();
    // IDs below 1 are refused with no message and no query.
    if (LoId < 1)
        return false;
    try {
        auto query = dados_.getInstanciaQuery();
        query->setSQL("DELETE FROM ETIQUETA WHERE ID = :PID");
        query->paramInteger("PID", LoId);
        const bool resultado = query->execSQL() > 0;
        ListarEtiquetas();
        return resultado;
    } catch (const std::exception& e) {
        erro = std::string("Erro : ") + e.what();
        return false;
    }
}

} // namespace mvf
