#include "app/AparenciaPrograma.h"

#include "app/Icones.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace mvf {

namespace {

// Qt's translations are looked for where Qt keeps them and, as a Windows installation ships
// them, in "translations" beside the program. A missing file leaves Qt's English texts.
void carregarTraducoesQt(QApplication& app) {
    const QStringList pastas = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                QCoreApplication::applicationDirPath() + "/translations"};
    for (const char* arquivo : {"qtbase_pt_BR", "qt_pt_BR"}) {
        auto* tradutor = new QTranslator(&app);
        bool carregado = false;
        for (const QString& pasta : pastas)
            if ((carregado = tradutor->load(QString::fromLatin1(arquivo), pasta)))
                break;
        if (carregado && QCoreApplication::installTranslator(tradutor))
            return; // qtbase holds every text the program shows; the older bundle is the fallback
        delete tradutor;
    }
}

} // namespace

void PrepararAparencia(QApplication& app) {
    QApplication::setWindowIcon(IconePrograma());
    // Lets desktops match the running window with an installed launcher and its icon.
    QGuiApplication::setDesktopFileName("MariveltaFerramentas");
    carregarTraducoesQt(app);
}

} // namespace mvf
