#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <vector>

namespace mvf::labels {

// One XML element of a template, as read: its tag, its attributes in file order and its child
// elements. Everything the program does not understand stays in this tree untouched, so saving
// writes it back as it came.
class Fr3No {
public:
    explicit Fr3No(QString tag = {}) : tag_(std::move(tag)) {}
    Fr3No(const Fr3No& outro);
    Fr3No& operator=(const Fr3No& outro);
    Fr3No(Fr3No&&) = default;
    Fr3No& operator=(Fr3No&&) = default;

    const QString& tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // Attributes are matched without regard to case, as the engine does.
    bool tem(const QString& nome) const;
    QString atributo(const QString& nome, const QString& padrao = {}) const;
    // Replaces the value in place (keeping the attribute's position) or appends it.
    void definir(const QString& nome, const QString& valor);
    void remover(const QString& nome);
    const QList<QPair<QString, QString>>& atributos() const { return atributos_; }
    void adicionarAtributo(const QString& nome, const QString& valor) { atributos_.append({nome, valor}); }

    // Character data found inside the element (rare; kept for the round trip).
    const QString& texto() const { return texto_; }
    void setTexto(const QString& texto) { texto_ = texto; }

    const std::vector<std::unique_ptr<Fr3No>>& filhos() const { return filhos_; }
    Fr3No& adicionarFilho(std::unique_ptr<Fr3No> filho);
    Fr3No& adicionarFilho(const QString& tag) { return adicionarFilho(std::make_unique<Fr3No>(tag)); }
    // Inserts at `posicao` (clamped to the end).
    Fr3No& inserirFilho(std::size_t posicao, std::unique_ptr<Fr3No> filho);
    // Takes the child out of the tree and hands it over; null when it is not a child.
    std::unique_ptr<Fr3No> retirarFilho(const Fr3No* filho);
    // The first child with this tag, or null.
    Fr3No* filho(const QString& tag) const;

private:
    QString tag_;
    QList<QPair<QString, QString>> atributos_;
    QString texto_;
    std::vector<std::unique_ptr<Fr3No>> filhos_;
};

} // namespace mvf::labels
