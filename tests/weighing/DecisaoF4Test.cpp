/*
 * Table tests for two decisions behind the F4 weighing request. PedidoDePeso accepts only a plain
 * key-down of F4; it rejects key-up, the Alt (system-key) messages, other keys, and a first field
 * of 3. ProgramaAtendido accepts a process name only on an exact, case-sensitive match with the
 * cashier's or this program's .exe name, or with the own name given as second argument.
 */
#include "weighing/DecisaoF4.h"

#include <gtest/gtest.h>

namespace mvf {
namespace {

// nome becomes the gtest case name through the lambda passed to INSTANTIATE, so it must be a valid
// identifier and unique in the table.
struct CasoTecla {
    const char* nome;
    EventoTecla evento;
    bool pedido;
};

class PedidoDePesoTest : public ::testing::TestWithParam<CasoTecla> {};

TEST_P(PedidoDePesoTest, SoF4PressionadaSemAlt) {
    EXPECT_EQ(PedidoDePeso(GetParam().evento), GetParam().pedido);
}

INSTANTIATE_TEST_SUITE_P(
    Teclas, PedidoDePesoTest,
    ::testing::Values(CasoTecla{"F4", {0, kMensagemTeclaPressionada, kTeclaF4}, true},
                      CasoTecla{"F4Solta", {0, kMensagemTeclaSolta, kTeclaF4}, false},
                      CasoTecla{"AltF4", {0, kMensagemTeclaSistema, kTeclaF4}, false},
                      CasoTecla{"AltF4Solta", {0, kMensagemTeclaSistemaSolta, kTeclaF4}, false},
                      CasoTecla{"F3", {0, kMensagemTeclaPressionada, 0x72}, false},
                      CasoTecla{"F5", {0, kMensagemTeclaPressionada, 0x74}, false},
                      CasoTecla{"CodigoNaoAcao", {3, kMensagemTeclaPressionada, kTeclaF4}, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// With proprio empty, only the listed .exe names are accepted; an empty process name is refused.
struct CasoPrograma {
    const char* nome;
    const char* processo;
    const char* proprio;
    bool atendido;
};

class ProgramaAtendidoTest : public ::testing::TestWithParam<CasoPrograma> {};

TEST_P(ProgramaAtendidoTest, NomesExatos) {
    EXPECT_EQ(ProgramaAtendido(GetParam().processo, GetParam().proprio), GetParam().atendido);
}

INSTANTIATE_TEST_SUITE_P(
    Programas, ProgramaAtendidoTest,
    ::testing::Values(CasoPrograma{"Caixa", "Marivelta.FrenteCaixa.exe", "", true},
                      CasoPrograma{"EstePrograma", "MariveltaFerramentas.exe", "", true},
                      CasoPrograma{"CaixaOutraCaixa", "marivelta.frentecaixa.exe", "", false},
                      CasoPrograma{"EditorDeTexto", "notepad.exe", "", false},
                      CasoPrograma{"NomeDesconhecido", "", "", false},
                      CasoPrograma{"BinarioLinuxProprio", "MariveltaFerramentas", "MariveltaFerramentas",
                                   true},
                      CasoPrograma{"BinarioLinuxAlheio", "gedit", "MariveltaFerramentas", false}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace mvf
