#pragma once

#include "data/PastaEtiquetas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mvf {

class T_dmDados;

// One registered template: a row of ETIQUETA.
struct Etiqueta {
    std::int64_t ID = 0;
    std::string NOME;
    std::string DESCRICAO;
};

// The template registry: ETIQUETA rows and their files in the templates folder. Used from the UI
// thread; the queries go through the data module's shared connection.
class CadastroEtiquetas {
public:
    CadastroEtiquetas(T_dmDados& dados, PastaEtiquetas pasta);

    const PastaEtiquetas& pasta() const { return pasta_; }

    // Reloads the list, newest first. Raises DatabaseError.
    void ListarEtiquetas();
    const std::vector<Etiqueta>& _cdsEtiqueta() const { return lista_; }

    // True when a row was written; `IdRetornado` gets the template's ID. `erro` gets the file
    // step's message even when the row was written (the row is kept: the user can save again
    // once the folder is right), or the database's message with a false result. A name that
    // cannot be a file name is refused before anything is written.
    bool SalvarCadEtiqueta(const std::string& LoNomeAtual, std::int64_t LoId, const std::string& LoDescricao,
                           const std::string& LoNome, std::string& erro, std::int64_t& IdRetornado);
    // The file step of a save: moves the old file to the new name, or copies base.fr3 when the
    // template has no file yet; an existing file of the new name is kept and never overwritten.
    void CriarOuRenomearModelo(const std::string& LoNomeAtual, const std::string& LoNome, std::string& erro);
    // True when a row was deleted; the template's file stays in the folder.
    bool ExcluirCadEtiqueta(std::int64_t LoId, std::string& erro);

private:
    T_dmDados& dados_;
    PastaEtiquetas pasta_;
    std::vector<Etiqueta> lista_;
};

} // namespace mvf
