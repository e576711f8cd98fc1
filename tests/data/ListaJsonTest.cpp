/*
 * Tests ListaJson, which takes a server answer that must be a JSON array and hands its elements
 * one by one, with their index, to a callback in percorrer. Correct results are defined by
 * nlohmann::json::parse on the whole text. Malformed text must fail with the same message
 * json_leitura::analisar gives, before any element reaches the callback, and a well-formed answer
 * that is not an array is refused when the object is built. An exception thrown from the callback
 * ends the walk, and the list can still be walked again from the start.
 */
#include "data/ListaJson.h"

#include "data/JsonLeitura.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mvf {
namespace {

using nlohmann::json;

// Collects every element and checks that indices run 0, 1, 2 with no gaps or repeats.
std::vector<json> elementos(const ListaJson& lista) {
    std::vector<json> vistos;
    lista.percorrer([&](const json& e, std::size_t i) {
        EXPECT_EQ(i, vistos.size());
        vistos.push_back(e);
    });
    return vistos;
}

// Element by element, the list reads as the library's whole-text parser reads it.
TEST(ListaJson, ElementosIguaisAosDoParserInteiro) {
    // Cases cover empty arrays with spaces, escaped and non-ASCII text, integers past the signed
    // 64-bit range, an integer too big for any integer type, negative zero, duplicate keys, deep
    // nesting, an empty key, a NUL escape and a surrogate pair.
    const char* textos[] = {
        "[]",
        " [ ] ",
        R"([{"Codigo":1,"Descricao":"A\u00e7\u00facar \"fino\"","UrlImagens":["u1","u2"]}])",
        R"([1,-2,18446744073709551615,9223372036854775808,1.5e3,true,false,null,"x",[],{}])",
        R"([{"a":{"b":[{"c":[1,[2,[3,{}]]]},null]},"d":[]},{"a":1,"a":2},[[],[[]]],{"":"\u0000"}])",
        R"([{"Valor":123456789012345678901234567890,"Saldo":-0.0,"t":"\ud83d\ude00\n\t\/"}])",
    };
    for (const char* texto : textos) {
        const std::string corpo = texto;
        const json inteiro = json::parse(corpo);
        ListaJson lista(corpo);
        EXPECT_EQ(lista.size(), inteiro.size()) << texto;
        EXPECT_EQ(lista.empty(), inteiro.empty()) << texto;
        const auto vistos = elementos(lista);
        ASSERT_EQ(vistos.size(), inteiro.size()) << texto;
        for (std::size_t i = 0; i < vistos.size(); ++i) {
            EXPECT_EQ(vistos[i], inteiro[i]) << texto << " #" << i;
            // dump() is compared as well as ==, because == can equal numbers of different kinds or
            // signs, such as 1 and 1.0, whose text forms differ.
            EXPECT_EQ(vistos[i].dump(), inteiro[i].dump()) << texto << " #" << i;
        }
    }
}

// A malformed answer is refused whole, with the message the whole-text reading gives, before
// any element is handed over.
TEST(ListaJson, TextoInvalidoRecusadoAntesDeQualquerElemento) {
    // Malformed cases: truncated text, trailing garbage, a number beyond double range, a byte that
    // is not valid UTF-8, a raw newline inside a string, a trailing comma, and empty text.
    const std::string textos[] = {
        R"([{"Codigo":1},{"Codigo":2},{"Codigo":)",
        R"([{"Codigo":1},{"Codigo":2}] lixo)",
        R"([{"Codigo":1},{"PrecoUnitario":1e400}])",
        "[{\"Descricao\":\"\xff\"}]",
        "[{\"Descricao\":\"a\nb\"}]",
        R"([1,2,])",
        "",
    };
    for (const auto& texto : textos) {
        std::string esperado;
        // The expected message is whatever the whole-text reader throws; it must start with the
        // fixed prefix, and ListaJson must then throw that same text, either when built or when
        // walked, without calling the callback.
        try {
            json_leitura::analisar(texto);
            ADD_FAILURE() << texto;
        } catch (const JsonErro& e) {
            esperado = e.what();
        }
        // rfind with position 0 is a starts-with test: it gives 0 only when the prefix begins the
        // message.
        EXPECT_EQ(esperado.rfind("Resposta do servidor não é um JSON válido (", 0), 0u) << esperado;
        try {
            ListaJson lista(texto);
            lista.percorrer([&](const json&, std::size_t) { ADD_FAILURE() << "element of " << texto; });
            ADD_FAILURE() << texto;
        } catch (const JsonErro& e) {
            EXPECT_EQ(e.what(), esperado) << texto;
        }
    }
}

// Objects, strings, numbers, null and Booleans are all valid JSON, yet each is refused at
// construction, before percorrer is reached.
TEST(ListaJson, RespostaQueNaoEhListaERecusada) {
    for (const char* texto : {R"({"Message":"x"})", R"("texto")", "12", "null", "true"}) {
        try {
            const std::string corpo = texto;
            ListaJson lista(corpo);
            ADD_FAILURE() << texto;
        } catch (const JsonErro& e) {
            EXPECT_STREQ(e.what(), "A resposta do servidor não é uma lista JSON") << texto;
        }
    }
}

// What the caller raises for one element ends the walk there; the elements before it were seen.
TEST(ListaJson, ErroNumElementoParaAPercorrida) {
    const std::string corpo = R"([{"Codigo":1},{"Codigo":2},{"Codigo":3}])";
    ListaJson lista(corpo);
    std::vector<int> vistos;
    // The callback throws on the second element, so only Codigo 1 is recorded and the third
    // element is never seen.
    EXPECT_THROW(lista.percorrer([&](const json& e, std::size_t) {
        if (e.at("Codigo") == 2)
            throw JsonErro("segundo");
        vistos.push_back(e.at("Codigo").get<int>());
    }),
                 JsonErro);
    EXPECT_EQ(vistos, std::vector<int>{1});
    // The list can be walked again from the start.
    EXPECT_EQ(elementos(lista).size(), 3u);
}

} // namespace
} // namespace mvf
