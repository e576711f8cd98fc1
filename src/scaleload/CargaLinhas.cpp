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

void empacotar(std::string_view line, std::string& out) {
    out.clear();
    const char* p = line.data();
    const char* const fim = p + line.size();
    while (p < fim) {
        // Copy the run up to the next space or stray 0xFF in one piece.
        const char* q = p;
        while (q < fim && *q != ' ' && static_cast<unsigned char>(*q) != kEspacos)
            ++q;
        out.append(p, static_cast<std::size_t>(q - p));
        p = q;
        if (p == fim)
            break;
        if (*p == ' ') {
            while (q < fim && *q == ' ')
                ++q;
            std::size_t n = static_cast<std::size_t>(q - p);
            p = q;
            while (n >= kMenorSequencia) {
                const std::size_t parte = n > kMaiorSequencia ? kMaiorSequencia : n;
                out += static_cast<char>(kEspacos);
                out += static_cast<char>(parte);
                n -= parte;
            }
            out.append(n, ' ');
        } else {
            out += kSubstituto;
            ++p;
        }
    }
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

// The packed line with its letters case-folded, space counts kept. ASCII goes eight bytes at a
// time: a byte from 'A' to 'Z' gets the 0x20 bit; anything else decodes and folds as UTF-8.
void dobrarEmpacotada(std::string_view packed, std::string& out) {
    constexpr std::uint64_t kAltos = 0x8080808080808080ull;
    out.resize(packed.size());
    char* destino = out.data();
    std::size_t usado = 0;
    for (std::size_t i = 0; i < packed.size();) {
        if (i + 8 <= packed.size()) {
            std::uint64_t w;
            std::memcpy(&w, packed.data() + i, 8);
            if ((w & kAltos) == 0) {
                const std::uint64_t aPartirDeA = w + 0x3F3F3F3F3F3F3F3Full;
                const std::uint64_t depoisDeZ = w + 0x2525252525252525ull;
                w |= ((aPartirDeA & ~depoisDeZ) & kAltos) >> 2;
                std::memcpy(destino + usado, &w, 8);
                usado += 8;
                i += 8;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(packed[i]);
        if (byte < 0x80) {
            destino[usado++] = static_cast<char>((byte >= 'A' && byte <= 'Z') ? byte + 32 : byte);
            ++i;
        } else if (byte == kEspacos) {
            destino[usado++] = packed[i];
            destino[usado++] = packed[i + 1];
            i += 2;
        } else {
            // A folded character can take more bytes than the original (U+023A is two, its small
            // form three), so this path writes through the string.
            out.resize(usado);
            utf8::append(out, casefold::fold(utf8::next(packed, i)));
            usado = out.size();
            out.resize(usado + (packed.size() - i) + 4);
            destino = out.data();
        }
    }
    out.resize(usado);
}

} // namespace

CargaLinhas::CargaLinhas() : index_(0, FoldedHash{this}, FoldedEqual{this}) {}

std::size_t CargaLinhas::FoldedHash::operator()(std::uint32_t index) const {
    // Equal lines ignoring case have their spaces in the same places, so the space counts can
    // be hashed as they are packed; the rest is hashed in its folded form.
    thread_local std::string dobrada;
    dobrarEmpacotada(owner->linhas_[index], dobrada);
    return std::hash<std::string_view>{}(dobrada);
}

bool CargaLinhas::FoldedEqual::operator()(std::uint32_t a, std::uint32_t b) const {
    const std::string_view x = owner->linhas_[a];
    const std::string_view y = owner->linhas_[b];
    if (x == y)
        return true;
    Leitor la(x);
    Leitor lb(y);
    while (!la.fim() && !lb.fim())
        if (la.proximo() != lb.proximo())
            return false;
    return la.fim() && lb.fim();
}

char* CargaLinhas::reservar(std::size_t tamanho) {
    if (blocos_.empty() || tamanhoDoUltimo_ - usadoNoUltimo_ < tamanho) {
        // A line longer than a block gets a block of its own size.
        const std::size_t novo = tamanho > kTamanhoBloco ? tamanho : kTamanhoBloco;
        blocos_.push_back(std::make_unique<char[]>(novo));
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
    thread_local std::string packed;
    empacotar(line, packed);
    guardar(packed);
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
    if (linhas_.size() >= UINT32_MAX)
        throw std::length_error("linhas demais em um arquivo de carga");
    Add(line);
    const auto added = static_cast<std::uint32_t>(linhas_.size() - 1);
    if (index_.insert(added).second) {
        indexed_ = linhas_.size();
        return true;
    }
    // An equal line is there already: give the candidate's room back.
    usadoNoUltimo_ -= linhas_.back().size();
    linhas_.pop_back();
    return false;
}

void CargaLinhas::AddAll(const CargaLinhas& other) {
    for (const std::string_view packed : other.linhas_)
        guardar(packed);
}

void CargaLinhas::Clear() {
    index_.clear();
    linhas_.clear();
    blocos_.clear();
    usadoNoUltimo_ = tamanhoDoUltimo_ = 0;
    indexed_ = 0;
}

void CargaLinhas::indexPending() {
    // Lines added with Add() still count for the once-only check.
    for (; indexed_ < linhas_.size(); ++indexed_)
        index_.insert(static_cast<std::uint32_t>(indexed_));
}

} // namespace mvf
