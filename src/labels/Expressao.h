#pragma once

#include "labels/CamposEtiqueta.h"
#include "labels/FormatoExibicao.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace mvf::labels {

// One expression the program can evaluate: a field of the label link, or a literal.
struct Expressao {
    QString texto; // as written, for the warning and the fallback print
    std::optional<CampoEtiqueta> campo;
    std::optional<QString> literal;
    bool avaliavel() const { return campo.has_value() || literal.has_value(); }
};

// `_frxEtiqueta."FIELD"`, `<_frxEtiqueta."FIELD">`, `_frxEtiqueta.FIELD` (link and field
// names without regard to case), a quoted literal ('text') or a number. Anything else
// (functions, arithmetic, other data sets, unknown fields) is not evaluable.
Expressao analisarExpressao(const QString& texto);

// A memo text split into literal text and expressions between the delimiters ("[" and "]"
// unless the memo says otherwise). Brackets nest; quoted text inside an expression may hold
// brackets. An opening delimiter without its closing one is literal text.
struct TextoComExpressoes {
    struct Parte {
        QString literal; // when not an expression
        std::optional<Expressao> expressao;
    };
    std::vector<Parte> partes;
    bool temExpressoes() const;
};

TextoComExpressoes analisarTexto(const QString& texto, const QString& abre = QStringLiteral("["),
                                 const QString& fecha = QStringLiteral("]"));

// The value of an evaluable expression for a row (null row: no data, every field null).
QVariant valorDaExpressao(const Expressao& expressao, const LinhaEtiqueta* linha);

// The text to print. The i-th expression takes formatos[i] (or the last one; none: raw). An
// expression that cannot be evaluated prints as written, within its delimiters, and its text
// goes to `naoAvaliadas`.
QString avaliarTexto(const TextoComExpressoes& texto, const LinhaEtiqueta* linha,
                     const std::vector<FormatoExibicao>& formatos, QStringList* naoAvaliadas,
                     const QString& abre = QStringLiteral("["), const QString& fecha = QStringLiteral("]"));

} // namespace mvf::labels
