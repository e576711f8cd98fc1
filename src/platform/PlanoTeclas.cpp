/*
 * Turns a UTF-8 text into the key steps that type it, asking the layout for each character's key,
 * its Shift need and the scan codes. The Shift and Enter keys default to the virtual-key
 * constants, and a layout whose codes differ overrides them.
 */
#include "platform/PlanoTeclas.h"

#include "core/Utf8.h"

namespace mvf {

std::uint16_t LayoutTeclado::TeclaShift() const {
    return kTeclaShift;
}

std::uint16_t LayoutTeclado::TeclaEnter() const {
    return kTeclaEnter;
}

namespace {

void tecla(std::vector<AcaoTecla>& plano, std::uint16_t vk, const LayoutTeclado& layout) {
    const std::uint16_t scan = layout.CodigoVarredura(vk);
    plano.push_back({AcaoTecla::Tipo::Pressionar, vk, scan, 0});
    plano.push_back({AcaoTecla::Tipo::Soltar, vk, scan, 0});
}

} // namespace

std::vector<AcaoTecla> PlanoDigitacao(const std::string& textoUtf8, const LayoutTeclado& layout) {
    std::vector<AcaoTecla> plano;
    for (std::size_t pos = 0; pos < textoUtf8.size();) {
        const char32_t c = utf8::next(textoUtf8, pos);
        const std::int16_t codigo = layout.TeclaDoCaractere(c);
        if (codigo == -1)
            continue;
        // The VkKeyScanW form splits here: 0x141 gives key 0x41 with Shift, 0x041 the same key
        // without it.
        const auto vk = static_cast<std::uint16_t>(codigo & 0xFF);
        const bool shift = (codigo & 0x100) != 0;
        const std::uint16_t teclaShift = layout.TeclaShift();
        if (shift)
            plano.push_back({AcaoTecla::Tipo::Pressionar, teclaShift, layout.CodigoVarredura(teclaShift), 0});
        tecla(plano, vk, layout);
        if (shift)
            plano.push_back({AcaoTecla::Tipo::Soltar, teclaShift, layout.CodigoVarredura(teclaShift), 0});
        plano.push_back({AcaoTecla::Tipo::Pausa, 0, 0, kPausaEntreCaracteresMs});
    }
    // Enter follows even an empty text, whose plan is then only Enter down and up.
    tecla(plano, layout.TeclaEnter(), layout);
    return plano;
}

} // namespace mvf
