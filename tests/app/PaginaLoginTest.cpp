/*
 * Tests the login page inside the full main window, with the ERP login service replaced by
 * callbacks that record each user and password pair and each remember-login value, and that accept
 * or refuse as the fixture's flags say. Validation runs on the fixture's workers, so the tests
 * call trabalhadores.AguardarTodos before checking the navigation panel, the active page and the
 * messages on screen. The cases cover empty boxes, accepted and refused logins, a second click
 * during validation, Enter moving the focus, and the action that reveals the password.
 */
#include "app/pages/PaginaLogin.h"
#include "support/TextoDoCaso.h"

#include "JanelaFixture.h"
#include "app/PainelNavegacao.h"
#include "app/pages/PaginaHome.h"
#include "app/pages/PaginaSincronizacao.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <mutex>
#include <vector>

namespace mvf {

namespace {

// The login page over a stand-in ERP login that answers as told and records what it was asked.
class LoginFixture : public test::JanelaFixture {
protected:
    // The login callback can run on a worker thread, so pedidos is only added to under this lock.
    std::mutex m;
    std::vector<std::pair<std::string, std::string>> pedidos;
    // Values passed to the remember-login callback: "S" or "N" depending on the checkbox.
    std::vector<std::string> lembrarGravado;
    // The callback's answer; when it is false, erroDoErp is written to the error out-parameter and
    // the page shows that text.
    bool aceitar = true;
    std::string erroDoErp = "Usuário ou senha inválidos";
    std::atomic<bool> statusDuranteValidacao{false};

    PaginaLogin& pagina() { return *paginas._abaLogin; }

    void SetUp() override {
        test::JanelaFixture::SetUp();
        criar();
        servicoLogin.aoRetornaUsuario = [this](const std::string& login, const std::string& senha,
                                               std::string& erro) {
            std::lock_guard lock(m);
            pedidos.emplace_back(login, senha);
            if (!aceitar)
                erro = erroDoErp;
            return aceitar;
        };
        servicoLogin.aoLembrarLogin = [this](const std::string& s) { lembrarGravado.push_back(s); };
        janela->show();
        // Waits for any work started by showing the window, so each test starts with no worker
        // running.
        trabalhadores.AguardarTodos();
    }

    // Fills the boxes with setText and clicks the button, which leaves out the Enter handling that
    // is tested separately.
    void entrarCom(const QString& login, const QString& senha) {
        pagina()._edtLogin->setText(login);
        pagina()._edtSenha->setText(senha);
        QTest::mouseClick(pagina()._btnLogin, Qt::LeftButton);
    }
};

} // namespace

using LoginPagina = LoginFixture;

// One empty-box case: the login and password to enter and the single message expected on screen.
struct CampoVazio {
    const char* login;
    const char* senha;
    const char* aviso;
};

void PrintTo(const CampoVazio& c, std::ostream* os) {
    *os << "login " << test::textoDoCaso(c.login) << " senha " << test::textoDoCaso(c.senha);
}

class LoginCamposVazios : public LoginFixture, public ::testing::WithParamInterface<CampoVazio> {};

TEST_P(LoginCamposVazios, AnEmptyBoxIsReportedAndNothingStarts) {
    entrarCom(QString::fromUtf8(GetParam().login), QString::fromUtf8(GetParam().senha));
    // Boxes holding only whitespace count as empty: no worker starts, the service is never called
    // and the loading label stays empty.
    EXPECT_EQ(mensagensNaTela(), QStringList{QString::fromUtf8(GetParam().aviso)});
    EXPECT_EQ(trabalhadores.EmExecucao(), 0);
    EXPECT_TRUE(pedidos.empty());
    EXPECT_TRUE(pagina()._lblCarregando->text().isEmpty());
}

// The user box is checked first, so when both boxes are empty only the user message appears.
INSTANTIATE_TEST_SUITE_P(Campos, LoginCamposVazios,
                         ::testing::Values(CampoVazio{"", "", "Usúario não informado!"},
                                           CampoVazio{"   ", "senha", "Usúario não informado!"},
                                           CampoVazio{"caixa", "", "Senha não informado!"},
                                           CampoVazio{"caixa", "  \t", "Senha não informado!"}));

TEST_F(LoginPagina, AnAcceptedLoginEnablesAndExpandsTheNavigationAndOpensTheSynchronisation) {
    configuracaoInicial = true;
    pagina()._chkLembrar->setChecked(true);
    // The loading text is set at once, before the worker finishes, and the service later receives
    // the login and password with their surrounding spaces trimmed.
    entrarCom("  caixa01 ", " s3nh@ ");
    EXPECT_EQ(pagina()._lblCarregando->text(), QString::fromUtf8("Validando usúario..."));
    trabalhadores.AguardarTodos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0], (std::pair<std::string, std::string>{"caixa01", "s3nh@"}));
    EXPECT_EQ(lembrarGravado, std::vector<std::string>{"S"});
    EXPECT_TRUE(painel().isEnabled());
    EXPECT_FALSE(painel().recolhido());
    EXPECT_EQ(carregamentosConfiguracao, 2); // creation and login
    // With configuracaoInicial set, an accepted login opens the synchronisation page; the next
    // test shows the home page when it is not set.
    EXPECT_EQ(janela->PaginaAtiva(), paginas._abaSincronizacao);
    EXPECT_TRUE(pagina()._lblCarregando->text().isEmpty());
    EXPECT_TRUE(mensagensNaTela().isEmpty());
}

TEST_F(LoginPagina, OnceSynchronisedALoginOpensTheHomePageAndForgetsTheBoxesIfAsked) {
    configuracaoInicial = false;
    pagina()._chkLembrar->setChecked(false);
    entrarCom("caixa01", "s3nh@");
    trabalhadores.AguardarTodos();
    EXPECT_EQ(lembrarGravado, std::vector<std::string>{"N"});
    EXPECT_EQ(janela->PaginaAtiva(), paginas._abaHome);
}

TEST_F(LoginPagina, ARefusedLoginShowsTheErpsTextAndKeepsTheNavigationLocked) {
    aceitar = false;
    entrarCom("caixa01", "errada");
    trabalhadores.AguardarTodos();
    EXPECT_EQ(mensagensNaTela(), QStringList{QString::fromUtf8("Usuário ou senha inválidos")});
    EXPECT_FALSE(painel().isEnabled());
    EXPECT_TRUE(painel().recolhido());
    EXPECT_EQ(janela->PaginaAtiva(), paginas._abaLogin);
    EXPECT_TRUE(lembrarGravado.empty());
    // A refused login does not reload the configuration, so the count stays at the single load
    // done at creation.
    EXPECT_EQ(carregamentosConfiguracao, 1);
    EXPECT_TRUE(pagina()._lblCarregando->text().isEmpty());
}

TEST_F(LoginPagina, PressingLoginAgainWhileValidatingStartsASecondValidation) {
    entrarCom("caixa01", "s3nh@");
    // The button stays enabled while validation runs, so a second click sends a second request to
    // the service.
    EXPECT_TRUE(pagina()._btnLogin->isEnabled());
    QTest::mouseClick(pagina()._btnLogin, Qt::LeftButton);
    trabalhadores.AguardarTodos();
    EXPECT_EQ(pedidos.size(), 2u);
}

TEST_F(LoginPagina, EnterMovesFromUserToPasswordToTheButtonWithoutPressingIt) {
    QApplication::setActiveWindow(janela.get());
    pagina()._edtLogin->setText("caixa01");
    pagina()._edtSenha->setText("s3nh@");
    pagina()._edtLogin->setFocus();
    QTest::keyClick(pagina()._edtLogin, Qt::Key_Return);
    EXPECT_TRUE(pagina()._edtSenha->hasFocus());
    // Key_Enter acts like Key_Return here: it moves the focus to the button without logging in.
    QTest::keyClick(pagina()._edtSenha, Qt::Key_Enter);
    EXPECT_TRUE(pagina()._btnLogin->hasFocus());
    EXPECT_EQ(trabalhadores.EmExecucao(), 0);
    EXPECT_TRUE(pedidos.empty());
    // Other keys type as usual.
    QTest::keyClick(pagina()._edtLogin, Qt::Key_A);
    EXPECT_EQ(pagina()._edtLogin->text(), "caixa01a");
    // Enter on the focused button logs in.
    pagina()._btnLogin->setFocus();
    QTest::keyClick(pagina()._btnLogin, Qt::Key_Return);
    trabalhadores.AguardarTodos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].first, "caixa01a");
}

TEST_F(LoginPagina, ThePasswordIsMaskedUntilRevealed) {
    EXPECT_EQ(pagina()._edtSenha->echoMode(), QLineEdit::Password);
    // The reveal action is found by its object name among the password box's children.
    auto* revelar = pagina()._edtSenha->findChild<QAction*>("_actRevelarSenha");
    ASSERT_NE(revelar, nullptr);
    // The button is drawn from its icon alone: without one there is nothing to click.
    ASSERT_FALSE(revelar->icon().pixmap(16, 16).isNull());
    const QImage fechado = revelar->icon().pixmap(16, 16).toImage();
    // Each trigger switches between Password and Normal echo and changes the icon, so after the
    // third trigger the password is shown again.
    revelar->trigger();
    EXPECT_EQ(pagina()._edtSenha->echoMode(), QLineEdit::Normal);
    EXPECT_NE(revelar->icon().pixmap(16, 16).toImage(), fechado) << "the icon shows the box's state";
    revelar->trigger();
    EXPECT_EQ(pagina()._edtSenha->echoMode(), QLineEdit::Password);
    revelar->trigger();
    EXPECT_EQ(pagina()._edtLogin->placeholderText(), QString::fromUtf8("Úsuario"));
    EXPECT_EQ(pagina()._edtSenha->placeholderText(), "Senha");
    EXPECT_EQ(pagina()._btnLogin->text(), "Realizar login");
}

} // namespace mvf
