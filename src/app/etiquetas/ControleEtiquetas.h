#pragma once

#include "data/CadastroEtiquetas.h"
#include "data/ListaImpressao.h"
#include "data/ProdutosEtiqueta.h"

#include <string>
#include <vector>

namespace mvf {

class JanelasEtiqueta;
class T_dmDados;

// The label side of the data module as the two label pages use it: the template registry, the
// print list (kept for the whole run) and the openings of the designer and the preview.
class ControleEtiquetas {
public:
    ControleEtiquetas(T_dmDados& dados, JanelasEtiqueta& janelas);

    CadastroEtiquetas& cadastro() { return cadastro_; }
    ListaImpressao& lista() { return lista_; }

    // The active products by description. Raises DatabaseError.
    std::vector<ProdutoEtiqueta> ListarProdutos();

    void EditarEtiqueta(const std::string& LoEtiqueta);
    // False with "A etiqueta não existe na pasta" when the template has no file.
    bool VisualizarEtiquetaDemo(const std::string& LoEtiqueta, std::string& erro);
    // One label row per label of the print list, then the preview of the template.
    void VisualizarEtiqueta(const std::string& LoEtiqueta);

    // The list row and the label rows made from it.
    void RemoverItem(std::int64_t LoId);
    // Empties the label rows and the print list; the row numbering goes on.
    void LimparLista();

private:
    T_dmDados& dados_;
    JanelasEtiqueta& janelas_;
    CadastroEtiquetas cadastro_;
    ListaImpressao lista_;
};

} // namespace mvf
