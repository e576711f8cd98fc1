/*
 * Passes a load run's reports to the window: start-up parameters to the main window, status text
 * to the sync page's label, and log lines straight to the log page.
 */
#include "app/loadtool/AvisosCargaPaginas.h"

#include "app/T_frmFerramentasMv.h"
#include "app/pages/PaginaLog.h"
#include "app/pages/PaginaSincronizacao.h"

#include <QLabel>
#include <QMetaObject>

namespace mvf {

void AvisosCargaPaginas::paramentrosInicias() {
    janela_.paramentrosInicias();
}

void AvisosCargaPaginas::TextoStatus(const std::string& texto) {
    QLabel* status = sincronizacao_._lblStatus;
    QString q = QString::fromStdString(texto);
    // AutoConnection runs the lambda directly on the label's thread and queues it otherwise. q is
    // captured by copy.
    QMetaObject::invokeMethod(
        status, [status, q] { status->setText(q); }, Qt::AutoConnection);
}

void AvisosCargaPaginas::LinhaLog(const std::string& linha) {
    log_.AdicionarLinha(linha);
}

} // namespace mvf
