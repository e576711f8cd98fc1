#include "app/Aplicacao.h"

#include "app/TMensageAnimada.h"
#include "app/T_frmFerramentasMv.h"
#include "app/etiquetas/ControleEtiquetas.h"
#ifdef MVF_HAS_LABELS
#include "app/etiquetas/JanelasEtiquetaMotor.h"
#else
#include "app/etiquetas/JanelasEtiquetaSemMotor.h"
#endif
#include "app/loadtool/AvisosCargaPaginas.h"
#include "app/loadtool/ControleCargaBalanca.h"
#include "app/loadtool/SegundoPlano.h"
#include "app/loadtool/ServicosCargaDados.h"
#include "app/pages/PaginaCadastroEtiqueta.h"
#include "app/pages/PaginaImprimirEtiqueta.h"
#include "app/pages/PaginaLog.h"

#include <QtGlobal>
#include <exception>
#include <iostream>

namespace mvf {

namespace {

// The reason goes to stderr at once too: without a screen the notice is never seen.
std::string conectar(T_dmDados& dados) {
    try {
        dados.ConectarBanco();
        return {};
    } catch (const std::exception& e) {
        std::cerr << e.what() << std::endl;
        return e.what();
    }
}

} // namespace

Aplicacao::Aplicacao(std::filesystem::path pasta, Substitutos substitutos)
    : pasta_(std::move(pasta)), dados_(pasta_), erroConexao_(conectar(dados_)), servicosDados_(dados_),
      paginas_(PaginasPrincipais::Criar(trabalhadores_, servicosDados_, servicosDados_)) {
    janela_ = std::make_unique<T_frmFerramentasMv>(paginas_, servicosDados_, static_cast<CicloJanela&>(*this),
                                                   trabalhadores_);
    avisosCarga_ =
        std::make_unique<AvisosCargaPaginas>(*janela_, *paginas_._abaSincronizacao, *paginas_._abaLog);
    servicosCarga_ = substitutos.servicosCarga ? std::move(substitutos.servicosCarga)
                                               : std::make_unique<ServicosCargaDados>(dados_, *avisosCarga_);
    std::shared_ptr<RelogioMonitor> relogio =
        substitutos.relogioMonitor ? substitutos.relogioMonitor : std::make_shared<RelogioSistema>();
    carga_ =
        std::make_unique<ControleCargaBalanca>(*janela_, paginas_, pasta_, *servicosCarga_, trabalhadores_,
                                               static_cast<FabricaLePeso&>(*this), std::move(relogio));
    segundoPlano_ = std::make_unique<SegundoPlano>(*janela_, *paginas_._abaConfBal, *carga_, pasta_);
#ifdef MVF_HAS_LABELS
    janelasEtiqueta_ = std::make_unique<JanelasEtiquetaMotor>(PastaEtiquetas(pasta_).pasta(), janela_.get());
#else
    janelasEtiqueta_ = std::make_unique<JanelasEtiquetaSemMotor>();
#endif
    etiquetas_ = std::make_unique<ControleEtiquetas>(dados_, *janelasEtiqueta_);
    paginas_._tabCadastroDeEtiqueta->setControle(etiquetas_.get());
    paginas_._tabImprimirEtiqueta->setControle(etiquetas_.get());
}

Aplicacao::~Aplicacao() {
    // Destroying a running program would join threads that may be waiting for this thread.
    Q_ASSERT_X(encerrado_, "Aplicacao", "Encerrar() runs before destruction");
    // The label side goes before the window; its pages must not keep pointing at it.
    paginas_._tabCadastroDeEtiqueta->setControle(nullptr);
    paginas_._tabImprimirEtiqueta->setControle(nullptr);
}

void Aplicacao::Iniciar() {
    janela_->dxFluentDesignFormCreate();
    if (!erroConexao_.empty()) {
        TMensageAnimada::Show("", erroConexao_, MsgBoxTypes::mabtErro);
        paginas_._abaLog->AdicionarLinha(erroConexao_);
    }
}

void Aplicacao::Encerrar() {
    if (encerrado_)
        return;
    encerrado_ = true;
    segundoPlano_->Encerrar();
    // The weighing module stops here (key watch and scale monitor), before the workers it feeds.
    carga_->Encerrar();
    // Runs under way finish while every page exists; their hand-offs to the pages are served.
    trabalhadores_.AguardarTodos();
}

void Aplicacao::PrepararInicio() {
    segundoPlano_->PrepararInicio();
}

void Aplicacao::CarregarConfiguracao() {
    // A balanca.ini that cannot be written (first start in a read-only folder) is reported; the
    // window goes on with the controls' defaults.
    try {
        carga_->CarregarConfiguracao();
    } catch (const std::exception& e) {
        TMensageAnimada::Show("", e.what(), MsgBoxTypes::mabtErro);
    }
}

bool Aplicacao::PodeFechar() {
    return segundoPlano_->PodeFechar();
}

void Aplicacao::AoFechar() {
    carga_->PararMonitor();
}

void Aplicacao::CriarLePeso() {
    // The weighing module is made here, once, over balanca.ini's BALANCA section.
}

} // namespace mvf
