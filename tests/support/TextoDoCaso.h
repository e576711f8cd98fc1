#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace mvf::test {

// A text of a table case as it appears in the case's name: in quotes, UTF-8 kept as written,
// control bytes and bytes outside a UTF-8 sequence as \xNN, so the name stays on one readable line
// and shows blanks at the ends.
inline std::string textoDoCaso(std::string_view texto) {
    std::string out = "\"";
    for (std::size_t i = 0; i < texto.size();) {
        const auto c = static_cast<unsigned char>(texto[i]);
        const std::size_t tamanho = c < 0x80             ? 1
                                    : (c & 0xE0) == 0xC0 ? 2
                                    : (c & 0xF0) == 0xE0 ? 3
                                    : (c & 0xF8) == 0xF0 ? 4
                                                         : 0;
        bool inteiro = tamanho > 0 && i + tamanho <= texto.size();
        for (std::size_t k = 1; inteiro && k < tamanho; ++k)
            inteiro = (static_cast<unsigned char>(texto[i + k]) & 0xC0) == 0x80;
        if (inteiro && c >= 0x20 && c != 0x7F) {
            out.append(texto.substr(i, tamanho));
            i += tamanho;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
            ++i;
        }
    }
    return out + "\"";
}

} // namespace mvf::test
