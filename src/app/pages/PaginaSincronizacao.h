#pragma once

#include "app/pages/ServicoSincronizacao.h"

#include <QWidget>
#include <string>

class QLabel;
class QPushButton;

namespace mvf {

class ImagemAnimada;
class Trabalhadores;

// "Sincronizar Dados": copies the ERP catalogue into the local database on a worker thread.
class PaginaSincronizacao : public QWidget {
    Q_OBJECT
public:
    PaginaSincronizacao(Trabalhadores& trabalhadores, ServicoSincronizacao& servico,
                        QWidget* parent = nullptr);

    QLabel* _lblStatus;
    ImagemAnimada* _imgSinc;
    QPushButton* _btnSincronizar;
    QLabel* _imgSucesso;
    QLabel* _lblDataHoraSinc;

    void _btnSincronizarClick();
    // Starts a full synchronisation; the button stays disabled until it ends.
    void SincronizaDados();

signals:
    // UI thread, at the end of a successful run: the new last-synchronisation line.
    void ultimaSincroniaAlterada(const QString& texto);
    // UI thread, at the end of a successful run: reload the stored login state.
    void recarregarParametros();
    // UI thread: a line for the log page (products updated).
    void linhaDeLog(const QString& linha);

private:
    void finalizar();
    void emRepouso();

    Trabalhadores& trabalhadores_;
    ServicoSincronizacao& servico_;
};

} // namespace mvf
