/*
 * Tests the scale-configuration page: its fixed notice texts, the conversion of its bracket markup
 * to HTML, the initial captions and values of its controls, and a progress bar that is fed by a
 * load generated on another thread and updated on the UI thread.
 */
#include "app/pages/PaginaConfBal.h"
#include "AplicacaoQt.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace mvf {

TEST(PaginaConfBal, TheAttentionNoticeIsWrittenInTheBracketMarkupAndShownAsRichText) {
    // Splitting on newlines gives seven parts, and the last two are empty, so the text ends with
    // two newlines after the product example line.
    const QStringList linhas = PaginaConfBal::TextoAtencao().split('\n');
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_EQ(linhas[0], "[B][COLOR=#FF0000]ATENÇÃO[/COLOR][/B]");
    EXPECT_EQ(linhas[2],
              "[B][COLOR=#FF0000]COLOQUE A TAXA NO CAMPO CODIGO DE FABRICANTE \"0,000\"[/COLOR][/B]");
    EXPECT_EQ(linhas[3], "exemplo");
    EXPECT_EQ(linhas[4], "[I][COLOR=#3C3C3C]NOME DO PRODUTO VC30[/COLOR][/I]");
    EXPECT_EQ(linhas[5], "");
    EXPECT_EQ(linhas[6], "");
    // [B], [I] and [COLOR=#rrggbb] become tags, & and the angle brackets are escaped, a double
    // space becomes &nbsp; followed by a space, and a newline becomes <br>.
    EXPECT_EQ(PaginaConfBal::MarcacaoParaHtml("[B][COLOR=#FF0000]A & B[/COLOR][/B]  x\n[I]<y>[/I]"),
              "<b><span style=\"color:#FF0000\">A &amp; B</span></b>&nbsp; x<br><i>&lt;y&gt;</i>");
    EXPECT_EQ(PaginaConfBal::TextoDicaRamuza(), "Dica RAMUZA : Usuario : SUPERVISOR - Senha : 142536");
}

TEST(PaginaConfBal, ControlsCaptionsAndProgress) {
    PaginaConfBal p;
    EXPECT_EQ(p._cbbCampo->count(), 3);
    EXPECT_EQ(p._cbbCampo->itemText(2), "CodigoFabricante");
    EXPECT_EQ(p._swtchMonitorDeCarga->text(), "Ativa monitoramento de pasta");
    EXPECT_EQ(p._swtchIniciaWin->text(), "Iniciar Junto com Windows");
    EXPECT_EQ(p._edtTimerMonitor->value(), 3);
    EXPECT_EQ(p._btn1->text(), "Salvar");
    EXPECT_EQ(p._btn2->text(), "Gerar arquivo");
    EXPECT_EQ(p._lblData->text(), "Útima garga : 00/00/0000 00:00:00");
    EXPECT_EQ(p._pro1->format(), "...");

    p._edtTimerMonitor->setValue(12);
    EXPECT_EQ(p.IntervaloMonitor(), 12);
    // A progress report sets the bar's format text from the message, its maximum from the total
    // and its value from the count, here 3 of 8.
    p.CargaBal1Progresso("Gerando produto 000042 PAO", 3, 8);
    EXPECT_EQ(p._pro1->format(), "Gerando produto 000042 PAO");
    EXPECT_EQ(p._pro1->maximum(), 8);
    EXPECT_EQ(p._pro1->value(), 3);
    // MostrarMarca puts its text on the monitor switch as a tool tip.
    p.MostrarMarca("processando");
    EXPECT_EQ(p._swtchMonitorDeCarga->toolTip(), "processando");
}

// A load written on a worker reports every product; the bar is set on the UI thread and the
// last report ("Terminado", full bar) always arrives, however quickly the others came.
TEST(PaginaConfBal, ProgressFromAWorkerReachesTheBarEndingOnTheLastReport) {
    PaginaConfBal p;
    test::TempDir pasta;
    // 3000 products make the reports come in quickly one after another, which is what the check on
    // the last report needs.
    for (int i = 1; i <= 3000; ++i) {
        TCargaBalItem& item = p.CargaBal1.Produtos().New();
        item.Codigo = i;
        item.Descricao = "PRODUTO " + std::to_string(i);
    }
    p.CargaBal1.SetModelo(TCargaBalModelo::modToledoMGV6);
    std::thread trabalhador([&] { p.CargaBal1.GerarArquivos(pasta.path().string()); });
    // The worker is joined before any events run, so every report is still queued and the bar
    // keeps its initial "...".
    trabalhador.join();
    EXPECT_EQ(p._pro1->format(), "...") << "the worker touched the bar itself";
    // Processing the queued events applies the reports in order, and the last one leaves
    // "Terminado" with the value equal to the maximum, 3000.
    QCoreApplication::processEvents();
    EXPECT_EQ(p._pro1->format(), "Terminado");
    EXPECT_EQ(p._pro1->maximum(), 3000);
    EXPECT_EQ(p._pro1->value(), 3000);
}

} // namespace mvf
