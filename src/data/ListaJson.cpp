/*
 * Parses a JSON list answer into a compact tape and rebuilds its elements later one at a time, so
 * only one element exists as a nlohmann::json at once. The constructor runs the library's SAX
 * parser with Gravador, which stores each value and bracket below the top-level list as an Evento,
 * copies texts into one shared buffer and counts the elements. percorrer replays the tape through
 * Montador, which rebuilds each element and calls the given function with the element and its
 * position. A malformed answer, or one that is not a list, raises JsonErro from the constructor.
 */
#include "data/ListaJson.h"

#include "data/JsonLeitura.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace mvf {

namespace {

using json = nlohmann::json;

enum class Tipo : std::uint8_t {
    Nulo,
    Booleano,
    Inteiro,
    SemSinal,
    Real,
    Texto,
    Chave,
    AbreObjeto,
    FechaObjeto,
    AbreLista,
    FechaLista
};

// One value or bracket of the list's elements; texts point into the record's own buffer.
struct Evento {
    // Selects the union member that holds the value; brackets use none.
    Tipo tipo;
    union {
        bool booleano;
        std::int64_t inteiro;
        std::uint64_t semSinal;
        double real;
        struct {
            std::uint32_t inicio;
            std::uint32_t tamanho;
        } texto;
    };
};

} // namespace

// The tape of one parsed answer: text events hold an offset and a length into textos and mean
// nothing without this buffer.
struct ListaJson::Fita {
    std::vector<Evento> eventos;
    std::string textos;
};

namespace {

// Records the values of the list's elements as the parser reads them; the top-level brackets
// are not recorded, the elements are counted.
class Gravador {
public:
    Gravador(std::vector<Evento>& eventos, std::string& textos) : eventos_(eventos), textos_(textos) {}

    bool null() { return gravar({Tipo::Nulo, {}}); }
    bool boolean(bool v) {
        Evento e{Tipo::Booleano, {}};
        e.booleano = v;
        return gravar(e);
    }
    bool number_integer(std::int64_t v) {
        Evento e{Tipo::Inteiro, {}};
        e.inteiro = v;
        return gravar(e);
    }
    bool number_unsigned(std::uint64_t v) {
        Evento e{Tipo::SemSinal, {}};
        e.semSinal = v;
        return gravar(e);
    }
    bool number_float(double v, const std::string&) {
        Evento e{Tipo::Real, {}};
        e.real = v;
        return gravar(e);
    }
    bool string(std::string& v) { return gravarTexto(Tipo::Texto, v); }
    bool binary(json::binary_t&) { return false; } // never produced by JSON text
    bool key(std::string& v) { return gravarTexto(Tipo::Chave, v); }
    bool start_object(std::size_t) { return abrir(Tipo::AbreObjeto); }
    bool end_object() { return fechar(Tipo::FechaObjeto); }
    bool start_array(std::size_t) { return abrir(Tipo::AbreLista); }
    bool end_array() { return fechar(Tipo::FechaLista); }
    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

    bool lista() const { return lista_; }
    std::size_t elementos() const { return elementos_; }

private:
    // nivel_ is 1 directly inside the top-level list, so each value recorded there is one element,
    // and a nested container counts once, through its opening bracket.
    bool gravar(const Evento& e) {
        if (nivel_ == 0)
            return true; // a text that is not a list; only its validity matters now
        if (nivel_ == 1)
            ++elementos_;
        eventos_.push_back(e);
        return true;
    }
    bool gravarTexto(Tipo tipo, const std::string& v) {
        // Offsets are 32-bit, so the shared text may not grow past 4 GiB.
        if (textos_.size() + v.size() > std::numeric_limits<std::uint32_t>::max())
            throw JsonErro("Resposta do servidor grande demais");
        Evento e{tipo, {}};
        e.texto.inicio = static_cast<std::uint32_t>(textos_.size());
        e.texto.tamanho = static_cast<std::uint32_t>(v.size());
        textos_ += v;
        // Keys are recorded but never counted as elements.
        if (tipo == Tipo::Chave) {
            if (nivel_ > 0)
                eventos_.push_back(e);
            return true;
        }
        return gravar(e);
    }
    bool abrir(Tipo tipo) {
        // The first bracket belongs to the top-level value: it decides whether the answer is a
        // list and is not recorded.
        if (nivel_ == 0)
            lista_ = tipo == Tipo::AbreLista;
        else
            gravar({tipo, {}});
        ++nivel_;
        return true;
    }
    bool fechar(Tipo tipo) {
        // The bracket that brings nivel_ back to 0 closes the top-level value and is not recorded.
        if (--nivel_ > 0)
            eventos_.push_back({tipo, {}});
        return true;
    }

    std::vector<Evento>& eventos_;
    std::string& textos_;
    std::size_t nivel_ = 0;
    std::size_t elementos_ = 0;
    bool lista_ = false;
};

// Builds each element as the library's own parser would and hands it over once complete.
class Montador {
public:
    explicit Montador(const std::function<void(const json&, std::size_t)>& entregar) : entregar_(entregar) {}

    template <typename V> void valor(V&& v) {
        if (abertos_.empty()) {
            // A scalar directly inside the list is a whole element and is delivered at once.
            elemento_ = json(std::forward<V>(v));
            entregarElemento();
        } else if (abertos_.back()->is_array()) {
            abertos_.back()->emplace_back(std::forward<V>(v));
        } else {
            *membro_ = json(std::forward<V>(v));
        }
    }

    // operator[] creates the member and keeps its slot for the value that follows. A repeated key
    // reuses the same slot, so its last value wins.
    void chave(std::string_view nome) { membro_ = &(*abertos_.back())[std::string(nome)]; }

    void abrir(json::value_t tipo) {
        json* novo;
        if (abertos_.empty()) {
            elemento_ = json(tipo);
            novo = &elemento_;
        } else if (abertos_.back()->is_array()) {
            abertos_.back()->emplace_back(tipo);
            novo = &abertos_.back()->back();
        } else {
            *membro_ = json(tipo);
            novo = membro_;
        }
        abertos_.push_back(novo);
    }

    void fechar() {
        abertos_.pop_back();
        // The closing bracket of the outermost container completes the element.
        if (abertos_.empty())
            entregarElemento();
    }

private:
    // Positions run 0, 1, 2, ... in list order. elemento_ is overwritten by the next element, so
    // the function must copy whatever it keeps.
    void entregarElemento() { entregar_(elemento_, posicao_++); }

    // This is a reference, so the Montador must not outlive the function it was given; that holds
    // because it is local to percorrer.
    const std::function<void(const json&, std::size_t)>& entregar_;
    json elemento_;
    // The element's containers still open, innermost last; each is the last child of the one
    // before, so none moves while it is here.
    std::vector<json*> abertos_;
    json* membro_ = nullptr;
    std::size_t posicao_ = 0;
};

} // namespace

ListaJson::ListaJson(const std::string& corpo) : fita_(std::make_unique<Fita>()) {
    // About one value per dozen bytes of a catalogue answer; most of the text is kept.
    fita_->eventos.reserve(corpo.size() / 12);
    fita_->textos.reserve(corpo.size());
    Gravador gravador(fita_->eventos, fita_->textos);
    if (!json::sax_parse(corpo, &gravador)) {
        // The DOM parse runs only to raise the message carrying the failing character's position;
        // the next line covers a text it accepts.
        json_leitura::analisar(corpo); // raises the message a malformed answer gets
        throw JsonErro("Resposta do servidor não é um JSON válido");
    }
    if (!gravador.lista())
        throw JsonErro("A resposta do servidor não é uma lista JSON");
    // For example, [1, {"a": [2, 3]}, "x"] gives 3.
    tamanho_ = gravador.elementos();
}

// These are defined here, where Fita is complete, because destroying the unique_ptr needs its full
// type.
ListaJson::~ListaJson() = default;
ListaJson::ListaJson(ListaJson&&) noexcept = default;
ListaJson& ListaJson::operator=(ListaJson&&) noexcept = default;

void ListaJson::percorrer(const std::function<void(const json&, std::size_t)>& elemento) const {
    Montador montador(elemento);
    const std::string& textos = fita_->textos;
    for (const Evento& e : fita_->eventos) {
        switch (e.tipo) {
        case Tipo::Nulo:
            montador.valor(nullptr);
            break;
        case Tipo::Booleano:
            montador.valor(e.booleano);
            break;
        case Tipo::Inteiro:
            montador.valor(e.inteiro);
            break;
        case Tipo::SemSinal:
            montador.valor(e.semSinal);
            break;
        case Tipo::Real:
            montador.valor(e.real);
            break;
        case Tipo::Texto:
            // Texts are copied out of the buffer, so the tape stays unchanged and any later call
            // can replay it.
            montador.valor(textos.substr(e.texto.inicio, e.texto.tamanho));
            break;
        case Tipo::Chave:
            montador.chave(std::string_view(textos).substr(e.texto.inicio, e.texto.tamanho));
            break;
        case Tipo::AbreObjeto:
            montador.abrir(json::value_t::object);
            break;
        case Tipo::AbreLista:
            montador.abrir(json::value_t::array);
            break;
        case Tipo::FechaObjeto:
        case Tipo::FechaLista:
            montador.fechar();
            break;
        }
    }
}

} // namespace mvf
