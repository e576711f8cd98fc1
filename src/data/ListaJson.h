#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <string>

namespace mvf {

// An answer's top-level list, read one element at a time. Building the whole answer as one
// tree cost more than storing it (50,000 products); here only the element at hand exists.
// The text is checked whole before any element is handed over, so a malformed answer stores
// nothing, as when it was read at once.
class ListaJson {
public:
    // Raises JsonErro as json_leitura::analisar does for malformed text, and when the answer
    // is not a list. The text is read again by percorrer(): it must outlive this object.
    explicit ListaJson(const std::string& corpo);
    explicit ListaJson(std::string&&) = delete;

    std::size_t size() const { return tamanho_; }
    bool empty() const { return tamanho_ == 0; }

    // Hands each element, in order, to `elemento` with its position (from 0). An exception
    // from `elemento` ends the walk.
    void percorrer(const std::function<void(const nlohmann::json&, std::size_t)>& elemento) const;

private:
    const std::string& corpo_;
    std::size_t tamanho_ = 0;
};

} // namespace mvf
