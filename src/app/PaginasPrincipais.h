#pragma once

namespace mvf {

class PaginaBalancaIntegrada;
class PaginaCadastroEtiqueta;
class PaginaConfBal;
class PaginaHome;
class PaginaImprimirEtiqueta;
class PaginaLog;
class PaginaLogin;
class PaginaSincronizacao;
class ServicoLogin;
class ServicoSincronizacao;
class Trabalhadores;

// The pages of the main window. They are built before the window so that the parts of the program
// that answer them can be wired first; the window hosts them and from then on owns them.
struct PaginasPrincipais {
    PaginaLogin* _abaLogin = nullptr;
    PaginaHome* _abaHome = nullptr;
    PaginaSincronizacao* _abaSincronizacao = nullptr;
    PaginaImprimirEtiqueta* _tabImprimirEtiqueta = nullptr;
    PaginaCadastroEtiqueta* _tabCadastroDeEtiqueta = nullptr;
    PaginaConfBal* _abaConfBal = nullptr;
    PaginaLog* _abaLog = nullptr;
    PaginaBalancaIntegrada* _cxtabBalancaIntegrada = nullptr;

    // Builds every page without a parent; hand them to a window at once.
    static PaginasPrincipais Criar(Trabalhadores& trabalhadores, ServicoLogin& login,
                                   ServicoSincronizacao& sincronizacao);
};

} // namespace mvf
