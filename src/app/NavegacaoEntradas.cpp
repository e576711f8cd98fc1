/*
 * Builds the navigation pane's entry table once, on the first call, and returns the same vector on
 * every later call. The order of the entries matters: each Item belongs to the nearest
 * GrupoExpansivel above it, and a Grupo placed in between ends that grouping.
 */
#include "app/NavegacaoEntradas.h"

namespace mvf {

const std::vector<EntradaNavegacao>& EntradasNavegacao() {
    using A = AcaoNavegacao;
    using T = TipoEntrada;
    // Two items are hidden (oculta true), and only "Encerrar Sessão" is docked at the bottom
    // (rodape true). Expandable headers carry Nenhuma because a click only opens or closes them.
    static const std::vector<EntradaNavegacao> entradas = {
        {"dxNavBar1Group1", "Etiqueta", T::GrupoExpansivel, false, false, A::Nenhuma, "etiqueta"},
        {"dxNavBar1Item2", "Imprimir Etiqueta", T::Item, false, false, A::ImprimirEtiqueta, "imprimir"},
        {"dxNavBar1Item3", "Cadastro de etiqueta", T::Item, false, false, A::CadastroEtiqueta, "cadastro"},
        {"_btnNavBar1Group2", "Sincronização", T::Grupo, false, false, A::Sincronizacao, "sincronizar"},
        {"_btnNavBar1Group3", "Garga Balança", T::Grupo, false, false, A::CargaBalanca, "balanca"},
        {"dxNavBar1Group6", "Configuração", T::GrupoExpansivel, false, false, A::Nenhuma, "configuracao"},
        {"dxNavBar1Item4", "Sincronização", T::Item, true, false, A::Nenhuma, "sincronizar"},
        {"_btnConfBalanca", "Configuração de balança", T::Item, false, false, A::ConfBalanca, "configuracao"},
        {"dxnvbrtmConfirBalIntegrada", "Configuração balança integrada", T::Item, false, false,
         A::BalancaIntegrada, "balanca-integrada"},
        {"dxNavBar1Item5", "Configuração do banco de dados", T::Item, true, false, A::Nenhuma,
         "configuracao"},
        {"_btnNavBar1Group4", "Encerrar Sessão", T::Grupo, false, true, A::Encerrar, "encerrar"},
        {"_btnNavBar1Group5", "Log sistema", T::Grupo, false, false, A::Log, "log"},
    };
    return entradas;
}

} // namespace mvf
