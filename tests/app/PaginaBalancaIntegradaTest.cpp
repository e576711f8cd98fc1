/*
 * Widget tests for the integrated-scale page, built through the shared window fixture: the
 * time-out box keeps only the digits that are typed into it, and the page shows a visible notice
 * that the weight reading is not available yet.
 */
#include "app/pages/PaginaBalancaIntegrada.h"

#include "JanelaFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace mvf {

namespace {

class BalancaIntegradaFixture : public test::JanelaFixture {
protected:
    void SetUp() override {
        test::JanelaFixture::SetUp();
        criar();
    }
    PaginaBalancaIntegrada& pagina() { return *paginas._cxtabBalancaIntegrada; }
};

} // namespace

TEST_F(BalancaIntegradaFixture, TheTimeOutBoxTakesDigitsOnly) {
    QLineEdit* timeout = pagina()._edtTimeOut;
    timeout->clear();
    // Letters, the minus sign, the comma and the space are all dropped as they are typed, so
    // "1a5-0,0 x" leaves only "1500".
    QTest::keyClicks(timeout, "1a5-0,0 x");
    EXPECT_EQ(timeout->text(), "1500");
}

TEST_F(BalancaIntegradaFixture, ThePageSaysTheWeightReadingIsNotThereYet) {
    EXPECT_TRUE(pagina()._lblAvisoLeitura->text().contains("ainda não está disponível"));
    EXPECT_FALSE(pagina()._lblAvisoLeitura->isHidden());
}

} // namespace mvf
