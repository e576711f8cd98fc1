#pragma once

#include "platform/PlanoTeclas.h"

namespace mvf::test {

// A Brazilian ABNT2-like Windows layout: digits, "," "." and "-" plain, "?" behind Shift, no key
// for anything else ("€"). Scan codes are the virtual key plus 0x100, so plans show both.
class LayoutTecladoFalso : public LayoutTeclado {
public:
    std::int16_t TeclaDoCaractere(char32_t c) const override {
        if (c >= U'0' && c <= U'9')
            return static_cast<std::int16_t>(0x30 + (c - U'0'));
        if (c == U',')
            return 0xBC;
        if (c == U'.')
            return 0xBE;
        if (c == U'-')
            return 0xBD;
        if (c == U'?')
            return 0x1C1;
        return -1;
    }
    std::uint16_t CodigoVarredura(std::uint16_t vk) const override {
        return static_cast<std::uint16_t>(vk + 0x100);
    }
};

} // namespace mvf::test
