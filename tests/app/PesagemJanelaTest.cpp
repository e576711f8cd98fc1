// The integrated-scale page in the composed program: the weighing module made by the settings
// load, "Ler Peso" against scale-sim, and the port discovery button.
#include "AlertasRetidos.h"
#include "AplicacaoQt.h"
#include "JanelaFixture.h"
#include "ServicosCargaFalsos.h"
#include "app/Aplicacao.h"
#include "app/GerenciadorAlertas.h"
#include "app/JanelaAlerta.h"
#include "app/pages/PaginaBalancaIntegrada.h"
#include "app/pesagem/ControlePesagem.h"
#include "support/EscalaSim.h"
#include "support/TempDir.h"
#include "support/VariavelAmbiente.h"
#include "weighing/T_dmLePeso.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace mvf {
namespace {

// Each test builds the full Aplicacao over a temporary folder, with its own config home and no
// display variables.
class PesagemJanelaTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::VariavelAmbiente xdg{"XDG_CONFIG_HOME", (dir / "config").string()};
    // No X session: the hot key cannot start, which the tests see as its notice.
    test::VariavelAmbiente display{"DISPLAY", std::nullopt};
    test::VariavelAmbiente wayland{"WAYLAND_DISPLAY", std::nullopt};
    test::AlertasRetidos alertas;
    std::unique_ptr<Aplicacao> aplicacao;

    void TearDown() override {
        // Encerrar runs before reset so the application stops its work before it is destroyed.
        if (aplicacao)
            aplicacao->Encerrar();
        aplicacao.reset();
    }

    void criar(const std::string& secaoBalanca) {
        // balanca.ini uses CRLF lines, turns the monitor off and appends the caller's keys under
        // the [BALANCA] header.
        dir.write("balanca.ini", "[CONFIG]\r\nMONITOR_BALANCA=0\r\n[BALANCA]\r\n" + secaoBalanca);
        Aplicacao::Substitutos substitutos;
        // Fake load services replace the real ones.
        substitutos.servicosCarga = std::make_unique<test::ServicosCargaFalsos>();
        aplicacao = std::make_unique<Aplicacao>(dir.path(), std::move(substitutos));
        aplicacao->Iniciar();
        esperar();
    }
    void esperar() {
        // Workers are awaited first, then events are processed, so UI updates queued by the
        // workers have landed.
        aplicacao->Workers().AguardarTodos();
        QCoreApplication::processEvents();
    }
    PaginaBalancaIntegrada& pagina() { return *aplicacao->Paginas()._cxtabBalancaIntegrada; }
    T_dmLePeso* modulo() { return aplicacao->Pesagem().LePeso(); }

    static QStringList mensagens() { return test::MensagensNaTela(); }
};

TEST_F(PesagemJanelaTest, UsarBalancaLigadoCriaOModuloAoCarregar) {
    // USAR_BALANCA=1 makes the settings load create the weighing module; the test also expects the
    // monitoring notice on screen.
    criar("MODELO=2\r\nPORTA=TCP:127.0.0.1:1\r\nBAUD_TEXT=9600\r\nDATA_TEXT=8\r\nUSAR_BALANCA=1\r\n");
    ASSERT_NE(modulo(), nullptr);
    EXPECT_TRUE(modulo()->UsarBalanca());
    EXPECT_TRUE(mensagens().contains(kErroIniciarMonitoramento));
}

TEST_F(PesagemJanelaTest, UsarBalancaDesligadoNaoCria) {
    criar("MODELO=2\r\nPORTA=TCP:127.0.0.1:1\r\nBAUD_TEXT=9600\r\nDATA_TEXT=8\r\nUSAR_BALANCA=0\r\n");
    EXPECT_EQ(modulo(), nullptr);
}

TEST_F(PesagemJanelaTest, LerPesoMostraPesoRespostaEMensagem) {
    test::EscalaSim escala(MVF_SCALE_SIM, "1.250");
    // escala.ini(false) starts with the [BALANCA] header, which criar writes itself, so the header
    // is cut off here.
    criar(escala.ini(false).substr(std::string("[BALANCA]\r\n").size()));
    pagina()._btnLerPeso->click();
    esperar();
    ASSERT_NE(modulo(), nullptr);
    // A single read leaves monitoring off.
    EXPECT_FALSE(modulo()->Monitorando());
    // The simulator's "1.250" is shown with a decimal comma as "1,250".
    EXPECT_EQ(pagina()._lblsttPeso->text(), "1,250");
    EXPECT_FALSE(pagina()._lblsttResposta->text().isEmpty());
    EXPECT_EQ(pagina()._cxmMemo->toPlainText(), "Leitura OK !");
    EXPECT_TRUE(pagina()._btnLerPeso->isEnabled());
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(PesagemJanelaTest, LerPesoComBalancaVaziaAvisaEMantemOsRotulos) {
    test::EscalaSim escala(MVF_SCALE_SIM, "0");
    criar(escala.ini(false).substr(std::string("[BALANCA]\r\n").size()));
    // Preset so the test can prove that a reading of "0" leaves the weight label alone.
    pagina()._lblsttPeso->setText("0,800");
    pagina()._btnLerPeso->click();
    esperar();
    EXPECT_EQ(pagina()._lblsttPeso->text(), "0,800");
    EXPECT_TRUE(pagina()._cxmMemo->toPlainText().startsWith("TimeOut !"));
    EXPECT_TRUE(pagina()._cxmMemo->toPlainText().endsWith("Coloque o produto sobre a Balança!"));
    // The timeout text and the hint are joined by CRLF in the on-screen message.
    EXPECT_TRUE(mensagens().contains("TimeOut !\r\nColoque o produto sobre a Balança!"));
}

TEST_F(PesagemJanelaTest, LerPesoComVelocidadeInvalidaMostraOErro) {
    // An empty BAUD_TEXT cannot become an integer, so the read fails before it starts; the memo
    // keeps "anterior" and the button is enabled again.
    criar("MODELO=2\r\nPORTA=TCP:127.0.0.1:1\r\nBAUD_TEXT=\r\nDATA_TEXT=8\r\nUSAR_BALANCA=0\r\n");
    pagina()._cxmMemo->setPlainText("anterior");
    pagina()._btnLerPeso->click();
    esperar();
    EXPECT_TRUE(mensagens().contains("'' não é um valor inteiro válido"));
    EXPECT_EQ(pagina()._cxmMemo->toPlainText(), "anterior");
    EXPECT_TRUE(pagina()._btnLerPeso->isEnabled());
}

TEST_F(PesagemJanelaTest, DescobertaTrocaAListaEMantemOTextoDigitado) {
    criar("USAR_BALANCA=0\r\n");
    QComboBox* lista = pagina()._cbbPortaSerial;
    // Typed text that must survive the list being replaced by the discovery.
    lista->setEditText("TCP:10.0.0.9:4001");
    pagina()._btnGetCom->click();
    esperar();
    EXPECT_EQ(lista->currentText(), "TCP:10.0.0.9:4001");
    ASSERT_GE(lista->count(), 2);
    // The discovered list ends with LPT1 and then the TCP entry.
    EXPECT_EQ(lista->itemText(lista->count() - 2), "LPT1");
    EXPECT_EQ(lista->itemText(lista->count() - 1), "TCP:192.168.0.100:9100");
    EXPECT_EQ(lista->findText("COM2"), -1); // the design items are gone
}

} // namespace
} // namespace mvf
