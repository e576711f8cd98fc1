/*
 * Connects the scale page's "Ler Peso" and port-list buttons to the weighing module T_dmLePeso,
 * which it creates on demand and owns through lePeso_. A test reading and the serial-port listing
 * each run on a worker. Their results travel in a shared_ptr to a completion callback that
 * re-enables the button and updates the page. The module's notices are posted to the UI thread as
 * error messages, and destruction resets the module.
 */
#include "app/pesagem/ControlePesagem.h"

#include "app/TMensageAnimada.h"
#include "app/ThreadUi.h"
#include "app/Trabalhadores.h"
#include "app/pages/PaginaBalancaIntegrada.h"
#include "scale/UtilPeso.h"
#include "weighing/T_dmLePeso.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace mvf {

namespace {

QString qtexto(const std::string& s) {
    return QString::fromStdString(s);
}

// What a test reading hands back to the page.
struct ResultadoPesar {
    bool ok = false;
    std::string peso;
    std::string resposta;
    std::string mensagem;
};

} // namespace

ControlePesagem::ControlePesagem(PaginaBalancaIntegrada& pagina, Trabalhadores& trabalhadores,
                                 std::filesystem::path pasta, QObject* parent)
    : QObject(parent), pagina_(pagina), trabalhadores_(trabalhadores), arquivo_(std::move(pasta) / "balanca.ini") {
    connect(&pagina_, &PaginaBalancaIntegrada::lerPesoClicado, this, &ControlePesagem::_btnLerPesoClick);
    connect(&pagina_, &PaginaBalancaIntegrada::getComClicado, this, &ControlePesagem::_btnGetComClick);
}

ControlePesagem::~ControlePesagem() {
    Destruir();
}

void ControlePesagem::CriarLePeso() {
    // A module that already exists is kept, so repeated calls never rebuild it or reread its
    // settings.
    if (lePeso_)
        return;
    // Notices come from the module's worker as well as from here; they are shown on the UI thread.
    auto avisar = [this](const std::string& mensagem) {
        PostarNaThreadUi(this, [mensagem] { TMensageAnimada::Show("", mensagem, MsgBoxTypes::mabtErro); });
    };
    lePeso_ = std::make_unique<T_dmLePeso>(arquivo_, ServicosTeclado::DoSistema(), avisar);
}

void ControlePesagem::PararMonitoramento() {
    if (lePeso_)
        lePeso_->PararMonitoramento();
}

void ControlePesagem::Destruir() {
    lePeso_.reset();
}

void ControlePesagem::_btnLerPesoClick() {
    CriarLePeso();
    pagina_._btnLerPeso->setEnabled(false);
    // Shared between worker and completion, so the result lives until both have finished with it.
    auto resultado = std::make_shared<ResultadoPesar>();
    // The worker captures only the module pointer and the result, never the page or this.
    T_dmLePeso* modulo = lePeso_.get();
    trabalhadores_.Iniciar(
        [modulo, resultado] {
            resultado->ok = modulo->Pesar(resultado->peso, resultado->resposta, resultado->mensagem);
        },
        [this, resultado](const std::optional<std::string>& erro) {
            pagina_._btnLerPeso->setEnabled(true);
            if (erro) {
                // A speed that is not a number, a port that cannot be opened: the error's own text.
                TMensageAnimada::Show("", *erro, MsgBoxTypes::mabtErro);
                return;
            }
            // The module's message goes to the memo on both outcomes; on failure the weight and
            // answer labels keep their previous text.
            pagina_._cxmMemo->setPlainText(qtexto(resultado->mensagem));
            if (resultado->ok) {
                pagina_._lblsttPeso->setText(qtexto(resultado->peso));
                pagina_._lblsttResposta->setText(qtexto(resultado->resposta));
            } else {
                TMensageAnimada::Show("", resultado->mensagem, MsgBoxTypes::mabtErro);
            }
        });
}

void ControlePesagem::_btnGetComClick() {
    pagina_._btnGetCom->setEnabled(false);
    auto portas = std::make_shared<std::vector<std::string>>();
    trabalhadores_.Iniciar([portas] { *portas = getPorta(); },
                           [this, portas](const std::optional<std::string>&) {
                               pagina_._btnGetCom->setEnabled(true);
                               // Only the list is replaced; what the user typed stays in the box.
                               QComboBox* lista = pagina_._cbbPortaSerial;
                               const QString digitado = lista->currentText();
                               lista->clear();
                               for (const std::string& porta : *portas)
                                   lista->addItem(qtexto(porta));
                               lista->setEditText(digitado);
                           });
}

} // namespace mvf
