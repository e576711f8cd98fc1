#include "scaleload/CargaLinhas.h"

#include "core/CaseFolding.h"
#include "core/Utf8.h"

#include <cstring>
#include <functional>
#include <stdexcept>

namespace mvf {

namespace {

constexpr std::size_t kTamanhoBloco = 1 << 20;

// In the packed form a byte 0xFF (never part of UTF-8) followed by a count byte stands for that
// many spaces. A stray 0xFF in malformed text is kept as U+FFFD, which is what it reads as anyway.
constexpr unsigned char kEspacos = 0xFF;
constexpr std::size_t kMenorSequencia = 4;
constexpr std::size_t kMaiorSequencia = 255;
constexpr char kSubstituto[] = "\xEF\xBF\xBD";

constexpr std::uint64_t kOitoEspacos = 0x2020202020202020ull;

// Whether any byte of the word is zero (exact for the question "any").
inline bool temByteZero(std::uint64_t w) {
    return ((w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull) != 0;
}

// 0x80 in exactly the bytes of the word that are zero.
inline std::uint64_t bytesZero(std::uint64_t w) {
    constexpr std::uint64_t kBaixos = 0x7F7F7F7F7F7F7F7Full;
    return ~(((w & kBaixos) + kBaixos) | w | kBaixos);
}

inline std::uint64_t palavra(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// Fixed-width records are long runs of text and of padding: both are crossed eight bytes at a
// time, into a buffer with room for the worst case (every byte a stray 0xFF, three bytes out).
std::string_view empacotar(std::string_view line, std::string& buffer) {
    if (buffer.size() < 3 * line.size())
        buffer.resize(3 * line.size());
    char* o = buffer.data();
    const char* p = line.data();
    const char* const fim = p + line.size();
    while (p < fim) {
        // Eight bytes go as they are unless they hold a stray 0xFF or the start of a run of
        // spaces (two together, or one at the end with another after it): a lone space
        // between words stays a plain space anyway.
        while (p + 8 <= fim) {
            const std::uint64_t w = palavra(p);
            if (temByteZero(~w))
                break;
            const std::uint64_t espacos = bytesZero(w ^ kOitoEspacos);
            if ((espacos & (espacos >> 8)) != 0 || ((espacos >> 63) != 0 && p + 8 < fim && p[8] == ' '))
                break;
            std::memcpy(o, &w, 8);
            o += 8;
            p += 8;
        }
        if (p == fim)
            break;
        const char c = *p;
        if (c == ' ') {
            const char* q = p + 1;
            while (q + 8 <= fim && palavra(q) == kOitoEspacos)
                q += 8;
            while (q < fim && *q == ' ')
                ++q;
            std::size_t n = static_cast<std::size_t>(q - p);
            p = q;
            while (n >= kMenorSequencia) {
                const std::size_t parte = n > kMaiorSequencia ? kMaiorSequencia : n;
                *o++ = static_cast<char>(kEspacos);
                *o++ = static_cast<char>(parte);
                n -= parte;
            }
            for (; n > 0; --n)
                *o++ = ' ';
        } else if (static_cast<unsigned char>(c) == kEspacos) {
            std::memcpy(o, kSubstituto, 3);
            o += 3;
            ++p;
        } else {
            *o++ = c;
            ++p;
        }
    }
    return std::string_view(buffer.data(), static_cast<std::size_t>(o - buffer.data()));
}

void desempacotar(std::string_view packed, std::string& out) {
    for (std::size_t i = 0; i < packed.size();) {
        const std::size_t marca = packed.find(static_cast<char>(kEspacos), i);
        if (marca == std::string_view::npos) {
            out.append(packed.substr(i));
            return;
        }
        out.append(packed.substr(i, marca - i));
        out.append(static_cast<unsigned char>(packed[marca + 1]), ' ');
        i = marca + 2;
    }
}

// Reads the characters of a packed line, case-folded, expanding the space counts.
class Leitor {
public:
    explicit Leitor(std::string_view packed) : texto_(packed) {}
    bool fim() const { return espacos_ == 0 && pos_ >= texto_.size(); }
    char32_t proximo() {
        if (espacos_ == 0 && static_cast<unsigned char>(texto_[pos_]) == kEspacos) {
            espacos_ = static_cast<unsigned char>(texto_[pos_ + 1]);
            pos_ += 2;
        }
        if (espacos_ > 0) {
            --espacos_;
            return U' ';
        }
        const auto byte = static_cast<unsigned char>(texto_[pos_]);
        if (byte < 0x80) {
            ++pos_;
            return (byte >= 'A' && byte <= 'Z') ? byte + 32 : byte;
        }
        return casefold::fold(utf8::next(texto_, pos_));
    }

private:
    std::string_view texto_;
    std::size_t pos_ = 0;
    std::size_t espacos_ = 0;
};

// The packed line with its letters case-folded, space counts kept, in `buffer`. ASCII goes
// eight bytes at a time: a byte from 'A' to 'Z' gets the 0x20 bit; anything else decodes and
// folds as UTF-8.
std::string_view dobrarEmpacotada(std::string_view packed, std::string& buffer) {
    constexpr std::uint64_t kAltos = 0x8080808080808080ull;
    // A malformed byte reads as U+FFFD, three bytes: the room is checked again after each
    // character outside ASCII.
    auto garantir = [&buffer](std::size_t tamanho) {
        if (buffer.size() < tamanho)
            buffer.resize(tamanho < 2 * buffer.size() ? 2 * buffer.size() : tamanho);
    };
    garantir(packed.size());
    std::size_t usado = 0;
    for (std::size_t i = 0; i < packed.size();) {
        if (i + 8 <= packed.size()) {
            std::uint64_t w = palavra(packed.data() + i);
            if ((w & kAltos) == 0) {
                const std::uint64_t aPartirDeA = w + 0x3F3F3F3F3F3F3F3Full;
                const std::uint64_t depoisDeZ = w + 0x2525252525252525ull;
                w |= ((aPartirDeA & ~depoisDeZ) & kAltos) >> 2;
                std::memcpy(buffer.data() + usado, &w, 8);
                usado += 8;
                i += 8;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(packed[i]);
        if (byte < 0x80) {
            buffer[usado++] = static_cast<char>((byte >= 'A' && byte <= 'Z') ? byte + 32 : byte);
            ++i;
        } else if (byte == kEspacos) {
            buffer[usado++] = packed[i];
            buffer[usado++] = packed[i + 1];
            i += 2;
        } else {
            thread_local std::string caractere;
            caractere.clear();
            utf8::append(caractere, casefold::fold(utf8::next(packed, i)));
            garantir(usado + caractere.size() + (packed.size() - i));
            std::memcpy(buffer.data() + usado, caractere.data(), caractere.size());
            usado += caractere.size();
        }
    }
    return std::string_view(buffer.data(), usado);
}

} // namespace

CargaLinhas::CargaLinhas() = default;

std::uint64_t CargaLinhas::hashOf(std::string_view packed) {
    // Equal lines ignoring case have their spaces in the same places, so the space counts can
    // be hashed as they are packed; the rest is hashed in its folded form.
    thread_local std::string buffer;
    return std::hash<std::string_view>{}(dobrarEmpacotada(packed, buffer));
}

bool CargaLinhas::equalFolded(std::string_view x, std::string_view y) {
    if (x == y)
        return true;
    Leitor la(x);
    Leitor lb(y);
    while (!la.fim() && !lb.fim())
        if (la.proximo() != lb.proximo())
            return false;
    return la.fim() && lb.fim();
}

std::size_t CargaLinhas::procurar(std::string_view packed, std::uint64_t hash) const {
    const std::size_t mascara = slots_.size() - 1;
    for (std::size_t i = hash & mascara;; i = (i + 1) & mascara) {
        const Slot& slot = slots_[i];
        if (slot.linha == 0 || (slot.hash == hash && equalFolded(linhas_[slot.linha - 1], packed)))
            return i;
    }
}

bool CargaLinhas::indexar(std::uint32_t index) {
    if (2 * (ocupados_ + 1) > slots_.size())
        crescerIndice();
    const std::uint64_t h = hashOf(linhas_[index]);
    Slot& slot = slots_[procurar(linhas_[index], h)];
    if (slot.linha != 0)
        return false;
    slot = {h, index + 1};
    ++ocupados_;
    return true;
}

void CargaLinhas::crescerIndice() {
    std::vector<Slot> slots(slots_.empty() ? 64 : 2 * slots_.size());
    const std::size_t mascara = slots.size() - 1;
    for (const Slot& slot : slots_) {
        if (slot.linha == 0)
            continue;
        std::size_t i = slot.hash & mascara;
        while (slots[i].linha != 0)
            i = (i + 1) & mascara;
        slots[i] = slot;
    }
    slots_.swap(slots);
}

char* CargaLinhas::reservar(std::size_t tamanho) {
    if (blocos_.empty() || tamanhoDoUltimo_ - usadoNoUltimo_ < tamanho) {
        // A line longer than a block gets a block of its own size.
        const std::size_t novo = tamanho > kTamanhoBloco ? tamanho : kTamanhoBloco;
        // Not zeroed: every byte is written before it is read.
        blocos_.push_back(std::unique_ptr<char[]>(new char[novo]));
        tamanhoDoUltimo_ = novo;
        usadoNoUltimo_ = 0;
    }
    char* destino = blocos_.back().get() + usadoNoUltimo_;
    usadoNoUltimo_ += tamanho;
    return destino;
}

void CargaLinhas::guardar(std::string_view packed) {
    if (packed.empty()) {
        linhas_.emplace_back();
        return;
    }
    char* destino = reservar(packed.size());
    std::memcpy(destino, packed.data(), packed.size());
    linhas_.emplace_back(destino, packed.size());
}

void CargaLinhas::Add(std::string_view line) {
    thread_local std::string buffer;
    guardar(empacotar(line, buffer));
}

std::string CargaLinhas::Line(std::size_t index) const {
    std::string out;
    AppendLine(index, out);
    return out;
}

void CargaLinhas::AppendLine(std::size_t index, std::string& out) const {
    desempacotar(linhas_[index], out);
}

bool CargaLinhas::AddOnce(std::string_view line) {
    indexPending();
    if (linhas_.size() >= UINT32_MAX - 1)
        throw std::length_error("linhas demais em um arquivo de carga");
    if (2 * (ocupados_ + 1) > slots_.size())
        crescerIndice();
    // Looked up before it is stored: most candidates of a once-only file are already there.
    thread_local std::string buffer;
    const std::string_view packed = empacotar(line, buffer);
    const std::uint64_t h = hashOf(packed);
    Slot& slot = slots_[procurar(packed, h)];
    if (slot.linha != 0)
        return false;
    guardar(packed);
    slot = {h, static_cast<std::uint32_t>(linhas_.size())};
    ++ocupados_;
    indexed_ = linhas_.size();
    return true;
}

void CargaLinhas::AddAll(const CargaLinhas& other) {
    for (const std::string_view packed : other.linhas_)
        guardar(packed);
}

void CargaLinhas::Clear() {
    slots_.clear();
    ocupados_ = 0;
    linhas_.clear();
    blocos_.clear();
    usadoNoUltimo_ = tamanhoDoUltimo_ = 0;
    indexed_ = 0;
}

void CargaLinhas::indexPending() {
    // Lines added with Add() still count for the once-only check.
    for (; indexed_ < linhas_.size(); ++indexed_)
        indexar(static_cast<std::uint32_t>(indexed_));
}

} // namespace mvf
