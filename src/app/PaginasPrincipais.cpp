/*
 * Creates the main window's eight pages in one step. The workers and services go only to the login
 * and synchronization pages.
 */
#include "app/PaginasPrincipais.h"

#include "app/pages/PaginaBalancaIntegrada.h"
#include "app/pages/PaginaCadastroEtiqueta.h"
#include "app/pages/PaginaConfBal.h"
#include "app/pages/PaginaHome.h"
#include "app/pages/PaginaImprimirEtiqueta.h"
#include "app/pages/PaginaLog.h"
#include "app/pages/PaginaLogin.h"
#include "app/pages/PaginaSincronizacao.h"

namespace mvf {

PaginasPrincipais PaginasPrincipais::Criar(Trabalhadores& trabalhadores, ServicoLogin& login,
                                           ServicoSincronizacao& sincronizacao) {
    // Every pointer starts null. The returned struct copies the pointers, so the pages belong to
    // whichever window the caller hands them to.
    PaginasPrincipais p;
    p._abaLogin = new PaginaLogin(trabalhadores, login);
    p._abaHome = new PaginaHome;
    p._abaSincronizacao = new PaginaSincronizacao(trabalhadores, sincronizacao);
    p._tabImprimirEtiqueta = new PaginaImprimirEtiqueta;
    p._tabCadastroDeEtiqueta = new PaginaCadastroEtiqueta;
    p._abaConfBal = new PaginaConfBal;
    p._abaLog = new PaginaLog;
    p._cxtabBalancaIntegrada = new PaginaBalancaIntegrada;
    return p;
}

} // namespace mvf
