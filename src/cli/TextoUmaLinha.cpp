/*
 * Replaces each CR LF pair, lone CR or lone LF with one space.
 */
#include "cli/TextoUmaLinha.h"

namespace mvf::cli {

std::string umaLinha(const std::string& texto) {
    std::string out;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // CR LF counts as one break, so "a\r\nb" gives "a b".
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n')
            ++i;
        out += (texto[i] == '\r' || texto[i] == '\n') ? ' ' : texto[i];
    }
    return out;
}

} // namespace mvf::cli
