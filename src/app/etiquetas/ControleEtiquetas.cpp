/*
 * Connects the label registry, the print list and the label windows. The registry's folder turns a
 * template name into a file path, and each command passes that path to the windows object; the
 * preview also receives the fields built from the print list.
 */
#include "app/etiquetas/ControleEtiquetas.h"

#include "app/etiquetas/JanelasEtiqueta.h"
#include "data/T_dmDados.h"

#include <exception>
#include <system_error>

namespace mvf {

ControleEtiquetas::ControleEtiquetas(T_dmDados& dados, JanelasEtiqueta& janelas)
    : dados_(dados), janelas_(janelas), cadastro_(dados, PastaEtiquetas(dados.pasta())) {}

std::vector<ProdutoEtiqueta> ControleEtiquetas::ListarProdutos() {
    return mvf::ListarProdutos(dados_);
}

void ControleEtiquetas::EditarEtiqueta(const std::string& LoEtiqueta) {
    janelas_.AbrirDesigner(cadastro_.pasta().modelo(LoEtiqueta));
}

// Any exception raised while resolving the path or opening the demonstration becomes a false
// return with "Erro : " and its message. The error_code overload of exists keeps an unreadable
// path from throwing.
bool ControleEtiquetas::VisualizarEtiquetaDemo(const std::string& LoEtiqueta, std::string& erro) {
    erro.clear();
    try {
        const auto arquivo = cadastro_.pasta().modelo(LoEtiqueta);
        std::error_code ec;
        if (arquivo.empty() || !std::filesystem::exists(arquivo, ec)) {
            erro = "A etiqueta não existe na pasta";
            return false;
        }
        janelas_.AbrirDemonstracao(arquivo);
        return true;
    } catch (const std::exception& e) {
        erro = std::string("Erro : ") + e.what();
        return false;
    }
}

void ControleEtiquetas::VisualizarEtiqueta(const std::string& LoEtiqueta) {
    janelas_.AbrirPrevia(cadastro_.pasta().modelo(LoEtiqueta), lista_.GerarCampos());
}

// Label rows are removed only when the print list actually held that id.
void ControleEtiquetas::RemoverItem(std::int64_t LoId) {
    if (lista_.RemoverItem(LoId))
        janelas_.RemoverCampos(LoId);
}

void ControleEtiquetas::LimparLista() {
    janelas_.LimparCampos();
    lista_.Limpar();
}

} // namespace mvf
