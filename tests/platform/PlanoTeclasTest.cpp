/*
 * Checks `PlanoDigitacao`, which turns text into a list of key presses, releases and pauses for a
 * fake keyboard layout. Each character gets a pause after it, Shift wraps a key only when needed,
 * characters with no key are dropped, and Enter always comes last.
 */
#include "platform/PlanoTeclas.h"
#include "support/LayoutTecladoFalso.h"

#include <gtest/gtest.h>
#include <map>

namespace mvf {

namespace {

using LayoutFalso = test::LayoutTecladoFalso;

using T = AcaoTecla::Tipo;

// Expected press of key `vk`. The second code is always `vk + 0x100` in these expectations.
AcaoTecla abaixo(std::uint16_t vk) {
    return {T::Pressionar, vk, static_cast<std::uint16_t>(vk + 0x100), 0};
}
AcaoTecla acima(std::uint16_t vk) {
    return {T::Soltar, vk, static_cast<std::uint16_t>(vk + 0x100), 0};
}
AcaoTecla pausa() {
    return {T::Pausa, 0, 0, 10};
}

} // namespace

TEST(PlanoTeclas, AWeightIsTypedKeyByKeyWithPausesAndEndsWithEnter) {
    LayoutFalso layout;
    const std::vector<AcaoTecla> esperado = {
        abaixo(0x31), acima(0x31), pausa(), abaixo(0xBC), acima(0xBC), pausa(),
        abaixo(0x32), acima(0x32), pausa(), abaixo(0x35), acima(0x35), pausa(),
        abaixo(0x30), acima(0x30), pausa(), abaixo(0x0D), acima(0x0D),
    };
    EXPECT_EQ(PlanoDigitacao("1,250", layout), esperado);
}

TEST(PlanoTeclas, ShiftWrapsTheKeyOnlyWhenTheLayoutAsksForIt) {
    LayoutFalso layout;
    const std::vector<AcaoTecla> esperado = {abaixo(0x10), abaixo(0xC1), acima(0xC1), acima(0x10),
                                             pausa(),      abaixo(0x0D), acima(0x0D)};
    // Shift is pressed before and released after the character's key, and the pause follows only
    // after Shift is released.
    EXPECT_EQ(PlanoDigitacao("?", layout), esperado);
}

TEST(PlanoTeclas, CharactersWithoutAKeyAreLeftOutAndAnEmptyTextIsJustEnter) {
    LayoutFalso layout;
    EXPECT_EQ(PlanoDigitacao("€", layout), (std::vector<AcaoTecla>{abaixo(0x0D), acima(0x0D)}));
    EXPECT_EQ(PlanoDigitacao("", layout), (std::vector<AcaoTecla>{abaixo(0x0D), acima(0x0D)}));
    // "1€" keeps only '1': press, release, pause, then Enter press and release make 5 actions.
    EXPECT_EQ(PlanoDigitacao("1€", layout).size(), 5u);
}

} // namespace mvf
