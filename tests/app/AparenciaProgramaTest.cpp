#include "app/AparenciaPrograma.h"

#include "AplicacaoQt.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>
#include <gtest/gtest.h>

namespace mvf {

namespace {

// Takes away the translators the test installed, so the other tests see Qt's texts as before.
void removerTradutores() {
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

} // namespace

TEST(AparenciaPrograma, QtsOwnTextsArePortugueseAndEveryWindowHasTheProgramsIcon) {
    removerTradutores();
    PrepararAparencia(*qApp);
    const QIcon icone = QApplication::windowIcon();
    EXPECT_FALSE(icone.pixmap(64, 64).isNull());
    EXPECT_FALSE(icone.pixmap(16, 16).isNull());
    // The buttons of Qt's own dialogs and message boxes.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
    removerTradutores();
    QApplication::setWindowIcon(QIcon());
}

} // namespace mvf
