#include "scaleload/tool/AjustarArquivoRamuza.h"

#include "core/AtomicFileWriter.h"
#include "core/Utf8.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace mvf {

namespace fs = std::filesystem;

namespace {

enum class Encoding { Ansi, Utf8, Utf16Le, Utf16Be };

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// Code units of the file's encoding read one at a time: single bytes for Windows-1252 and
// UTF-8 (whose multi-byte sequences never contain a CR or LF byte), byte pairs for UTF-16. A
// trailing odd byte of a UTF-16 file is no unit and is dropped.
class LeitorUnidades {
public:
    LeitorUnidades(std::streambuf& in, Encoding encoding) : in_(in), encoding_(encoding) {}

    bool proxima(char32_t& unidade) {
        const int b0 = in_.sbumpc();
        if (b0 == EOF)
            return false;
        ++lidos_;
        if (encoding_ != Encoding::Utf16Le && encoding_ != Encoding::Utf16Be) {
            unidade = static_cast<unsigned char>(b0);
            return true;
        }
        const int b1 = in_.sbumpc();
        if (b1 == EOF)
            return false;
        ++lidos_;
        unidade = encoding_ == Encoding::Utf16Le ? static_cast<char32_t>(b1 << 8 | b0)
                                                 : static_cast<char32_t>(b0 << 8 | b1);
        return true;
    }

    std::uintmax_t lidos() const { return lidos_; }

private:
    std::streambuf& in_;
    Encoding encoding_;
    std::uintmax_t lidos_ = 0;
};

// The characters of one line: Windows-1252 bytes and UTF-16 units stand for themselves (one
// unit, one character, written back unchanged; lone surrogate halves included); UTF-8 is
// decoded, malformed bytes reading as U+FFFD.
std::u32string decode(const std::u32string& unidades, Encoding encoding) {
    if (encoding != Encoding::Utf8)
        return unidades;
    std::string bytes(unidades.begin(), unidades.end());
    std::u32string out;
    for (std::size_t pos = 0; pos < bytes.size();)
        out += utf8::next(bytes, pos);
    return out;
}

void encode(const std::u32string& text, Encoding encoding, std::string& out) {
    for (char32_t c : text) {
        switch (encoding) {
        case Encoding::Ansi:
            out += static_cast<char>(c);
            break;
        case Encoding::Utf8:
            utf8::append(out, c);
            break;
        case Encoding::Utf16Le:
            out += static_cast<char>(c & 0xFF);
            out += static_cast<char>((c >> 8) & 0xFF);
            break;
        case Encoding::Utf16Be:
            out += static_cast<char>((c >> 8) & 0xFF);
            out += static_cast<char>(c & 0xFF);
            break;
        }
    }
}

Encoding lerMarca(std::ifstream& in, std::string& bom) {
    char inicio[3] = {};
    in.read(inicio, 3);
    const std::string_view lido(inicio, static_cast<std::size_t>(in.gcount()));
    in.clear();
    Encoding encoding = Encoding::Ansi;
    if (lido.substr(0, 3) == kUtf8Bom) {
        encoding = Encoding::Utf8;
        bom = kUtf8Bom;
    } else if (lido.substr(0, 2) == kUtf16LeBom) {
        encoding = Encoding::Utf16Le;
        bom = kUtf16LeBom;
    } else if (lido.substr(0, 2) == kUtf16BeBom) {
        encoding = Encoding::Utf16Be;
        bom = kUtf16BeBom;
    }
    in.seekg(static_cast<std::streamoff>(bom.size()));
    return encoding;
}

} // namespace

void AjustarArquivoRamuza(const fs::path& arquivo) {
    // Line by line, so a large load never sits in memory whole.
    std::ifstream in(arquivo, std::ios::binary);
    std::error_code ec;
    const std::uintmax_t tamanho = fs::file_size(arquivo, ec);
    if (!in || ec)
        throw std::runtime_error("Não foi possível abrir o arquivo " + arquivo.string());
    std::string bom;
    const Encoding encoding = lerMarca(in, bom);

    AtomicFileWriter out(arquivo);
    out.write(bom);
    std::string saida;
    std::u32string linha;
    auto escrever = [&] {
        std::u32string texto = decode(linha, encoding);
        if (texto.size() >= 12)
            texto = texto.substr(8, 4) + texto.substr(4);
        texto += U"\r\n";
        saida.clear();
        encode(texto, encoding, saida);
        out.write(saida);
        linha.clear();
    };

    // Lines end at CR LF, LF or CR; a final line end makes no empty last line.
    LeitorUnidades leitor(*in.rdbuf(), encoding);
    bool depoisDeCr = false;
    for (char32_t unidade; leitor.proxima(unidade);) {
        if (unidade == U'\n' && depoisDeCr) {
            depoisDeCr = false;
            continue;
        }
        depoisDeCr = unidade == U'\r';
        if (unidade == U'\r' || unidade == U'\n')
            escrever();
        else
            linha += unidade;
    }
    if (!linha.empty())
        escrever();
    // A read that stops early looks like the end of the file; replacing the file then would
    // cut the load short.
    if (bom.size() + leitor.lidos() != tamanho)
        throw std::runtime_error("Não foi possível ler o arquivo " + arquivo.string() + " até o fim");
    // Windows refuses to replace a file that is still open.
    in.close();
    out.commit();
}

} // namespace mvf
