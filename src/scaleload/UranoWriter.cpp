/*
 * Writes the Urano and Urano S load. For each item it writes an A record always, a B record when
 * the nutrition quantity is above zero, and a C record when the recipe is not empty. All of them
 * go into the item list, so an item's records stay together. Each record is framed by control
 * characters and closed by a hex checksum and ETX.
 */
#include "scaleload/UranoWriter.h"

#include "core/NumberFormat.h"
#include "core/RecordLine.h"
#include "core/Utf8.h"
#include "scaleload/CodigosCarga.h"

#include <cstdint>

namespace mvf {

using P = CargaBalPapel;

namespace {

constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char LF = 0x0A;
constexpr char VT = 0x0B;
constexpr char FF = 0x0C;
constexpr char DLE = 0x10;

// Appends the checksum of the line so far and the closing ETX.
std::string fechar(std::string line) {
    // The checksum covers everything before it, including the leading control characters, and is
    // written in upper case.
    line += UranoWriter::checksum(line, true);
    line += ETX;
    return line;
}

} // namespace

// Urano S always formats prices with '.', whatever separator was passed.
UranoWriter::UranoWriter(TCargaBalModelo modelo, char separadorDecimal)
    : uranoS_(modelo == TCargaBalModelo::modUranoS), separador_(uranoS_ ? '.' : separadorDecimal) {}

void UranoWriter::Gerar(TCargaBalItens& itens, CargaBalListas& listas, const CargaBalAposItem& aposItem) {
    CargaLinhas& linhas = listas[P::Itens];
    for (std::size_t i = 0; i < itens.Count(); ++i) {
        const TCargaBalItem& item = itens[i];
        linhas.Add(registroA(item));
        if (item.Nutricional->Qtd > 0)
            linhas.Add(registroB(item));
        // There is no minimum recipe length here: any non-empty recipe gives a C record.
        if (!item.InformacaoExtra.Receita.empty())
            linhas.Add(registroC(item));
        aposItem(i, item);
    }
}

// Sums the decoded code points rather than the bytes, so an accented character counts once, then
// writes the sum in hex with at least four digits. For example, "AB" gives 65 + 66 = 131 = 0x83,
// so the result is "0083". An empty text gives "0000", and a sum above 0xFFFF gives more than four
// digits.
std::string UranoWriter::checksum(std::string_view text, bool maiusculas) {
    std::uint64_t soma = 0;
    for (std::size_t pos = 0; pos < text.size();)
        soma += utf8::next(text, pos);
    static constexpr char upper[] = "0123456789ABCDEF";
    static constexpr char lower[] = "0123456789abcdef";
    const char* digits = maiusculas ? upper : lower;
    std::string hex;
    do {
        hex.insert(hex.begin(), digits[soma % 16]);
        soma /= 16;
    } while (soma > 0);
    if (hex.size() < 4)
        hex.insert(0, 4 - hex.size(), '0');
    return hex;
}

std::string UranoWriter::preco(const TCargaBalItem& item) const {
    return numberformat::fixed(item.ValorVenda, 6, 2, separador_);
}

std::string UranoWriter::camposComuns(const TCargaBalItem& item) const {
    return RecordLine(48)
        .N(item.Codigo, 5)
        .Lit(codigos::tipoVendaLetra(item.Tipo))
        .A(item.Descricao, 20)
        .Lit(preco(item))
        .N(item.Validade, 4)
        .Lit('D')
        .str();
}

std::string UranoWriter::registroA(const TCargaBalItem& item) const {
    if (!uranoS_)
        return fechar(std::string{LF, STX} + camposComuns(item));
    const std::string corpo = RecordLine(90)
                                  .N(item.Codigo, 6)
                                  .Lit(codigos::tipoVendaLetra(item.Tipo))
                                  .A(item.Descricao, 30)
                                  .Lit(preco(item))
                                  .N(item.Validade, 4)
                                  .Lit("D0000")
                                  .A("", 28)
                                  .str();
    // Urano S differs from fechar: DLE opens the record, the checksum covers only the body and not
    // DLE STX, and it is written in lower case.
    std::string line{DLE, STX};
    line += corpo;
    line += checksum(corpo, false);
    line += ETX;
    return line;
}

std::string UranoWriter::registroB(const TCargaBalItem& item) const {
    return fechar(RecordLine(260).Lit(VT).Lit(STX).Lit(camposComuns(item)).A("", 209).str());
}

std::string UranoWriter::registroC(const TCargaBalItem& item) const {
    RecordLine line(880);
    line.Lit(FF).Lit(STX).Lit(camposComuns(item));
    // Only an item without nutrition data gets 209 blanks before the recipe; with nutrition, the
    // recipe follows the common fields directly.
    if (item.Nutricional->Qtd <= 0)
        line.A("", 209);
    line.A(item.InformacaoExtra.Receita, 615);
    return fechar(std::move(line).str());
}

} // namespace mvf
