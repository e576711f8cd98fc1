#include "ServidorXvfb.h"

#include "AplicacaoQt.h"

#include <QFile>
#include <QTemporaryDir>

namespace mvf::test {

ServidorXvfb::ServidorXvfb() {
    // Xvfb picks the display itself and writes its number to the descriptor it is given, so
    // parallel tests never race for one.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("display");
    xvfb_.start("/bin/sh",
                {"-c", "exec Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>\"$1\"", "sh", arquivo});
    if (!xvfb_.waitForStarted(10000))
        return;
    QString numero;
    Aguardar(
        [&] {
            QFile f(arquivo);
            if (f.open(QIODevice::ReadOnly))
                numero = QString::fromLatin1(f.readAll()).trimmed();
            return !numero.isEmpty() || xvfb_.state() == QProcess::NotRunning;
        },
        20000);
    if (!numero.isEmpty())
        display_ = ":" + numero;
}

ServidorXvfb::~ServidorXvfb() {
    if (xvfb_.state() != QProcess::NotRunning) {
        xvfb_.terminate();
        if (!xvfb_.waitForFinished(10000)) {
            xvfb_.kill();
            xvfb_.waitForFinished(10000);
        }
    }
}

} // namespace mvf::test
