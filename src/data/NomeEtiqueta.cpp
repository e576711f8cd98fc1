/*
 * Checks a template name against the rules for a file name in the templates folder, and returns
 * the message for the first rule it breaks. The rules are checked in order: empty, length,
 * forbidden bytes, "..", the last character, then Windows device names. An empty string means the
 * name passed every rule.
 */
#include "data/NomeEtiqueta.h"

#include "core/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace mvf {

namespace {

// This limit is compared with utf8::length, not with the byte count, so a name of 50 accented
// characters passes.
constexpr std::size_t kTamanhoMaximo = 50;

std::string maiusculas(std::string_view texto) {
    std::string r(texto);
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return r;
}

// Windows opens the device instead of a file for these names, with or without an extension.
bool nomeDeDispositivo(const std::string& nome) {
    static const std::array<std::string_view, 4> fixos{"CON", "PRN", "AUX", "NUL"};
    // Only the part before the first dot is compared, and its trailing spaces are dropped. For
    // example, "lpt3.bak" gives "LPT3" and "nul .fr3" gives "NUL", so both are reserved.
    std::string raiz = maiusculas(nome.substr(0, nome.find('.')));
    while (!raiz.empty() && raiz.back() == ' ')
        raiz.pop_back();
    if (std::find(fixos.begin(), fixos.end(), raiz) != fixos.end())
        return true;
    // Only a single digit from 1 to 9 counts, so "COM0" and "COM10" are allowed.
    return raiz.size() == 4 && (raiz.starts_with("COM") || raiz.starts_with("LPT")) && raiz[3] >= '1' &&
           raiz[3] <= '9';
}

} // namespace

std::string MotivoNomeEtiquetaInvalido(const std::string& nome) {
    if (nome.empty())
        return "o nome está vazio";
    if (utf8::length(nome) > kTamanhoMaximo)
        return "o nome passa de 50 caracteres";
    // The loop tests single bytes. Bytes of 0x80 and above, which are the parts of multibyte UTF-8
    // characters, pass all three tests.
    for (unsigned char c : nome) {
        if (c < 0x20 || c == 0x7F)
            return "o nome contém caracteres de controle";
        if (c == '/' || c == '\\')
            return "o nome não pode conter barras (/ ou \\)";
        if (std::string_view("<>:\"|?*").find(static_cast<char>(c)) != std::string_view::npos)
            return "o nome não pode conter os caracteres < > : \" | ? *";
    }
    if (nome.find("..") != std::string::npos)
        return "o nome não pode conter \"..\"";
    // `nome` is known to be non-empty here because the first check returns early for an empty
    // name.
    if (nome.back() == '.' || nome.back() == ' ')
        return "o nome não pode terminar em ponto ou espaço";
    if (nomeDeDispositivo(nome))
        return "\"" + nome + "\" é um nome reservado do Windows";
    return {};
}

} // namespace mvf
