/*
 * Tests the synchronisation page through a fixture whose data-layer hook walks a list of status
 * steps, snapshots the page on the UI thread after each one, then either throws a chosen message
 * or reports updated products. A completion hook counts its calls and returns the
 * last-synchronisation text. Each test clicks the button and waits for every worker, then checks
 * the page at rest: button enabled again, animation stopped and status cleared. On success it also
 * checks the success picture, the last-sync line on two pages, one message and one log line.
 * Failure runs and a second run are covered too.
 */
#include "app/pages/PaginaSincronizacao.h"

#include "JanelaFixture.h"
#include "app/ThreadUi.h"
#include "app/pages/ImagemAnimada.h"
#include "app/pages/PaginaConfBal.h"
#include "app/pages/PaginaLog.h"
#include "app/pages/PaginaLogin.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>
#include <vector>

namespace mvf {

namespace {

// The synchronisation page over a stand-in data layer that reports a few steps, optionally fails
// after them, and records what the page showed at each step.
class SincronizacaoFixture : public test::JanelaFixture {
protected:
    std::vector<std::string> passos = {"Obtendo autorização...", "Vendedores...", "Vendedores - 1 de 2",
                                       "Produtos...", "Produtos - 2 de 2"};
    std::string falha; // thrown after the steps when not empty
    // Status label text read on the UI thread after each step, compared whole with passos, so both
    // the order and the count of steps must match.
    std::vector<std::string> statusVistos;
    // Starts true so that expecting false proves a step really saw the button disabled.
    bool botaoHabilitadoDuranteExecucao = true;
    bool animadoDuranteExecucao = false;
    int conclusoes = 0;
    // Returned by aoConcluir; the success test expects this exact text on both the synchronisation
    // page and the scale settings page.
    std::string ultima = "Data da ultima sicronização : 11/12/2026 10:00:00";

    PaginaSincronizacao& pagina() { return *paginas._abaSincronizacao; }

    void SetUp() override {
        test::JanelaFixture::SetUp();
        criar();
        servicoSincronizacao.aoSincronizar = [this](StatusDados& status) {
            for (const std::string& passo : passos) {
                status.setTexto(passo);
                // Widgets are read through ExecutarNaThreadUi so the reads happen on the UI
                // thread; each step pushes exactly one entry.
                ExecutarNaThreadUi(janela.get(), [this] {
                    statusVistos.push_back(pagina()._lblStatus->text().toStdString());
                    botaoHabilitadoDuranteExecucao = pagina()._btnSincronizar->isEnabled();
                    animadoDuranteExecucao = pagina()._imgSinc->animado();
                });
            }
            // The throw comes after all steps, so failing runs still show the steps but never
            // reach produtosAtualizados or aoConcluir.
            if (!falha.empty())
                throw std::runtime_error(falha);
            // This text is what the success test expects as the whole log page.
            status.produtosAtualizados(10, "Produtos Atualizados - 11/12/2026 10:00:00");
        };
        servicoSincronizacao.aoConcluir = [this] {
            ++conclusoes;
            return ultima;
        };
    }

    void sincronizar() {
        QTest::mouseClick(pagina()._btnSincronizar, Qt::LeftButton);
        // Blocks until the run's worker ends, so the assertions after it see the final state.
        trabalhadores.AguardarTodos();
    }
};

} // namespace

using Sincronizacao = SincronizacaoFixture;

TEST_F(Sincronizacao, TheButtonStaysInPlaceAcrossASynchronisation) {
    janela->_btnNavBar1Group2Click();
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    // Pending events are processed so the layout is settled before the button's position is taken.
    QCoreApplication::processEvents();
    // Window coordinates, compared after the run: a shift would mean the status or success picture
    // reflowed the layout.
    const QPoint antes = pagina()._btnSincronizar->mapTo(janela.get(), QPoint());
    sincronizar();
    QCoreApplication::processEvents();
    ASSERT_TRUE(pagina()._imgSucesso->isVisible());
    EXPECT_EQ(pagina()._btnSincronizar->mapTo(janela.get(), QPoint()), antes);
}

TEST_F(Sincronizacao, ShowsEachStepWhileRunningAndFinishesEverywhere) {
    // The success path reloads the stored login, so the login field must end up as "caixa01".
    lembrado = {"S", "caixa01", "s3nh@"};
    ultimaSincronia = ultima; // what the stored-login reload reads afterwards
    sincronizar();
    EXPECT_EQ(statusVistos, passos);
    EXPECT_FALSE(botaoHabilitadoDuranteExecucao);
    EXPECT_TRUE(animadoDuranteExecucao);
    EXPECT_EQ(conclusoes, 1);
    // At rest again, with the success picture and the new last-synchronisation line on both pages.
    EXPECT_TRUE(pagina()._btnSincronizar->isEnabled());
    EXPECT_FALSE(pagina()._imgSinc->animado());
    EXPECT_TRUE(pagina()._lblStatus->text().isEmpty());
    EXPECT_TRUE(pagina()._imgSucesso->isVisibleTo(&pagina()));
    EXPECT_EQ(pagina()._lblDataHoraSinc->text().toStdString(), ultima);
    EXPECT_EQ(paginas._abaConfBal->_lblUltimaSincFrente->text().toStdString(), ultima);
    EXPECT_EQ(mensagensNaTela(), QStringList{"Dados sincronizado com sucesso!"});
    EXPECT_EQ(paginas._abaLog->_cxmLog->toPlainText(), "Produtos Atualizados - 11/12/2026 10:00:00");
    EXPECT_EQ(paginas._abaLogin->_edtLogin->text(), "caixa01"); // the stored login was reloaded
}

class SincronizacaoFalha : public SincronizacaoFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(SincronizacaoFalha, StopsShowsWhyAndDoesNotFinish) {
    // Each parameter becomes the thrown message and must appear verbatim as the only message on
    // screen.
    falha = GetParam();
    // Preset to "antes" so the test can prove a failed run overwrites neither last-sync label.
    pagina()._lblDataHoraSinc->setText("antes");
    paginas._abaConfBal->_lblUltimaSincFrente->setText("antes");
    sincronizar();
    EXPECT_EQ(conclusoes, 0);
    EXPECT_EQ(mensagensNaTela(), QStringList{QString::fromUtf8(GetParam())});
    EXPECT_TRUE(pagina()._btnSincronizar->isEnabled());
    EXPECT_FALSE(pagina()._imgSinc->animado());
    EXPECT_TRUE(pagina()._lblStatus->text().isEmpty());
    EXPECT_FALSE(pagina()._imgSucesso->isVisibleTo(&pagina()));
    EXPECT_EQ(pagina()._lblDataHoraSinc->text(), "antes");
    EXPECT_EQ(paginas._abaConfBal->_lblUltimaSincFrente->text(), "antes");
    EXPECT_TRUE(paginas._abaLog->_cxmLog->toPlainText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Falhas, SincronizacaoFalha,
                         ::testing::Values("falha na conexão com o servidor, verifique sua rede!",
                                           "Empresa sem permissão",
                                           "[json.exception.parse_error.101] parse error"));

TEST_F(Sincronizacao, TheSuccessPictureHidesWhenTheNextRunStarts) {
    sincronizar();
    ASSERT_TRUE(pagina()._imgSucesso->isVisibleTo(&pagina()));
    falha = "Empresa sem permissão";
    QTest::mouseClick(pagina()._btnSincronizar, Qt::LeftButton);
    // Sampled right after the click and before waiting, so it shows the state as the second run
    // starts.
    bool visivelDurante = pagina()._imgSucesso->isVisibleTo(&pagina());
    trabalhadores.AguardarTodos();
    EXPECT_FALSE(visivelDurante);
    EXPECT_FALSE(pagina()._imgSucesso->isVisibleTo(&pagina()));
}

} // namespace mvf
