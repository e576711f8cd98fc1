#pragma once

#include "scaleload/TCargaBal.h"

#include <QWidget>
#include <atomic>
#include <chrono>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace mvf {

// Scale loads: sub-page 0 holds the load settings, sub-page 1 the load generation. The window
// selects the sub-page; the load control (ControleCargaBalanca) answers the buttons.
class PaginaConfBal : public QWidget {
    Q_OBJECT
public:
    explicit PaginaConfBal(QWidget* parent = nullptr);

    QStackedWidget* _lytConfBal;

    // Settings view.
    QComboBox* _cbbModelo;
    QLineEdit* _edtDiretorio;
    QComboBox* _cbbCampo;
    QCheckBox* _swtchMonitorDeCarga;
    QCheckBox* _swtchIniciaWin;
    QSpinBox* _edtTimerMonitor;
    QLabel* _lblUltimoMonitoramento;
    QPushButton* _btn1;
    QLabel* _lblAtencao;
    QLabel* _lblDicaRamuza;

    // Load view.
    QPushButton* _btn2;
    QLabel* _lblData;
    QLabel* _lblUltimaSincFrente;
    QProgressBar* _pro1;

    // The load writer of the page, its progress shown on _pro1.
    TCargaBal CargaBal1;

    void SelecionarSubPagina(int indice);
    int SubPaginaAtiva() const;

    // The interval shown on the page, readable from any thread.
    int IntervaloMonitor() const { return intervaloMonitor_.load(); }
    // The busy mark as the monitor switch's hint; callable from any thread.
    void MostrarMarca(const std::string& marca);

    // The writer's progress: text, maximum and position (UI thread).
    void CargaBal1Progresso(const std::string& Mensagem, int ProgressoAtual, int ProgressoTotal);
    // The bar at the start of a run (empty, "Gerando carga...") and after a failed one (empty, the
    // error), so it never shows the previous run's "Terminado".
    void ReiniciarProgresso();
    void MostrarFalhaProgresso(const std::string& erro);

    // The red ATTENTION notice in the page's bracket markup, and that markup as rich text.
    static QString TextoAtencao();
    static QString MarcacaoParaHtml(const QString& marcacao);
    static QString TextoDicaRamuza();

private:
    // The writer reports every product from the generating thread; the bar takes one of them every
    // 50 ms and the last, so the UI thread never queues behind a load.
    std::chrono::steady_clock::time_point ultimoProgresso_{};

signals:
    void salvarClicado();        // _btn1
    void gerarArquivoClicado();  // _btn2
    void escolherPastaClicado(); // the button inside _edtDiretorio

private:
    std::atomic<int> intervaloMonitor_{3};
};

} // namespace mvf
