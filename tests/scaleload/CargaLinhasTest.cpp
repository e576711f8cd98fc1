#include "scaleload/CargaLinhas.h"

#include "core/CaseFolding.h"
#include "core/Utf8.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace mvf {
namespace {

std::vector<std::string> todas(const CargaLinhas& l) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < l.Count(); ++i)
        out.emplace_back(l.Line(i));
    return out;
}

TEST(CargaLinhas, OnceOnlyIgnoresCaseKeepingTheFirst) {
    CargaLinhas l;
    EXPECT_TRUE(l.AddOnce("01AÇOUGUE"));
    EXPECT_FALSE(l.AddOnce("01Açougue"));
    EXPECT_FALSE(l.AddOnce("01açougue"));
    EXPECT_TRUE(l.AddOnce("01AÇOUGUE "));
    EXPECT_TRUE(l.AddOnce("02AÇOUGUE"));
    EXPECT_EQ(todas(l), (std::vector<std::string>{"01AÇOUGUE", "01AÇOUGUE ", "02AÇOUGUE"}));
}

TEST(CargaLinhas, PlainAddKeepsDuplicatesAndStillCountsForOnceOnly) {
    CargaLinhas l;
    l.Add("X");
    l.Add("x");
    EXPECT_FALSE(l.AddOnce("X"));
    EXPECT_TRUE(l.AddOnce(""));
    EXPECT_FALSE(l.AddOnce(""));
    EXPECT_EQ(todas(l), (std::vector<std::string>{"X", "x", ""}));
    l.Clear();
    EXPECT_TRUE(l.Empty());
    EXPECT_TRUE(l.AddOnce("X"));
}

TEST(CargaLinhas, LinesReadBackExactly) {
    CargaLinhas l;
    const std::vector<std::string> linhas = {std::string(1000, ' '),
                                             "A   B    C",
                                             std::string(256, ' ') + "X" + std::string(255, ' ') +
                                                 std::string(1, ' '),
                                             "\xFF\xFE malformado \xFF",
                                             std::string("\x02\x0A ctl \x03", 9),
                                             ""};
    for (const auto& linha : linhas)
        l.Add(linha);
    const auto lidas = todas(l);
    ASSERT_EQ(lidas.size(), linhas.size());
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        if (i == 3) // a stray 0xFF byte reads back as U+FFFD, as any decoder reads it
            EXPECT_EQ(lidas[i], "\xEF\xBF\xBD\xFE malformado \xEF\xBF\xBD");
        else
            EXPECT_EQ(lidas[i], linhas[i]) << i;
    }
}

// Runs of spaces and stray bytes at every offset and length around the eight-byte steps.
TEST(CargaLinhas, EveryAlignmentReadsBackAndFoldsAlike) {
    for (std::size_t antes = 0; antes < 10; ++antes)
        for (std::size_t espacos = 1; espacos < 10; ++espacos)
            for (const std::string fim : {"", "x", "XYZWVUTSRQ", "\xFF"}) {
                const std::string linha =
                    std::string("ABCDEFGHIJ").substr(0, antes) + std::string(espacos, ' ') + fim;
                CargaLinhas l;
                l.Add(linha);
                const std::string esperada =
                    fim == "\xFF" ? linha.substr(0, linha.size() - 1) + "\xEF\xBF\xBD" : linha;
                EXPECT_EQ(l.Line(0), esperada);
                std::string minusculas = linha;
                for (char& c : minusculas)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                EXPECT_FALSE(l.AddOnce(minusculas)) << linha;
                EXPECT_TRUE(l.AddOnce(minusculas + " ")) << linha;
            }
}

// Each letter outside ASCII against its folded form, at every offset around the eight- and
// sixteen-byte steps, through both ways a line is hashed: packed on its way in, and from the
// packed form for lines that came with a plain Add.
TEST(CargaLinhas, EveryLetterMatchesItsFoldedFormAtEveryOffset) {
    std::vector<char32_t> letras;
    for (char32_t c = 0x80; c < 0x250; ++c)
        letras.push_back(c);
    for (char32_t c : {U'\u0391', U'\u03A9', U'\u0401', U'\u042F', U'\u1E9E', U'\uFF21', U'\u212A'})
        letras.push_back(c);
    for (const char32_t letra : letras) {
        std::string original;
        std::string dobrada;
        utf8::append(original, letra);
        utf8::append(dobrada, casefold::fold(letra));
        // Past two sixteen-byte blocks, so the letter falls in every place of one and across
        // the seam of two.
        for (std::size_t antes = 0; antes < 34; ++antes) {
            const std::string inicio = std::string("QUEIJO MINAS FRESCAL DA FAZENDA BOA").substr(0, antes);
            const std::string fim = "  FIM" + std::string(antes, 'z');
            CargaLinhas empacotando;
            EXPECT_TRUE(empacotando.AddOnce(inicio + original + fim));
            EXPECT_FALSE(empacotando.AddOnce(casefold::fold(inicio) + dobrada + casefold::fold(fim)))
                << std::hex << static_cast<unsigned>(letra) << " " << antes;
            CargaLinhas jaGuardada;
            jaGuardada.Add(inicio + dobrada + fim);
            EXPECT_FALSE(jaGuardada.AddOnce(inicio + original + fim))
                << std::hex << static_cast<unsigned>(letra) << " " << antes;
        }
    }
}

TEST(CargaLinhas, SpaceRunsOfDifferentLengthsDiffer) {
    CargaLinhas l;
    EXPECT_TRUE(l.AddOnce("A" + std::string(65, ' ')));
    EXPECT_TRUE(l.AddOnce("a" + std::string(97, ' ')));
    EXPECT_TRUE(l.AddOnce("A" + std::string(64, ' ')));
    EXPECT_FALSE(l.AddOnce("a" + std::string(65, ' ')));
    EXPECT_TRUE(l.AddOnce("A\xEF\xBF\xBD"
                          "4"));
    EXPECT_TRUE(l.AddOnce("A" + std::string(52, ' ')));
    EXPECT_FALSE(l.AddOnce("a" + std::string(52, ' ')));
    EXPECT_EQ(l.Count(), 5u);
}

// A stray 0xFF byte is kept as U+FFFD.
std::string comoGuardada(std::string linha) {
    for (std::size_t i = 0; (i = linha.find('\xFF', i)) != std::string::npos; i += 3)
        linha.replace(i, 1, "\xEF\xBF\xBD");
    return linha;
}

// The hashed list must keep exactly the lines the plain linear, case-blind search keeps. Every
// seventh line goes in with a plain Add, which the once-only check must still see.
void compararComALinear(const std::vector<std::string>& pecas, int maximoDePecas) {
    std::mt19937 rng(12345);
    CargaLinhas rapida;
    std::vector<std::string> linear;
    for (int i = 0; i < 3000; ++i) {
        std::string linha;
        const int n = 1 + static_cast<int>(rng() % static_cast<unsigned>(maximoDePecas));
        for (int k = 0; k < n; ++k)
            linha += pecas[rng() % pecas.size()];
        if (i % 7 == 6) {
            rapida.Add(linha);
            linear.push_back(comoGuardada(linha));
            continue;
        }
        bool existe = false;
        for (const auto& l : linear)
            if (casefold::equalIgnoringCase(l, comoGuardada(linha))) {
                existe = true;
                break;
            }
        if (!existe)
            linear.push_back(comoGuardada(linha));
        EXPECT_EQ(rapida.AddOnce(linha), !existe) << linha;
    }
    EXPECT_EQ(todas(rapida), linear);
}

TEST(CargaLinhas, SameResultAsTheLinearSearch) {
    compararComALinear({"a", "A", "ç", "Ç", "é", "É", "b", " ", "0", "Ж", "ж", "    ", "     "}, 4);
}

// Long ASCII runs go through the word-at-a-time fold; letters whose folded form has another
// byte length (İ folds to i) shift the runs that follow.
TEST(CargaLinhas, SameResultAsTheLinearSearchOnLongRecords) {
    compararComALinear({"QUEIJO PRATO", "queijo prato", "Queijo Prato", "İ", "I", "i", "Ÿ", "ÿ", "Ç", "ç", "×", "÷", "ß", "Þ", "þ",
                        std::string(300, ' '), std::string(7, ' '), "@[`{Z", "@[`{z", "0123456789"},
                       5);
}

// Malformed UTF-8 next to letters, spaces and eight-byte steps: a stray 0xFF, cut sequences and
// U+FFFD itself compare as the replacement character wherever they fall.
TEST(CargaLinhas, SameResultAsTheLinearSearchWithMalformedBytes) {
    compararComALinear({"\xFF", "\xC3", "\xC3\x87", "\xC3\xA7", "\xEF\xBF\xBD", "\xE2\x82", "\xF0\x9F\x98",
                        "ABCDEFG", "abcdefg", "A", "a", " ", "    ", std::string(9, ' ')},
                       6);
}

} // namespace
} // namespace mvf
