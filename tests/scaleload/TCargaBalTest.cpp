/*
 * Drives whole TCargaBal runs into temporary folders and checks what reaches disk. It covers the
 * order of the folder and product checks, the progress callback sequence, and each model's file
 * names in save order. It also checks path joining, CRLF line ends and Windows-1252 bytes. Failed
 * writes must leave the previous load's files untouched. On POSIX systems, a process file-size
 * limit makes writes fail half-way, as a full disk would.
 */
#include "scaleload/TCargaBal.h"

#include "CargaTestes.h"
#include "core/FileWriteError.h"
#include "core/Locale.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif
#include <tuple>
#include <vector>

namespace mvf {
namespace {

namespace fs = std::filesystem;
using M = TCargaBalModelo;

// The separator the writer puts between the folder text and the file name.
#ifdef _WIN32
const std::string kSeparador = "\\";
#else
const std::string kSeparador = "/";
#endif

// One progress callback call, compared field by field through the defaulted ==.
struct Chamada {
    std::string mensagem;
    int atual;
    int total;
    bool operator==(const Chamada&) const = default;
};

// An item that fills every role a model can fill.
void preencherCompleto(TCargaBalItem& item, std::int32_t codigo) {
    item.Codigo = codigo;
    item.Descricao = "QUEIJO MINAS";
    // 399000 ticks are 39.90, at ten thousand ticks to a unit.
    item.ValorVenda = Currency::fromTicks(399000);
    item.Setor.Codigo = 1;
    item.Setor.Descricao = "FRIOS";
    item.Nutricional->Codigo = 3;
    item.Nutricional->Descricao = "TABELA";
    item.Nutricional->Qtd = 30;
    item.InformacaoExtra.Receita = "LEITE, SAL E COALHO";
    item.Tara.Codigo = 2;
    item.Tara.Valor = Currency::fromTicks(1500);
    item.Fornecedor->Codigo = 4;
    item.Fracionador->Codigo = 5;
    item.Conservacao->Codigo = 6;
    item.Extra1->Codigo = 7;
    item.Extra2->Codigo = 8;
    item.Teclado.Tecla = 9;
}

// Counts folder entries, to show that a run left no extra or temporary file.
std::size_t entradas(const fs::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir))
        ++n;
    return n;
}

TEST(TCargaBal, ValidationErrorsComeFirstAndKeepTheLastList) {
    test::TempDir dir;
    TCargaBal carga;
    carga.SetModelo(M::modRamuza);
    carga.Produtos().New().Codigo = 1;
    // A first successful run puts one file in ArquivosGerados, so the later failures can show that
    // the list is kept.
    carga.GerarArquivos(dir.path().string());
    ASSERT_EQ(carga.ArquivosGerados().size(), 1u);

    // Returns the ECargaBal message, or "sem erro" if the run went through.
    auto mensagem = [&](const std::string& pasta) {
        try {
            carga.GerarArquivos(pasta);
        } catch (const ECargaBal& e) {
            return std::string(e.what());
        }
        return std::string("sem erro");
    };
    EXPECT_EQ(mensagem(""), "Informe o diretório onde serão gerados os arquivos de carga!");
    // Tabs and spaces alone count as no folder, giving the same message as an empty text.
    EXPECT_EQ(mensagem(" \t "), "Informe o diretório onde serão gerados os arquivos de carga!");
    EXPECT_EQ(mensagem((dir / "nao-existe").string()), "Diretorio informado não existe!");
    // Blanks around an existing folder pass the first check but not the second.
    EXPECT_EQ(mensagem(" " + dir.path().string()), "Diretorio informado não existe!");
    carga.Produtos().Clear();
    // The empty product list is checked only after the folder, and this failure also keeps the
    // earlier list.
    EXPECT_EQ(mensagem(dir.path().string()), "Não foram informados os produtos para a geração!");
    EXPECT_EQ(carga.ArquivosGerados().size(), 1u);
}

TEST(TCargaBal, ProgressRunsFromStartToTerminadoAfterTheFiles) {
    test::TempDir dir;
    TCargaBal carga;
    carga.SetModelo(M::modToledoMGV6);
    // Progress shows codes padded to six digits with the sign in front, so -7 becomes "-000007"
    // and 1234567 keeps all seven digits.
    carga.Produtos().New().Codigo = 42;
    carga.Produtos()[0].Descricao = "QUEIJO MINAS";
    carga.Produtos().New().Codigo = -7;
    carga.Produtos().New().Codigo = 1234567;
    std::vector<Chamada> chamadas;
    carga.SetOnProgresso([&](std::string m, int a, int t) {
        // "Terminado" must arrive only once the files are on disk.
        if (m == "Terminado") {
            EXPECT_TRUE(fs::exists(dir / "ITENSMGV.TXT"));
        }
        chamadas.push_back({m, a, t});
    });
    carga.GerarArquivos(dir.path().string());
    // Each product's message carries the count done so far, from 0 to total - 1, and "Terminado"
    // reports 3 of 3. A product without a description ends its message with the blank after the
    // code.
    const std::vector<Chamada> esperadas = {{"Iniciando a geração dos arquivos", 0, 3},
                                            {"Gerando produto 000042 QUEIJO MINAS", 0, 3},
                                            {"Gerando produto -000007 ", 1, 3},
                                            {"Gerando produto 1234567 ", 2, 3},
                                            {"Terminado", 3, 3}};
    EXPECT_EQ(chamadas, esperadas);
}

struct ModeloArquivos {
    M modelo;
    std::string nome;
    std::vector<std::string> arquivos;
};

void PrintTo(const ModeloArquivos& c, std::ostream* os) {
    *os << c.nome;
}

class ArquivosPorModelo : public ::testing::TestWithParam<ModeloArquivos> {};

// A fully filled item makes every role the model supports write its file, and each expected list
// gives the save order.
TEST_P(ArquivosPorModelo, WritesItsRolesInSaveOrder) {
    const auto& c = GetParam();
    TCargaBal carga;
    carga.SetModelo(c.modelo);
    EXPECT_EQ(carga.ModeloStr(), c.nome);
    preencherCompleto(carga.Produtos().New(), 10);
    const auto g = test::gerarCarga(carga);
    EXPECT_EQ(g.nomes, c.arquivos);
}

// Toledo, Urano, Urano S and Ramuza write one file each. MGV5 and MGV5 Ver1 lack the CAMPEXT
// files, and Ver1 also lacks TXTECLAS.TXT. MGV6, MGV7 and Triunfo RDC429 write the same eleven
// files.
INSTANTIATE_TEST_SUITE_P(
    Table, ArquivosPorModelo,
    ::testing::Values(
        ModeloArquivos{
            M::modFilizola, "Filizola", {"CADTXT.TXT", "SETORTXT.TXT", "REC_ASS.TXT", "NUTRI.TXT"}},
        ModeloArquivos{M::modToledo, "Toledo", {"TXITENS.TXT"}},
        ModeloArquivos{M::modUrano, "Urano", {"PRODUTOS.TXT"}},
        ModeloArquivos{M::modUranoS, "Urano (S)", {"PRODUTOS.TXT"}},
        ModeloArquivos{M::modToledoMGV5,
                       "Toledo MGV5",
                       {"ITENSMGV.TXT", "DEPTO.TXT", "TXINFO.TXT", "INFNUTRI.TXT", "TARA.TXT", "TXFORN.TXT",
                        "FRACIONA.TXT", "CONSERVA.TXT", "TXTECLAS.TXT"}},
        ModeloArquivos{M::modToledoMGV6,
                       "Toledo MGV6",
                       {"ITENSMGV.TXT", "DEPTO.TXT", "TXINFO.TXT", "INFNUTRI.TXT", "TARA.TXT", "TXFORN.TXT",
                        "FRACIONA.TXT", "CAMPEXT1.TXT", "CAMPEXT2.TXT", "CONSERVA.TXT", "TXTECLAS.TXT"}},
        ModeloArquivos{M::modToledoMGV7,
                       "Toledo MGV7",
                       {"ITENSMGV.TXT", "DEPTO.TXT", "TXINFO.TXT", "INFNUTRI.TXT", "TARA.TXT", "TXFORN.TXT",
                        "FRACIONA.TXT", "CAMPEXT1.TXT", "CAMPEXT2.TXT", "CONSERVA.TXT", "TXTECLAS.TXT"}},
        ModeloArquivos{M::modUranoURF32,
                       "Urano URF32",
                       {"PRODUTOS.TXT", "RECEITAS.TXT", "INFORMACOESNUTRICIONAIS.TXT",
                        "PRODUTOSINFORMACOESNUTRICIONAIS.TXT", "PRODUTOSRECEITAS.TXT"}},
        ModeloArquivos{M::modRamuza, "Ramuza", {"RAMUZA_ORIGINAL.TXT"}},
        ModeloArquivos{M::modToledoMGV5Ver1,
                       "Toledo MGV5 Ver1",
                       {"ITENSMGV.TXT", "DEPTO.TXT", "TXINFO.TXT", "INFNUTRI.TXT", "TARA.TXT", "TXFORN.TXT",
                        "FRACIONA.TXT", "CONSERVA.TXT"}},
        ModeloArquivos{M::modTriunfoRdc429,
                       "Triunfo MGV5 Ver2 RDC429",
                       {"ITENSMGV.TXT", "DEPTO.TXT", "TXINFO.TXT", "INFNUTRI.TXT", "TARA.TXT", "TXFORN.TXT",
                        "FRACIONA.TXT", "CAMPEXT1.TXT", "CAMPEXT2.TXT", "CONSERVA.TXT", "TXTECLAS.TXT"}}));

TEST(TCargaBal, ModelOutsideTheElevenWritesNothingButReportsProgress) {
    test::TempDir dir;
    TCargaBal carga;
    // 11 is one past the highest model ordinal, 10, so no model matches.
    carga.SetModelo(static_cast<M>(11));
    EXPECT_EQ(carga.ModeloStr(), "");
    preencherCompleto(carga.Produtos().New(), 1);
    std::vector<std::string> mensagens;
    carga.SetOnProgresso([&](std::string m, int, int) { mensagens.push_back(m); });
    // The run passes validation and reports start and end, but writes no file and lists none.
    carga.GerarArquivos(dir.path().string());
    EXPECT_TRUE(carga.ArquivosGerados().empty());
    EXPECT_EQ(mensagens, (std::vector<std::string>{"Iniciando a geração dos arquivos", "Terminado"}));
    EXPECT_EQ(entradas(dir.path()), 0u);
}

TEST(TCargaBal, PathsFollowTheFolderTextAndOldFilesOfUnusedRolesStay) {
    test::TempDir dir;
    // Files placed beforehand show which ones a run replaces and which it leaves.
    dir.write("DEPTO.TXT", "antigo");
    dir.write("ITENSMGV.TXT", "antigo");
    TCargaBal carga;
    carga.SetModelo(M::modToledoMGV6);
    carga.Produtos().New().Codigo = 1; // no department: DEPTO.TXT is left alone
    const std::string comBarra = dir.path().string() + "/";
    // A trailing slash in the folder text is kept as given, and no second separator is added.
    carga.GerarArquivos(comBarra);
    ASSERT_EQ(carga.ArquivosGerados().size(), 1u);
    EXPECT_EQ(carga.ArquivosGerados()[0], comBarra + "ITENSMGV.TXT");
    // Without one, the platform separator is inserted between the folder and the file name.
    carga.GerarArquivos(dir.path().string());
    EXPECT_EQ(carga.ArquivosGerados()[0], dir.path().string() + kSeparador + "ITENSMGV.TXT");
    // A role this run did not use leaves its old file in place.
    EXPECT_EQ(dir.read("DEPTO.TXT"), "antigo");
    EXPECT_NE(dir.read("ITENSMGV.TXT"), "antigo");
}

TEST(TCargaBal, CrLfAfterEveryLineAndWindows1252) {
    TCargaBal carga;
    carga.SetModelo(M::modToledoMGV6);
    auto& a = carga.Produtos().New();
    a.Codigo = 1;
    a.Setor.Codigo = 1;
    // Ç and € are the single bytes 0xC7 and 0x80 in Windows-1252. Ж has no code there and is
    // written as "?".
    a.Setor.Descricao = "AÇOUGUE €";
    auto& b = carga.Produtos().New();
    b.Codigo = 2;
    b.Setor.Codigo = 2;
    b.Setor.Descricao = "Ж";
    const auto g = test::gerarCarga(carga);
    // Each department line is a two-digit code and a 40-character description padded with blanks,
    // ended by CRLF, the last line included.
    const std::string esperado =
        "01A\xC7OUGUE \x80" + std::string(31, ' ') + "\r\n02?" + std::string(39, ' ') + "\r\n";
    EXPECT_EQ(g.bytes.at("DEPTO.TXT"), esperado);
    const std::string& itens = g.bytes.at("ITENSMGV.TXT");
    // Item lines are 150 characters plus CRLF, 152 bytes each, which puts CRLF at offsets 150 and
    // 302.
    EXPECT_EQ(itens.size(), 2u * 152);
    EXPECT_EQ(itens.substr(150, 2), "\r\n");
    EXPECT_EQ(itens.substr(302, 2), "\r\n");
}

// A load is put in place whole or not at all: a scale must never pick up new prices beside
// the old extra information.
TEST(TCargaBal, ReadOnlyFileStopsTheRunBeforeAnyFileIsReplaced) {
    test::TempDir dir;
    dir.write("ITENSMGV.TXT", "carga anterior");
    dir.write("TXINFO.TXT", "protegido");
    // TXINFO.TXT comes after ITENSMGV.TXT in save order. A failure on it therefore shows the item
    // file is not replaced before the later files succeed.
    fs::permissions(dir / "TXINFO.TXT",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    TCargaBal carga;
    carga.SetModelo(M::modToledoMGV6);
    preencherCompleto(carga.Produtos().New(), 10);
    bool terminou = false;
    carga.SetOnProgresso([&](const std::string& m, int, int) { terminou = terminou || m == "Terminado"; });
    try {
        carga.GerarArquivos(dir.path().string());
        FAIL() << "no error";
    } catch (const FileWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("TXINFO.TXT"), std::string::npos) << e.what();
    }
    // The error comes before "Terminado", and the file list is left empty.
    EXPECT_FALSE(terminou);
    EXPECT_TRUE(carga.ArquivosGerados().empty());
    EXPECT_EQ(dir.read("ITENSMGV.TXT"), "carga anterior");
    EXPECT_EQ(dir.read("TXINFO.TXT"), "protegido");
    EXPECT_EQ(entradas(dir.path()), 2u); // no temporary file left behind
}

#ifndef _WIN32
// The process may write no file larger than the limit while it lives: a disk that fills up
// half-way through a load, for the files written after the limit is reached.
class LimiteDeArquivo {
public:
    explicit LimiteDeArquivo(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &antes_);
        // Ignoring SIGXFSZ makes a write past the limit fail with an error the writer can report,
        // instead of ending the test process.
        sinalAntes_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit novo = antes_;
        // Only the soft limit changes. The hard limit stays as it was, so the destructor can raise
        // the soft one back.
        novo.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &novo);
    }
    // Restores the old limit and signal handler, so later tests write without the cap.
    ~LimiteDeArquivo() {
        ::setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, sinalAntes_);
    }

private:
    rlimit antes_{};
    void (*sinalAntes_)(int) = nullptr;
};

TEST(TCargaBal, ADiskFullHalfWayLeavesThePreviousLoadWhole) {
    test::TempDir dir;
    TCargaBal carga;
    carga.SetModelo(M::modToledoMGV6);
    preencherCompleto(carga.Produtos().New(), 10);
    // A first run leaves a complete previous load to compare against.
    carga.GerarArquivos(dir.path().string());
    std::map<std::string, std::string> anterior;
    for (const auto& e : fs::directory_iterator(dir.path()))
        anterior[e.path().filename().string()] = dir.read(e.path().filename().string());
    ASSERT_TRUE(anterior.count("ITENSMGV.TXT") && anterior.count("TXINFO.TXT"));

    // About 30 kB of items, then well over 64 kB of extra information.
    carga.Produtos().Clear();
    // 200 items at 152 bytes come to about 30 kB, under the 64 KiB cap. 200 recipes of 800
    // characters make TXINFO.TXT about 160 kB, so the failure lands on that later file.
    for (int i = 1; i <= 200; ++i) {
        preencherCompleto(carga.Produtos().New(), i);
        carga.Produtos()[static_cast<std::size_t>(i - 1)].InformacaoExtra.Codigo = i;
        carga.Produtos()[static_cast<std::size_t>(i - 1)].InformacaoExtra.Receita = std::string(800, 'R');
    }
    {
        // The limit lives only inside this block, so the reads below run without it.
        LimiteDeArquivo limite(64 * 1024);
        try {
            carga.GerarArquivos(dir.path().string());
            ADD_FAILURE() << "the full disk went unnoticed";
        } catch (const FileWriteError& e) {
            EXPECT_NE(std::string(e.what()).find("TXINFO.TXT"), std::string::npos) << e.what();
        }
    }
    std::map<std::string, std::string> depois;
    for (const auto& e : fs::directory_iterator(dir.path()))
        depois[e.path().filename().string()] = dir.read(e.path().filename().string());
    EXPECT_EQ(depois, anterior) << "every file as the previous load left it, and no temporary";
    // After a failed write the file list is empty, unlike after a validation error, where it keeps
    // the previous run's list.
    EXPECT_TRUE(carga.ArquivosGerados().empty());
}
#endif

TEST(TCargaBal, ToledoWritesOnlyItsItemFile) {
    TCargaBal carga;
    carga.SetModelo(M::modToledo);
    preencherCompleto(carga.Produtos().New(), 10);
    // Both items get a line even though they share code 10.
    preencherCompleto(carga.Produtos().New(), 10);
    const auto g = test::gerarCarga(carga);
    ASSERT_EQ(g.nomes, std::vector<std::string>{"TXITENS.TXT"});
    const auto linhas = g.linhas("TXITENS.TXT");
    ASSERT_EQ(linhas.size(), 2u);
    // Each TXITENS line is 320 characters. The recipe sits at column 71 in a 250-character field
    // padded with blanks.
    EXPECT_EQ(linhas[0].size(), 320u);
    EXPECT_EQ(test::campo(linhas[0], 71, 250), "LEITE, SAL E COALHO" + std::string(231, ' '));
}

} // namespace
} // namespace mvf
