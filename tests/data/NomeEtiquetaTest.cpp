/*
 * Checks label names before they become file names. MotivoNomeEtiquetaInvalido returns an empty
 * string for an accepted name and one exact Portuguese reason for a refused one.
 * PastaEtiquetas::modelo gives a non-empty path only for accepted names. Accepted names run in a
 * plain loop, and refused names run as a parameterized suite, one row per name with its expected
 * reason.
 */
#include "data/NomeEtiqueta.h"
#include "data/PastaEtiquetas.h"
#include "support/TextoDoCaso.h"

#include <gtest/gtest.h>

namespace mvf {
namespace {

TEST(NomeEtiqueta, NamesThatAreFineFileNames) {
    // COM0, LPT10 and CONSOLE look like device names but are not exact reserved ones, so they
    // pass. The last name is 47 digits plus Ç and Ã: 49 characters but 51 UTF-8 bytes. It is
    // accepted while 51 'A's are refused, which shows the 50 limit counts characters, not bytes.
    for (const char* nome : {"PRECO", "GÔNDOLA 3X1", "A.B", "PROMO-2026_(AÇOUGUE)", "COM0", "CONSOLE",
                             "LPT10", ".OCULTA", "12345678901234567890123456789012345678901234567ÇÃ"}) {
        EXPECT_EQ(MotivoNomeEtiquetaInvalido(nome), "") << nome;
        // A refused name must have no path, so the check and the path builder have to agree on
        // every case here.
        EXPECT_FALSE(PastaEtiquetas("/p").modelo(nome).empty()) << nome;
    }
}

// motivo is compared as exact text, so any change in a reason's wording must be made here too.
struct NomeRecusado {
    std::string nome;
    const char* motivo;
};

// gtest calls this overload to show a failing parameter. Only the name is printed, through
// test::textoDoCaso, because some names hold a tab or a NUL.
void PrintTo(const NomeRecusado& c, std::ostream* os) {
    *os << test::textoDoCaso(c.nome);
}

class NomeEtiquetaRecusado : public ::testing::TestWithParam<NomeRecusado> {};

TEST_P(NomeEtiquetaRecusado, IsRefusedWithItsReasonAndHasNoFile) {
    EXPECT_EQ(MotivoNomeEtiquetaInvalido(GetParam().nome), GetParam().motivo) << GetParam().nome;
    EXPECT_TRUE(PastaEtiquetas("/p").modelo(GetParam().nome).empty());
}

// "..\\..\\X" holds both backslashes and "..", yet expects the slash reason, so the slash check
// must run first. "Aux.txt" and "PRN .X" show that reserved names are matched case-insensitively
// and also with something after a dot. The NUL case uses the (pointer, length) constructor, so the
// zero byte is not cut off.
INSTANTIATE_TEST_SUITE_P(
    Casos, NomeEtiquetaRecusado,
    ::testing::Values(NomeRecusado{"", "o nome está vazio"},
                      NomeRecusado{"..\\..\\X", "o nome não pode conter barras (/ ou \\)"},
                      NomeRecusado{"A/B", "o nome não pode conter barras (/ ou \\)"},
                      NomeRecusado{"..", "o nome não pode conter \"..\""},
                      NomeRecusado{"A..B", "o nome não pode conter \"..\""},
                      NomeRecusado{"C:X", "o nome não pode conter os caracteres < > : \" | ? *"},
                      NomeRecusado{"A<B>", "o nome não pode conter os caracteres < > : \" | ? *"},
                      NomeRecusado{"\"X\"", "o nome não pode conter os caracteres < > : \" | ? *"},
                      NomeRecusado{"A|B", "o nome não pode conter os caracteres < > : \" | ? *"},
                      NomeRecusado{"A?", "o nome não pode conter os caracteres < > : \" | ? *"},
                      NomeRecusado{"A*", "o nome não pode conter os caracteres < > : \" | ? *"},
                      NomeRecusado{"A\tB", "o nome contém caracteres de controle"},
                      NomeRecusado{std::string("A\0B", 3), "o nome contém caracteres de controle"},
                      NomeRecusado{"PRECO.", "o nome não pode terminar em ponto ou espaço"},
                      NomeRecusado{"PRECO ", "o nome não pode terminar em ponto ou espaço"},
                      NomeRecusado{"CON", "\"CON\" é um nome reservado do Windows"},
                      NomeRecusado{"nul", "\"nul\" é um nome reservado do Windows"},
                      NomeRecusado{"Aux.txt", "\"Aux.txt\" é um nome reservado do Windows"},
                      NomeRecusado{"COM1", "\"COM1\" é um nome reservado do Windows"},
                      NomeRecusado{"LPT9", "\"LPT9\" é um nome reservado do Windows"},
                      NomeRecusado{"PRN .X", "\"PRN .X\" é um nome reservado do Windows"},
                      NomeRecusado{std::string(51, 'A'), "o nome passa de 50 caracteres"}));

} // namespace
} // namespace mvf
