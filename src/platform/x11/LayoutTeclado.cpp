#include "platform/x11/LayoutX11.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace mvf {

namespace x11 {

namespace {

KeySym keysymDoCaractere(char32_t c) {
    // Latin-1 characters are their own keysyms; the rest of Unicode sits at 0x01000000 + code.
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF))
        return static_cast<KeySym>(c);
    return static_cast<KeySym>(0x01000000u | c);
}

std::uint16_t teclaDe(Display* d, KeySym ks) {
    return static_cast<std::uint16_t>(XKeysymToKeycode(d, ks));
}

} // namespace

std::int16_t LayoutX11::TeclaDoCaractere(char32_t caractere) const {
    const KeySym ks = keysymDoCaractere(caractere);
    const KeyCode kc = XKeysymToKeycode(display_, ks);
    if (kc == 0)
        return -1;
    if (XkbKeycodeToKeysym(display_, kc, 0, 0) == ks)
        return static_cast<std::int16_t>(kc);
    if (XkbKeycodeToKeysym(display_, kc, 0, 1) == ks)
        return static_cast<std::int16_t>(kc | 0x100);
    // Only on a third level (AltGr): not typed, rather than typed as a different character.
    return -1;
}

std::uint16_t LayoutX11::TeclaShift() const {
    return teclaDe(display_, XK_Shift_L);
}

std::uint16_t LayoutX11::TeclaEnter() const {
    return teclaDe(display_, XK_Return);
}

} // namespace x11

namespace {

// A layout that keeps its own display connection open for as long as it is used.
class LayoutDoDisplay final : public LayoutTeclado {
public:
    explicit LayoutDoDisplay(x11::ConexaoX11 conexao)
        : conexao_(std::move(conexao)), layout_(conexao_.get()) {}
    std::int16_t TeclaDoCaractere(char32_t c) const override { return layout_.TeclaDoCaractere(c); }
    std::uint16_t CodigoVarredura(std::uint16_t t) const override { return layout_.CodigoVarredura(t); }
    std::uint16_t TeclaShift() const override { return layout_.TeclaShift(); }
    std::uint16_t TeclaEnter() const override { return layout_.TeclaEnter(); }

private:
    x11::ConexaoX11 conexao_;
    x11::LayoutX11 layout_;
};

} // namespace

std::unique_ptr<LayoutTeclado> LayoutDoSistema() {
    std::string erro;
    auto conexao = x11::AbrirConexao(erro);
    if (!conexao)
        return nullptr;
    return std::make_unique<LayoutDoDisplay>(std::move(conexao));
}

} // namespace mvf
