#include "scaleload/CargaLinhas.h"

#include "core/CaseFolding.h"
#include "core/Utf8.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mvf {

namespace {

constexpr std::size_t kTamanhoBloco = 1 << 20;

// In the packed form a byte 0xFF (never part of UTF-8) followed by a count byte stands for that
// many spaces. A stray 0xFF in malformed text is kept as U+FFFD, which is what it reads as anyway.
constexpr unsigned char kEspacos = 0xFF;
constexpr std::size_t kMenorSequencia = 4;
constexpr std::size_t kMaiorSequencia = 255;
constexpr char kSubstituto[] = "\xEF\xBF\xBD";
// A packed line never takes more than three bytes for one (a stray 0xFF becomes U+FFFD).
constexpr std::size_t kPiorCaso = 3;

constexpr std::uint64_t kOitoEspacos = 0x2020202020202020ull;
constexpr std::uint64_t kAltos = 0x8080808080808080ull;

// The word tricks below read eight bytes at once and take the first byte as the lowest.
static_assert(std::endian::native == std::endian::little);

// 0x80 in exactly the bytes of the word that are zero.
inline std::uint64_t bytesZero(std::uint64_t w) {
    constexpr std::uint64_t kBaixos = 0x7F7F7F7F7F7F7F7Full;
    return ~(((w & kBaixos) + kBaixos) | w | kBaixos);
}

inline std::uint64_t lerPalavra(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// Eight bytes of text taken at once: where the word path has to stop (0x80 in those bytes) and
// the word with its letters folded, exact in every byte before the first stop. ASCII capitals
// fold by the 0x20 bit; so do the accented capitals of Portuguese, U+00C0 to U+00DE but the
// multiplication sign, in the second byte of their C3 pair. Any other byte of 0x80 or more, a C3
// not followed by a continuation byte, and a C3 that ends the word are stops.
struct Palavra {
    std::uint64_t parar;
    std::uint64_t dobrada;
};

inline Palavra examinar(std::uint64_t w) {
    constexpr std::uint64_t kC3 = 0xC3C3C3C3C3C3C3C3ull;
    const std::uint64_t altos = w & kAltos;
    const std::uint64_t c3 = bytesZero(w ^ kC3);
    const std::uint64_t segundos = c3 << 8;
    const std::uint64_t continuacoes = altos & ~(w << 1);
    const std::uint64_t parar =
        (altos & ~(c3 | segundos)) | ((segundos & ~continuacoes) >> 8) | (c3 & (0x80ull << 56));
    // Seven bits a byte, so no sum carries into the next byte.
    const std::uint64_t baixos = w & ~kAltos;
    const std::uint64_t letras = (baixos + 0x3F3F3F3F3F3F3F3Full) & ~(baixos + 0x2525252525252525ull) & ~w & kAltos;
    const std::uint64_t acentuadas =
        segundos & ~(baixos + 0x6161616161616161ull) & ~bytesZero(baixos ^ 0x1717171717171717ull);
    return {parar, w | ((letras | acentuadas) >> 2)};
}

#if defined(__SSE2__)
// examinar() for sixteen bytes at once, which needs the seventeenth readable: the stops as a bit
// a byte, the bytes as they are and folded.
struct Bloco16 {
    unsigned parar;
    __m128i original;
    __m128i dobrada;
};

inline Bloco16 examinar16(const char* p) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i seguinte = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    const __m128i altos = _mm_cmpgt_epi8(_mm_setzero_si128(), v);
    const __m128i c3 = _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0xC3)));
    // 0x80 to 0xBF are the signed bytes below -64.
    const __m128i limiteContinuacao = _mm_set1_epi8(-64);
    const __m128i continuacao = _mm_cmpgt_epi8(limiteContinuacao, v);
    const __m128i seguinteContinua = _mm_cmpgt_epi8(limiteContinuacao, seguinte);
    const __m128i segundos = _mm_slli_si128(c3, 1);
    const __m128i pares =
        _mm_or_si128(_mm_and_si128(c3, seguinteContinua), _mm_and_si128(segundos, continuacao));
    const __m128i espacos = _mm_cmpeq_epi8(v, _mm_set1_epi8(' '));
    const __m128i doisEspacos = _mm_and_si128(espacos, _mm_cmpeq_epi8(seguinte, _mm_set1_epi8(' ')));
    const __m128i parar = _mm_or_si128(_mm_andnot_si128(pares, altos), doisEspacos);
    const __m128i letras =
        _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('A' - 1)), _mm_cmpgt_epi8(_mm_set1_epi8('Z' + 1), v));
    // U+00C0 to U+00DE but the multiplication sign: 0x80 to 0x9E after a C3, but 0x97.
    const __m128i acentuadas =
        _mm_andnot_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0x97))),
                         _mm_and_si128(segundos, _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(0x9F)), v)));
    const __m128i dobrar = _mm_and_si128(_mm_or_si128(letras, acentuadas), _mm_set1_epi8(0x20));
    // A C3 in the last byte is a stop, as in examinar(): a block never ends inside a pair.
    const unsigned c3NoFim = static_cast<unsigned>(_mm_movemask_epi8(c3)) & 0x8000u;
    return {static_cast<unsigned>(_mm_movemask_epi8(parar)) | c3NoFim, v, _mm_or_si128(v, dobrar)};
}
#endif

// Candidates are often built long before they are offered and are no longer in cache: asking for
// every cache line of the line at once lets those reads overlap instead of waiting one by one.
inline void pedirAntes(const char* inicio, const char* fim) {
#if defined(__GNUC__)
    for (const char* q = inicio; q < fim; q += 64)
        __builtin_prefetch(q);
#else
    (void)inicio;
    (void)fim;
#endif
}

// Multiplies out to 128 bits and folds the halves together.
inline std::uint64_t multiplicarDobrando(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
    const unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
#else
    const std::uint64_t aAlto = a >> 32, aBaixo = a & 0xFFFFFFFFu, bAlto = b >> 32, bBaixo = b & 0xFFFFFFFFu;
    const std::uint64_t meio1 = aAlto * bBaixo, meio2 = aBaixo * bAlto, baixo = aBaixo * bBaixo;
    const std::uint64_t meio = (baixo >> 32) + (meio1 & 0xFFFFFFFFu) + (meio2 & 0xFFFFFFFFu);
    const std::uint64_t alto = aAlto * bAlto + (meio1 >> 32) + (meio2 >> 32) + (meio >> 32);
    return ((meio << 32) | (baixo & 0xFFFFFFFFu)) ^ alto;
#endif
}

// Hashes a stream of bytes fed a word, part of a word or a byte at a time: the same bytes give
// the same hash however they were cut. Sixteen bytes cost one multiplication, and the blocks
// wait on each other only through an xor.
class Espalhador {
public:
    static constexpr bool kEspalha = true;
    void palavra(std::uint64_t w) {
        total_ += 8;
        if (n_ != 0) {
            const std::uint64_t junta = pendente_ | (w << (8 * n_));
            pendente_ = w >> (64 - 8 * n_);
            w = junta;
        }
        inteira(w);
    }
    // The first k bytes of the word, k below eight.
    void parte(std::uint64_t w, unsigned k) {
        if (k == 0)
            return;
        total_ += k;
        w &= (1ull << (8 * k)) - 1;
        pendente_ |= w << (8 * n_);
        n_ += k;
        if (n_ >= 8) {
            inteira(pendente_);
            n_ -= 8;
            pendente_ = n_ == 0 ? 0 : w >> (8 * (k - n_));
        }
    }
    void byte(unsigned char b) { parte(b, 1); }
    void bytes(const char* p, std::size_t n) {
        for (; n >= 8; n -= 8, p += 8)
            palavra(lerPalavra(p));
        std::uint64_t w = 0;
        std::memcpy(&w, p, n);
        parte(w, static_cast<unsigned>(n));
    }
    std::uint64_t fim() const {
        const std::uint64_t h = multiplicarDobrando(h_ ^ (temPrimeira_ ? primeira_ : 0) ^ kSemente1,
                                                    pendente_ ^ kSemente2);
        return multiplicarDobrando(h ^ kSemente3, total_ ^ kSemente1);
    }

private:
    static constexpr std::uint64_t kSemente1 = 0xA0761D6478BD642Full;
    static constexpr std::uint64_t kSemente2 = 0xE7037ED1A0B428DBull;
    static constexpr std::uint64_t kSemente3 = 0x8EBC6AF09C88C6E3ull;

    void inteira(std::uint64_t w) {
        if (!temPrimeira_) {
            primeira_ = w;
            temPrimeira_ = true;
            return;
        }
        h_ = multiplicarDobrando(primeira_ ^ h_ ^ kSemente1, w ^ kSemente2);
        temPrimeira_ = false;
    }

    std::uint64_t h_ = kSemente3;
    std::uint64_t primeira_ = 0;
    bool temPrimeira_ = false;
    std::uint64_t pendente_ = 0;
    unsigned n_ = 0;
    std::uint64_t total_ = 0;
};

// For plain adds, which keep no hash.
struct SemEspalhar {
    static constexpr bool kEspalha = false;
    void palavra(std::uint64_t) {}
    void parte(std::uint64_t, unsigned) {}
    void byte(unsigned char) {}
    void bytes(const char*, std::size_t) {}
};

// Copies the character at `pos` to `o` (when given) and feeds its folded form to the hash.
// Malformed bytes are copied as they are and hash as U+FFFD, which is what they read as.
template <class H>
void umCaractere(std::string_view texto, std::size_t& pos, char*& o, H& h) {
    const std::size_t inicio = pos;
    const char32_t c = utf8::next(texto, pos);
    if (o) {
        std::memcpy(o, texto.data() + inicio, pos - inicio);
        o += pos - inicio;
    }
    if constexpr (H::kEspalha) {
        char dobrado[4];
        h.bytes(dobrado, utf8::encode(casefold::fold(c), dobrado));
    }
}

// Packs the line into `destino` (room for kPiorCaso bytes each) and returns its packed size,
// feeding the packed form with letters folded to the hash as it goes, so a line is read once.
// Fixed-width records are long runs of text and of padding: both are crossed eight bytes at a
// time, text sixteen at a time where the processor has SSE2. A word leaves that path only where
// examinar() stops it or at the start of a run of spaces (two together; a lone space between words
// stays a plain space anyway).
template <class H>
std::size_t empacotar(std::string_view line, char* destino, H& h) {
    const char* const inicio = line.data();
    const char* p = inicio;
    const char* const fim = p + line.size();
    char* o = destino;
    pedirAntes(inicio, fim);
    while (p < fim) {
        for (;;) {
#if defined(__SSE2__)
            if (fim - p >= 17) {
                const Bloco16 b = examinar16(p);
                // Written whole: only the bytes before a stop are taken.
                _mm_storeu_si128(reinterpret_cast<__m128i*>(o), b.original);
                std::uint64_t d[2];
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d), b.dobrada);
                if (b.parar == 0) {
                    h.palavra(d[0]);
                    h.palavra(d[1]);
                    o += 16;
                    p += 16;
                    continue;
                }
                const unsigned limpos = static_cast<unsigned>(std::countr_zero(b.parar));
                if (limpos >= 8) {
                    h.palavra(d[0]);
                    h.parte(d[1], limpos - 8);
                } else {
                    h.parte(d[0], limpos);
                }
                o += limpos;
                p += limpos;
                break;
            }
#endif
            const std::size_t resta = static_cast<std::size_t>(fim - p);
            std::uint64_t w;
            std::uint64_t parar;
            std::uint64_t dobrada;
            if (resta >= 9) {
                w = lerPalavra(p);
                const Palavra palavra = examinar(w);
                const std::uint64_t espacos = bytesZero(w ^ kOitoEspacos);
                const std::uint64_t seguinte = static_cast<std::uint64_t>(p[8] == ' ') << 63;
                parar = palavra.parar | (espacos & ((espacos >> 8) | seguinte));
                dobrada = palavra.dobrada;
                // Written whole: only the bytes before a stop are taken.
                std::memcpy(o, &w, 8);
                if (parar == 0) {
                    h.palavra(dobrada);
                    o += 8;
                    p += 8;
                    continue;
                }
            } else {
                if (resta == 0)
                    break;
                w = 0;
                std::memcpy(&w, p, resta);
                const Palavra palavra = examinar(w);
                const std::uint64_t espacos = bytesZero(w ^ kOitoEspacos);
                const std::uint64_t alem = resta == 8 ? 0 : 0x80ull << (8 * resta);
                parar = palavra.parar | (espacos & (espacos >> 8)) | alem;
                dobrada = palavra.dobrada;
                // The room left may be under eight bytes here.
                const unsigned limpos = parar == 0 ? 8 : static_cast<unsigned>(std::countr_zero(parar)) / 8;
                std::memcpy(o, &w, limpos);
                if (parar == 0)
                    h.palavra(dobrada);
                else
                    h.parte(dobrada, limpos);
                o += limpos;
                p += limpos;
                break;
            }
            const unsigned limpos = static_cast<unsigned>(std::countr_zero(parar)) / 8;
            h.parte(dobrada, limpos);
            o += limpos;
            p += limpos;
            break;
        }
        if (p == fim)
            break;
        const auto c = static_cast<unsigned char>(*p);
        if (c == ' ') {
            const char* q = p + 1;
            while (fim - q >= 8 && lerPalavra(q) == kOitoEspacos)
                q += 8;
            while (q < fim && *q == ' ')
                ++q;
            std::size_t n = static_cast<std::size_t>(q - p);
            p = q;
            while (n >= kMenorSequencia) {
                const std::size_t parte = n > kMaiorSequencia ? kMaiorSequencia : n;
                *o++ = static_cast<char>(kEspacos);
                *o++ = static_cast<char>(parte);
                h.byte(kEspacos);
                h.byte(static_cast<unsigned char>(parte));
                n -= parte;
            }
            for (; n > 0; --n) {
                *o++ = ' ';
                h.byte(' ');
            }
        } else if (c == kEspacos) {
            std::memcpy(o, kSubstituto, 3);
            o += 3;
            h.bytes(kSubstituto, 3);
            ++p;
        } else {
            std::size_t pos = static_cast<std::size_t>(p - inicio);
            umCaractere(line, pos, o, h);
            p = inicio + pos;
        }
    }
    return static_cast<std::size_t>(o - destino);
}

// The hash empacotar() gives, from the packed form.
std::uint64_t espalharEmpacotada(std::string_view packed) {
    Espalhador h;
    char* semCopia = nullptr;
    std::size_t i = 0;
    while (i < packed.size()) {
        while (packed.size() - i >= 8) {
            const Palavra palavra = examinar(lerPalavra(packed.data() + i));
            if (palavra.parar == 0) {
                h.palavra(palavra.dobrada);
                i += 8;
                continue;
            }
            const unsigned limpos = static_cast<unsigned>(std::countr_zero(palavra.parar)) / 8;
            h.parte(palavra.dobrada, limpos);
            i += limpos;
            break;
        }
        if (i == packed.size())
            break;
        if (static_cast<unsigned char>(packed[i]) == kEspacos) {
            h.byte(kEspacos);
            h.byte(static_cast<unsigned char>(packed[i + 1]));
            i += 2;
        } else {
            umCaractere(packed, i, semCopia, h);
        }
    }
    return h.fim();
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
        return casefold::fold(utf8::next(texto_, pos_));
    }

private:
    std::string_view texto_;
    std::size_t pos_ = 0;
    std::size_t espacos_ = 0;
};

} // namespace

CargaLinhas::CargaLinhas() = default;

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

std::size_t CargaLinhas::procurar(std::string_view packed, std::uint32_t hash) const {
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
    const auto h = static_cast<std::uint32_t>(espalharEmpacotada(linhas_[index]));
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

char* CargaLinhas::livre(std::size_t tamanho) {
    if (tamanho == 0)
        return nullptr;
    if (blocos_.empty() || tamanhoDoUltimo_ - usadoNoUltimo_ < tamanho) {
        // A line longer than a block gets a block of its own size.
        const std::size_t novo = tamanho > kTamanhoBloco ? tamanho : kTamanhoBloco;
        // Not zeroed: every byte is written before it is read.
        blocos_.push_back(std::unique_ptr<char[]>(new char[novo]));
        tamanhoDoUltimo_ = novo;
        usadoNoUltimo_ = 0;
    }
    return blocos_.back().get() + usadoNoUltimo_;
}

void CargaLinhas::tomar(std::size_t tamanho) {
    if (tamanho == 0) {
        linhas_.emplace_back();
        return;
    }
    linhas_.emplace_back(blocos_.back().get() + usadoNoUltimo_, tamanho);
    usadoNoUltimo_ += tamanho;
}

void CargaLinhas::Add(std::string_view line) {
    SemEspalhar nada;
    tomar(empacotar(line, livre(kPiorCaso * line.size()), nada));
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
    // Packed straight into the free room and looked up before that room is taken: most
    // candidates of a once-only file are already there.
    Espalhador espalhador;
    char* const destino = livre(kPiorCaso * line.size());
    const std::size_t tamanho = empacotar(line, destino, espalhador);
    const auto h = static_cast<std::uint32_t>(espalhador.fim());
    Slot& slot = slots_[procurar(std::string_view(destino, tamanho), h)];
    if (slot.linha != 0)
        return false;
    tomar(tamanho);
    slot = {h, static_cast<std::uint32_t>(linhas_.size())};
    ++ocupados_;
    indexed_ = linhas_.size();
    return true;
}

void CargaLinhas::AddAll(const CargaLinhas& other) {
    for (const std::string_view packed : other.linhas_) {
        char* destino = livre(packed.size());
        if (!packed.empty())
            std::memcpy(destino, packed.data(), packed.size());
        tomar(packed.size());
    }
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
