// scale-sim's answers read back through every model's whole reading cycle, in process over a
// scripted link: each answer must give the weight it carries, or what its protocol prescribes.
#ifdef MVF_SCALE_SIM_CORE

#include "BalancaFalsa.h"
#include "RespostasModelo.h"
#include "core/Locale.h"
#include "scale/ConversaoPeso.h"

#include <gtest/gtest.h>

namespace mvf {
namespace {

using M = TBalancaModelo;

struct ModeloSimulado {
    M modelo;
};

std::ostream& operator<<(std::ostream& os, const ModeloSimulado& m) {
    return os << NomeModelo(m.modelo);
}

std::vector<ModeloSimulado> todosOsModelos() {
    std::vector<ModeloSimulado> todos;
    for (int o = 0; o < QuantidadeModelos; ++o)
        todos.push_back({*ModeloPorOrdinal(o)});
    return todos;
}

// One whole reading of the answer, as the program does it: request, pauses, retries.
double lerResposta(M modelo, const std::string& resposta) {
    test::BalancaRoteirizada b(modelo, true);
    if (sim::LeComPosicoes(modelo)) {
        b->setPosIni(sim::PosIniSimulador);
        b->setPosFim(sim::PosFimSimulador);
    }
    if (sim::PedidoDoModelo(modelo).empty()) {
        // Scales that transmit on their own send a frame every 100 ms, longer than any reading.
        for (int i = 0; i < 60; ++i)
            b.roteiro->chegadas.push_back({b.relogio.agora + 50 + 100 * i, resposta});
    } else {
        b.roteiro->responderEmSequencia({resposta});
    }
    return b->LePeso(3000);
}

class SimuladorConcorda : public ::testing::TestWithParam<ModeloSimulado> {
protected:
    void SetUp() override { RestaurarSeparadorDecimalBalanca(); }
    void TearDown() override { RestaurarSeparadorDecimalBalanca(); }
};

TEST_P(SimuladorConcorda, CadaRespostaLeOQueOProtocoloPrescreve) {
    const M modelo = GetParam().modelo;
    const char* passos[] = {"0.005", "1.25", "12.345", "99.995", "instavel", "negativo", "sobrecarga"};
    for (const Locale& local : {Locale::brazilian(), [] {
                                    Locale ponto = Locale::brazilian();
                                    ponto.decimalSeparator = '.';
                                    ponto.thousandSeparator = ',';
                                    return ponto;
                                }()}) {
        ScopedLocale escopo{local};
        for (const char* texto : passos) {
            const sim::Passo passo = sim::LerPasso(texto);
            const std::string resposta = sim::RespostaDoModelo(modelo, passo, local.decimalSeparator);
            const sim::LeituraPrevista prevista = sim::LeituraDoModelo(modelo, passo);
            EXPECT_DOUBLE_EQ(lerResposta(modelo, resposta), prevista.valor)
                << texto << " com separador '" << local.decimalSeparator << "' " << prevista.nota;
            RestaurarSeparadorDecimalBalanca();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Todos, SimuladorConcorda, ::testing::ValuesIn(todosOsModelos()));

} // namespace
} // namespace mvf

#endif
