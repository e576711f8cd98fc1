#include "data/ListaJson.h"

#include "data/JsonLeitura.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace mvf {

namespace {

using json = nlohmann::json;

// Checks the text and counts the list's elements without keeping any of them.
class Contador {
public:
    bool null() { return valor(); }
    bool boolean(bool) { return valor(); }
    bool number_integer(std::int64_t) { return valor(); }
    bool number_unsigned(std::uint64_t) { return valor(); }
    bool number_float(double, const std::string&) { return valor(); }
    bool string(std::string&) { return valor(); }
    bool binary(json::binary_t&) { return valor(); }
    bool start_object(std::size_t) { return abrir(false); }
    bool key(std::string&) { return true; }
    bool end_object() { return fechar(); }
    bool start_array(std::size_t) { return abrir(true); }
    bool end_array() { return fechar(); }
    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

    bool lista() const { return lista_; }
    std::size_t elementos() const { return elementos_; }

private:
    bool valor() {
        if (nivel_ == 1)
            ++elementos_;
        return true;
    }
    bool abrir(bool ehLista) {
        if (nivel_ == 0)
            lista_ = ehLista;
        valor();
        ++nivel_;
        return true;
    }
    bool fechar() {
        --nivel_;
        return true;
    }

    std::size_t nivel_ = 0;
    std::size_t elementos_ = 0;
    bool lista_ = false;
};

// Builds each element of the list as the library's own parser would and hands it over once
// it is complete.
class Montador {
public:
    explicit Montador(const std::function<void(const json&, std::size_t)>& entregar) : entregar_(entregar) {}

    bool null() { return valor(nullptr); }
    bool boolean(bool v) { return valor(v); }
    bool number_integer(std::int64_t v) { return valor(v); }
    bool number_unsigned(std::uint64_t v) { return valor(v); }
    bool number_float(double v, const std::string&) { return valor(v); }
    bool string(std::string& v) { return valor(v); }
    bool binary(json::binary_t& v) { return valor(json::binary(v)); }
    bool start_object(std::size_t) { return abrir(json::value_t::object); }
    bool key(std::string& nome) {
        membro_ = &(*abertos_.back())[nome];
        return true;
    }
    bool end_object() { return fechar(); }
    bool start_array(std::size_t) {
        if (!dentroDaLista_) {
            dentroDaLista_ = true;
            return true;
        }
        return abrir(json::value_t::array);
    }
    bool end_array() { return abertos_.empty() || fechar(); }
    bool parse_error(std::size_t, const std::string&, const json::exception& e) {
        // The text was checked whole beforehand; this cannot happen.
        throw JsonErro(std::string("Resposta do servidor não é um JSON válido (") + e.what() + ")");
    }

private:
    template <typename V> bool valor(V&& v) {
        if (abertos_.empty()) {
            elemento_ = json(std::forward<V>(v));
            entregarElemento();
        } else if (abertos_.back()->is_array()) {
            abertos_.back()->emplace_back(std::forward<V>(v));
        } else {
            *membro_ = json(std::forward<V>(v));
        }
        return true;
    }

    bool abrir(json::value_t tipo) {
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
        return true;
    }

    bool fechar() {
        abertos_.pop_back();
        if (abertos_.empty())
            entregarElemento();
        return true;
    }

    void entregarElemento() { entregar_(elemento_, posicao_++); }

    const std::function<void(const json&, std::size_t)>& entregar_;
    json elemento_;
    // The element's containers still open, innermost last; each is the last child of the one
    // before, so none moves while it is here.
    std::vector<json*> abertos_;
    json* membro_ = nullptr;
    bool dentroDaLista_ = false;
    std::size_t posicao_ = 0;
};

} // namespace

ListaJson::ListaJson(const std::string& corpo) : corpo_(corpo) {
    Contador contador;
    if (!json::sax_parse(corpo, &contador)) {
        json_leitura::analisar(corpo); // raises the message a malformed answer gets
        throw JsonErro("Resposta do servidor não é um JSON válido");
    }
    if (!contador.lista())
        throw JsonErro("A resposta do servidor não é uma lista JSON");
    tamanho_ = contador.elementos();
}

void ListaJson::percorrer(const std::function<void(const json&, std::size_t)>& elemento) const {
    if (tamanho_ == 0)
        return;
    Montador montador(elemento);
    json::sax_parse(corpo_, &montador);
}

} // namespace mvf
