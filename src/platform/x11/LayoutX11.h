#pragma once

#include "platform/PlanoTeclas.h"
#include "platform/x11/ConexaoX11.h"

namespace mvf::x11 {

// The display's keyboard map in the form of VkKeyScanW: the low byte is the X keycode (8 to 255)
// and 0x100 means the character sits on the shifted level. Scan codes are the keycodes themselves.
class LayoutX11 final : public LayoutTeclado {
public:
    explicit LayoutX11(Display* display) : display_(display) {}

    std::int16_t TeclaDoCaractere(char32_t caractere) const override;
    std::uint16_t CodigoVarredura(std::uint16_t teclaVirtual) const override { return teclaVirtual; }
    std::uint16_t TeclaShift() const override;
    std::uint16_t TeclaEnter() const override;

private:
    Display* display_;
};

} // namespace mvf::x11
