#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace mvf {

// An answer's top-level list, read one element at a time. Building the whole answer as one
// tree cost more than storing it (50,000 products); here the text is read once into a compact
// record of its values, and only the element at hand is built as a tree. The text is checked
// whole before any element is handed over, so a malformed answer stores nothing.
class ListaJson {
public:
    // Raises JsonErro as json_leitura::analisar does for malformed text, and when the answer
    // is not a list.
    explicit ListaJson(const std::string& corpo);
    ~ListaJson();
    ListaJson(ListaJson&&) noexcept;
    ListaJson& operator=(ListaJson&&) noexcept;

    std::size_t size() const { return tamanho_; }
    bool empty() const { return tamanho_ == 0; }

    // Hands each element, in order, to `elemento` with its position (from 0). An exception
    // from `elemento` ends the walk.
    void percorrer(const std::function<void(const nlohmann::json&, std::size_t)>& elemento) const;

private:
    struct Fita;
    std::unique_ptr<Fita> fita_;
    std::size_t tamanho_ = 0;
};

} // namespace mvf
