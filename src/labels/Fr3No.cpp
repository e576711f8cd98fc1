/*
 * Keeps one element of a template tree in memory. Attribute lookups ignore case and act on the
 * first match, edits keep attribute order, and children are owned through unique pointers, so the
 * tree deep-copies and hands out subtrees by moving ownership.
 */
#include "labels/Fr3No.h"

#include <algorithm>

namespace mvf::labels {

// Deep copy: each child is cloned recursively, so the copy shares no node with outro.
Fr3No::Fr3No(const Fr3No& outro) : tag_(outro.tag_), atributos_(outro.atributos_), texto_(outro.texto_) {
    filhos_.reserve(outro.filhos_.size());
    for (const auto& f : outro.filhos_)
        filhos_.push_back(std::make_unique<Fr3No>(*f));
}

Fr3No& Fr3No::operator=(const Fr3No& outro) {
    if (this != &outro) {
        // The copy is made before anything is changed, so a copy that throws leaves this node as
        // it was.
        Fr3No copia(outro);
        *this = std::move(copia);
    }
    return *this;
}

bool Fr3No::tem(const QString& nome) const {
    return std::any_of(atributos_.begin(), atributos_.end(),
                       [&](const auto& a) { return a.first.compare(nome, Qt::CaseInsensitive) == 0; });
}

QString Fr3No::atributo(const QString& nome, const QString& padrao) const {
    for (const auto& a : atributos_)
        if (a.first.compare(nome, Qt::CaseInsensitive) == 0)
            return a.second;
    return padrao;
}

void Fr3No::definir(const QString& nome, const QString& valor) {
    // Only the first attribute that matches without regard to case is overwritten; its name keeps
    // its original spelling.
    for (auto& a : atributos_)
        if (a.first.compare(nome, Qt::CaseInsensitive) == 0) {
            a.second = valor;
            return;
        }
    atributos_.append({nome, valor});
}

void Fr3No::remover(const QString& nome) {
    // Unlike definir, this drops every attribute that matches, duplicates included.
    atributos_.removeIf([&](const auto& a) { return a.first.compare(nome, Qt::CaseInsensitive) == 0; });
}

Fr3No& Fr3No::adicionarFilho(std::unique_ptr<Fr3No> filho) {
    filhos_.push_back(std::move(filho));
    return *filhos_.back();
}

Fr3No& Fr3No::inserirFilho(std::size_t posicao, std::unique_ptr<Fr3No> filho) {
    // A position past the end appends: 9 among 3 children becomes 3.
    posicao = std::min(posicao, filhos_.size());
    auto it = filhos_.insert(filhos_.begin() + static_cast<std::ptrdiff_t>(posicao), std::move(filho));
    return **it;
}

std::unique_ptr<Fr3No> Fr3No::retirarFilho(const Fr3No* filho) {
    // Matched by address, so only this node's own children are found, never deeper descendants.
    auto it = std::find_if(filhos_.begin(), filhos_.end(), [&](const auto& f) { return f.get() == filho; });
    if (it == filhos_.end())
        return nullptr;
    auto retirado = std::move(*it);
    filhos_.erase(it);
    return retirado;
}

Fr3No* Fr3No::filho(const QString& tag) const {
    for (const auto& f : filhos_)
        if (f->tag_.compare(tag, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

} // namespace mvf::labels
