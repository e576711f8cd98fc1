/*
 * Runs a data synchronisation from a button. SincronizaDados puts the page in its busy state, and
 * a worker calls ServicoSincronizacao::Sincronizar with a StatusDados whose callbacks pass status
 * text and log lines to the UI thread. When the service returns, finalizar runs on the UI thread
 * to record the new last-synchronisation line, announce success and emit the signals. The
 * completion callback then returns the controls to rest and shows any error. A failed run leaves
 * the success mark hidden and the last-synchronisation line unchanged.
 */
#include "app/pages/PaginaSincronizacao.h"

#include "app/TMensageAnimada.h"
#include "app/ThreadUi.h"
#include "app/Trabalhadores.h"
#include "app/pages/EstiloPagina.h"
#include "app/pages/ImagemAnimada.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace mvf {

PaginaSincronizacao::PaginaSincronizacao(Trabalhadores& trabalhadores, ServicoSincronizacao& servico,
                                         QWidget* parent)
    : QWidget(parent), _lblStatus(new QLabel(this)), _imgSinc(new ImagemAnimada(this)),
      _btnSincronizar(new QPushButton("Sincronizar", this)),
      _imgSucesso(new QLabel(QString::fromUtf8("✔"), this)), _lblDataHoraSinc(new QLabel(this)),
      trabalhadores_(trabalhadores), servico_(servico) {
    setObjectName("_abaSincronizacao");
    _lblStatus->setObjectName("_lblStatus");
    _imgSinc->setObjectName("_imgSinc");
    _btnSincronizar->setObjectName("_btnSincronizar");
    _imgSucesso->setObjectName("_imgSucesso");
    _imgSucesso->setStyleSheet("font-size: 40px; color: rgb(34,177,76);");
    _imgSucesso->setVisible(false);
    // The success mark and the status line keep their room while empty, so the button below
    // them stays under the mouse from one synchronisation to the next.
    QSizePolicy reservado = _imgSucesso->sizePolicy();
    reservado.setRetainSizeWhenHidden(true);
    _imgSucesso->setSizePolicy(reservado);
    _lblStatus->setMinimumHeight(_lblStatus->fontMetrics().height());
    _lblDataHoraSinc->setObjectName("_lblDataHoraSinc");

    auto* dica = new QLabel(
        QString::fromUtf8(
            "Sincronizar dados, matenha sua base local atualizada para ter acesso aos dados recentes!"),
        this);
    dica->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CriarTituloPagina(QString::fromUtf8("Sincronização de dados"), this));
    layout->addWidget(dica);
    layout->addWidget(_imgSinc, 0, Qt::AlignHCenter);
    layout->addWidget(_imgSucesso, 0, Qt::AlignHCenter);
    layout->addWidget(_lblStatus, 0, Qt::AlignHCenter);
    layout->addWidget(_btnSincronizar, 0, Qt::AlignHCenter);
    layout->addWidget(_lblDataHoraSinc);
    layout->addStretch();

    connect(_btnSincronizar, &QPushButton::clicked, this, &PaginaSincronizacao::_btnSincronizarClick);
}

void PaginaSincronizacao::_btnSincronizarClick() {
    SincronizaDados();
}

void PaginaSincronizacao::SincronizaDados() {
    // Busy state: the animation runs, the button is disabled so a second run cannot start, and the
    // previous run's success mark goes away.
    _imgSinc->setAnimado(true);
    _btnSincronizar->setEnabled(false);
    _imgSucesso->setVisible(false);

    trabalhadores_.Iniciar(
        [this] {
            StatusDados status;
            // Both callbacks are called from the worker; they convert to QString there and touch
            // widgets only inside ExecutarNaThreadUi.
            status.setTexto = [this](const std::string& texto) {
                QString t = QString::fromStdString(texto);
                ExecutarNaThreadUi(this, [this, &t] { _lblStatus->setText(t); });
            };
            // The int argument is ignored; only the line goes to the log page.
            status.produtosAtualizados = [this](int, const std::string& linha) {
                QString l = QString::fromStdString(linha);
                ExecutarNaThreadUi(this, [this, &l] { emit linhaDeLog(l); });
            };
            servico_.Sincronizar(status);
            // Reached only when Sincronizar returns without throwing, so finalizar always means
            // success.
            ExecutarNaThreadUi(this, [this] { finalizar(); });
        },
        [this](const std::optional<std::string>& erro) {
            // Runs for success and failure alike, so the button is enabled again even after an
            // exception.
            emRepouso();
            if (erro)
                TMensageAnimada::Show("", *erro, MsgBoxTypes::mabtErro);
        });
}

void PaginaSincronizacao::emRepouso() {
    _lblStatus->clear();
    _imgSinc->setAnimado(false);
    _btnSincronizar->setEnabled(true);
}

void PaginaSincronizacao::finalizar() {
    emRepouso();
    // The label is set first, so the signal carries the text Concluir has just returned.
    _lblDataHoraSinc->setText(QString::fromStdString(servico_.Concluir()));
    emit ultimaSincroniaAlterada(_lblDataHoraSinc->text());
    TMensageAnimada::Show("", "Dados sincronizado com sucesso!", MsgBoxTypes::mabtOk);
    emit recarregarParametros();
    _imgSucesso->setVisible(true);
}

} // namespace mvf
