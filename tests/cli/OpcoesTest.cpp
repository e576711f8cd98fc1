/*
 * Checks the `lerOpcoes` parser and how `executarMvf` answers a bad command line. The table parses
 * each case against one fixed spec (`--modelo`, `--dir` and a repeatable `--hex`, with `--modelo`
 * required). It then compares either the values read per option or the `UsoInvalido` message.
 * `executar` runs whole command lines in-process with cout and cerr captured, so each command's
 * usage errors can be checked for exit code 2, empty stdout and the reason at the start of stderr.
 * The last test shows that `--opt value` and `--opt=value` give identical output.
 */
#include "cli/Opcoes.h"
#include "cli/Mvf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace mvf::cli {
namespace {

struct CasoOpcoes {
    const char* nome;
    std::vector<std::string> args;
    // Expected "--nome=valor" pairs in option order, or the usage error's message.
    std::vector<std::string> valores;
    // Null means the case must parse; otherwise it holds the exact `what()` text expected.
    const char* erro = nullptr;
};

// gtest prints parameters with this when naming a failing case; only the case name is shown.
void PrintTo(const CasoOpcoes& caso, std::ostream* os) {
    *os << caso.nome;
}

class LerOpcoesTest : public ::testing::TestWithParam<CasoOpcoes> {};

TEST_P(LerOpcoesTest, ValoresOuErroDeUso) {
    const CasoOpcoes& caso = GetParam();
    const auto ler = [&] {
        // `{"--hex", true}` lets --hex appear many times, as the Repetivel case shows, while a
        // second --modelo is an error; the last list names the required options.
        return lerOpcoes(caso.args, {"--modelo", "--dir", {"--hex", true}}, {"--modelo"});
    };
    if (caso.erro) {
        try {
            ler();
            // Reached only if no exception was thrown; an exception of another type is not caught
            // and fails the test as well.
            FAIL() << "aceitou uma linha de comando inválida";
        } catch (const UsoInvalido& e) {
            EXPECT_STREQ(e.what(), caso.erro);
        }
        return;
    }
    const Opcoes opcoes = ler();
    std::vector<std::string> lidos;
    for (const char* nome : {"--dir", "--hex", "--modelo"})
        for (const std::string& v : opcoes.todos(nome))
            lidos.push_back(std::string(nome) + "=" + v);
    EXPECT_EQ(lidos, caso.valores);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LerOpcoesTest,
    ::testing::Values(
        CasoOpcoes{"Separados", {"--modelo", "3", "--dir", "/tmp/x"}, {"--dir=/tmp/x", "--modelo=3"}},
        CasoOpcoes{"ComIgual", {"--modelo=3", "--dir=/tmp/x"}, {"--dir=/tmp/x", "--modelo=3"}},
        // Only the first "=" splits: the value keeps the rest, and may be empty.
        CasoOpcoes{"IgualNoValor", {"--modelo=a=b", "--dir="}, {"--dir=", "--modelo=a=b"}},
        // The word after an option is its value even when it looks like an option.
        CasoOpcoes{
            "ValorComTracos", {"--dir", "--modelo", "--modelo", "1"}, {"--dir=--modelo", "--modelo=1"}},
        CasoOpcoes{"Repetivel",
                   {"--modelo", "1", "--hex", "02", "--hex=03"},
                   {"--hex=02", "--hex=03", "--modelo=1"}},
        CasoOpcoes{"Desconhecida", {"--modelo", "1", "--cor", "azul"}, {}, "opção desconhecida: --cor"},
        CasoOpcoes{"DesconhecidaComIgual", {"--cor=azul"}, {}, "opção desconhecida: --cor=azul"},
        CasoOpcoes{"SemTracos", {"modelo", "1"}, {}, "opção desconhecida: modelo"},
        CasoOpcoes{"FaltaValor", {"--dir", "x", "--modelo"}, {}, "falta o valor de --modelo"},
        CasoOpcoes{"Repetida", {"--modelo", "1", "--modelo=2"}, {}, "--modelo informado mais de uma vez"},
        CasoOpcoes{"FaltaObrigatoria", {"--dir", "x"}, {}, "falta --modelo"},
        // An unknown option is reported before a missing one.
        CasoOpcoes{"DesconhecidaAntesDaFalta", {"--x", "1"}, {}, "opção desconhecida: --x"}));

// Runs a command line in-process and keeps what it printed.
struct Execucao {
    int codigo;
    std::string saida;
    std::string erros;
};

// Swaps cout and cerr onto string buffers around the call, then puts the original buffers back so
// gtest's own output reaches the console again.
Execucao executar(const std::vector<std::string>& args) {
    std::ostringstream saida, erros;
    auto* coutAntes = std::cout.rdbuf(saida.rdbuf());
    auto* cerrAntes = std::cerr.rdbuf(erros.rdbuf());
    const int codigo = executarMvf(args);
    std::cout.rdbuf(coutAntes);
    std::cerr.rdbuf(cerrAntes);
    return {codigo, saida.str(), erros.str()};
}

struct CasoUso {
    const char* nome;
    std::vector<std::string> args;
    const char* mensagem;
};

void PrintTo(const CasoUso& caso, std::ostream* os) {
    *os << caso.nome;
}

class UsoInvalidoMvfTest : public ::testing::TestWithParam<CasoUso> {};

// Every command answers a bad command line the same way: exit code 2 and the reason first.
TEST_P(UsoInvalidoMvfTest, SaiComDoisEExplica) {
    const CasoUso& caso = GetParam();
    const Execucao e = executar(caso.args);
    EXPECT_EQ(e.codigo, 2);
    EXPECT_EQ(e.saida, "");
    // `rfind(m, 0) == 0` holds only when stderr starts with m. Messages ending in "\n" pin the
    // whole first line, while those without it allow more text after.
    EXPECT_EQ(e.erros.rfind(caso.mensagem, 0), 0u) << e.erros;
}

// Built in a function so cases for commands that exist only with data support (`carga --banco`,
// `login`, `sincronizar`) are added only when that support is compiled in.
std::vector<CasoUso> casosDeUso() {
    std::vector<CasoUso> casos = {
        {"SemComando", {}, "uso: mvf <comando>"},
        {"ComandoDesconhecido", {"pesar"}, "comando desconhecido: pesar\n"},
        {"CargaSemValor",
         {"carga", "--dir", "x", "--itens", "i.json", "--modelo"},
         "mvf carga: falta o valor de --modelo\n"},
        {"CargaFaltaModelo", {"carga", "--dir", "x", "--itens", "i.json"}, "mvf carga: falta --modelo\n"},
        {"CargaModeloDesconhecido",
         {"carga", "--modelo=11", "--dir=x", "--itens=i.json"},
         "mvf carga: modelo desconhecido: 11\n"},
        {"CargaSeparadorLongo",
         {"carga", "--modelo=0", "--dir=x", "--itens=i.json", "--decimal=,,"},
         "mvf carga: --decimal deve ser um único caractere"},
        {"BalancaSemSubcomando", {"balanca"}, "mvf balanca: informe o subcomando"},
        {"BalancaInterpretarSemValor",
         {"balanca", "interpretar", "--modelo", "0", "--hex"},
         "mvf balanca: falta o valor de --hex\n"},
        {"BalancaLerSemValor",
         {"balanca", "ler", "--modelo=0", "--porta"},
         "mvf balanca: falta o valor de --porta\n"},
        {"BalancaRepetida",
         {"balanca", "ler", "--modelo=0", "--modelo=1", "--porta=COM1"},
         "mvf balanca: --modelo informado mais de uma vez\n"},
        {"BalancaTimeoutInvalido",
         {"balanca", "ler", "--modelo=0", "--porta=COM1", "--timeout=abc"},
         "mvf balanca: valor inválido para --timeout: abc\n"},
    };
#ifdef MVF_HAS_DATA
    casos.push_back({"CargaBancoSemValor",
                     {"carga", "--modelo=0", "--dir=x", "--banco"},
                     "mvf carga: falta o valor de --banco\n"});
    casos.push_back({"LoginSemValor",
                     {"login", "--usuario", "demo", "--senha"},
                     "mvf login: falta o valor de --senha\n"});
    casos.push_back({"LoginDesconhecida",
                     {"login", "--usuario=demo", "--loja=1"},
                     "mvf login: opção desconhecida: --loja=1\n"});
    casos.push_back(
        {"SincronizarComOpcao", {"sincronizar", "--tudo"}, "mvf sincronizar: opção desconhecida: --tudo\n"});
#endif
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Comandos, UsoInvalidoMvfTest, ::testing::ValuesIn(casosDeUso()));

TEST(OpcoesMvfTest, IgualESeparadoDaoOMesmoResultado) {
    // Toledo's answer STX "00150" ETX read with both spellings of the same options.
    const Execucao separado = executar(
        {"balanca", "interpretar", "--modelo", "balToledo", "--hex", "02 30 30 31 35 30 03", "--hex", "15"});
    const Execucao igual =
        executar({"balanca", "interpretar", "--modelo=balToledo", "--hex=02 30 30 31 35 30 03", "--hex=15"});
    EXPECT_EQ(separado.codigo, 0) << separado.erros;
    EXPECT_EQ(igual.codigo, 0) << igual.erros;
    EXPECT_EQ(igual.saida, separado.saida);
    // Two --hex values are given, and the output must have exactly two lines.
    EXPECT_EQ(std::count(separado.saida.begin(), separado.saida.end(), '\n'), 2) << separado.saida;
}

} // namespace
} // namespace mvf::cli
