#pragma once

#include "app/CicloJanela.h"
#include "app/FonteParametros.h"
#include "app/NavegacaoEntradas.h"
#include "app/PaginasPrincipais.h"

#include <QMainWindow>

class QStackedWidget;

namespace mvf {

class PainelNavegacao;
class Trabalhadores;

// The main window: hosts the pages, switches between them from the navigation pane, and announces
// the program's end. Pages do their own work; what the window's life asks of the rest of the
// program goes through CicloJanela.
class T_frmFerramentasMv : public QMainWindow {
    Q_OBJECT
public:
    // Takes the pages over. The stored login state, the life-cycle answers and the workers are the
    // caller's and must outlive the window.
    T_frmFerramentasMv(const PaginasPrincipais& paginas, FonteParametros& fonte, CicloJanela& ciclo,
                       Trabalhadores& trabalhadores, QWidget* parent = nullptr);

    // The creation steps (the form's OnCreate), run once by the owner when everything the window's
    // life reaches exists.
    void dxFluentDesignFormCreate();

    // The end flag: while false, a close request may send the window to the tray instead.
    bool FnEncerrar() const { return fnEncerrar_; }
    void DefinirFnEncerrar(bool encerrar) { fnEncerrar_ = encerrar; }

    QWidget* PaginaAtiva() const;

    // Navigation handlers.
    void _btnNavBar1Group2Click();          // "Sincronização"
    void _btnNavBar1Group3Click();          // "Garga Balança"
    void _btnNavBar1Group4Click();          // "Encerrar Sessão" and the login page's "Encerrar sessão"
    void _btnNavBar1Group5Click();          // "Log sistema"
    void dxNavBar1Item2Click();             // "Imprimir Etiqueta"
    void dxNavBar1Item3Click();             // "Cadastro de etiqueta"
    void _btnConfBalancaClick();            // "Configuração de balança"
    void dxnvbrtmConfirBalIntegradaClick(); // "Configuração balança integrada"
    void Encerrar1Click();                  // tray menu "Encerrar"

    // Reloads the stored login state into the logged-in user record and the pages. Callable from
    // any thread: the reading runs on the caller's thread, the control changes on the UI thread.
    // Failures are shown as an error notice, never raised.
    void paramentrosInicias();

    // The instance message from a second start: show and raise the window.
    void MostrarEmPrimeiroPlano();

signals:
    // The window closed for good; the program ends.
    void encerrada();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void dxFluentDesignFormShow();
    bool dxFluentDesignFormCloseQuery();
    void dxFluentDesignFormClose();
    void AtivarPagina(QWidget* pagina);
    void acionar(AcaoNavegacao acao);
    void aoValidarLogin();

    PaginasPrincipais paginas_;
    FonteParametros& fonte_;
    CicloJanela& ciclo_;
    Trabalhadores& trabalhadores_;
    PainelNavegacao* dxNavBar1;
    QStackedWidget* _pgcPrincipal;
    bool fnEncerrar_ = false;
};

} // namespace mvf
