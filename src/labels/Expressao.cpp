/*
 * Parses memo text into literal runs and delimited expressions, works out which expressions it can
 * evaluate, and prints them for one label row. analisarTexto splits the text and hands each
 * delimited piece to analisarExpressao, which yields a literal, a field of the label link, or
 * neither. avaliarTexto then walks the parts in order, pairs the i-th expression with a display
 * format, and prints each value through valorDaExpressao and formatarValor. An expression that
 * cannot be evaluated keeps its written text.
 */
#include "labels/Expressao.h"

#include "labels/Fr3Valores.h"

namespace mvf::labels {

namespace {

// Strips one pair of surrounding double quotes, so `_frxEtiqueta."FIELD"` and `_frxEtiqueta.FIELD`
// reach campoDoNome with the same name; a lone `"` is left in place.
QString semAspas(const QString& t) {
    if (t.size() >= 2 && t.front() == QLatin1Char('"') && t.back() == QLatin1Char('"'))
        return t.mid(1, t.size() - 2);
    return t;
}

} // namespace

Expressao analisarExpressao(const QString& texto) {
    Expressao e;
    e.texto = texto;
    QString t = texto.trimmed();
    // The `<...>` wrapper goes before any other check, so `<'abc'>` and `<_frxEtiqueta."X">` parse
    // like their bare forms.
    if (t.size() >= 2 && t.front() == QLatin1Char('<') && t.back() == QLatin1Char('>'))
        t = t.mid(1, t.size() - 2).trimmed();
    if (t.size() >= 2 && t.front() == QLatin1Char('\'') && t.back() == QLatin1Char('\'')) {
        const QString dentro = t.mid(1, t.size() - 2);
        // 'it''s' is one literal; a lone quote inside means an operator expression.
        QString sem = dentro;
        sem.replace(QLatin1String("''"), QString());
        if (!sem.contains(QLatin1Char('\'')))
            e.literal = QString(dentro).replace(QLatin1String("''"), QLatin1String("'"));
        // Any quoted form ends here. `'a'+'b'` has a lone quote inside, so it returns with neither
        // literal nor field and is therefore not evaluable.
        return e;
    }
    // A number text becomes a literal exactly as written, with no conversion or reformatting,
    // unless it holds a comma.
    if (fr3::numero(t) && !t.contains(QLatin1Char(','))) {
        e.literal = t;
        return e;
    }
    // The first dot splits link from field. With no dot, or a dot at position 0, the text has no
    // link and is not evaluable.
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    if (ponto <= 0)
        return e;
    const QString link = semAspas(t.left(ponto).trimmed());
    const QString campo = semAspas(t.mid(ponto + 1).trimmed());
    // Any data set other than the label link gives no field; campo then takes whatever campoDoNome
    // returns for the name.
    if (link.compare(QLatin1String(CamposEtiqueta::kNomeLink), Qt::CaseInsensitive) != 0)
        return e;
    e.campo = CamposEtiqueta::campoDoNome(campo);
    return e;
}

bool TextoComExpressoes::temExpressoes() const {
    for (const auto& p : partes)
        if (p.expressao)
            return true;
    return false;
}

// Characters outside expressions collect in `literal` and are flushed as one part before each
// expression and at the end. With an empty delimiter the whole text is one literal part.
TextoComExpressoes analisarTexto(const QString& texto, const QString& abre, const QString& fecha) {
    TextoComExpressoes r;
    if (abre.isEmpty() || fecha.isEmpty()) {
        r.partes.push_back({texto, std::nullopt});
        return r;
    }
    QString literal;
    qsizetype i = 0;
    while (i < texto.size()) {
        if (!texto.mid(i, abre.size()).startsWith(abre)) {
            literal += texto[i++];
            continue;
        }
        // Find the matching closing delimiter, counting nested openings and skipping quotes.
        int nivel = 1;
        qsizetype j = i + abre.size();
        QChar aspas;
        while (j < texto.size() && nivel > 0) {
            const QChar c = texto[j];
            // Inside quotes every character is skipped, delimiters included, until the same quote
            // character returns. An unclosed quote runs to the end, so nivel stays above zero.
            if (!aspas.isNull()) {
                if (c == aspas)
                    aspas = QChar();
                ++j;
            } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                aspas = c;
                ++j;
            } else if (texto.mid(j, fecha.size()) == fecha && abre != fecha) {
                --nivel;
                j += fecha.size();
            } else if (texto.mid(j, abre.size()) == abre) {
                if (abre == fecha) {
                    --nivel;
                } else {
                    ++nivel;
                }
                j += abre.size();
            } else {
                ++j;
            }
        }
        if (nivel > 0) { // unclosed: the rest is text
            literal += texto.mid(i);
            break;
        }
        if (!literal.isEmpty()) {
            r.partes.push_back({literal, std::nullopt});
            literal.clear();
        }
        // j stands just past the closer. For "[x]" at i = 0, j = 3, so the length is 3 - 1 - 0 - 1
        // = 1, giving "x".
        const QString dentro = texto.mid(i + abre.size(), j - fecha.size() - i - abre.size());
        r.partes.push_back({QString(), analisarExpressao(dentro)});
        i = j;
    }
    if (!literal.isEmpty())
        r.partes.push_back({literal, std::nullopt});
    return r;
}

// A literal takes precedence over a field. A field with a null row gives an invalid QVariant,
// which formatarValor prints as empty.
QVariant valorDaExpressao(const Expressao& expressao, const LinhaEtiqueta* linha) {
    if (expressao.literal)
        return *expressao.literal;
    if (expressao.campo && linha)
        return (*linha)[*expressao.campo];
    return {};
}

QString avaliarTexto(const TextoComExpressoes& texto, const LinhaEtiqueta* linha,
                     const std::vector<FormatoExibicao>& formatos, QStringList* naoAvaliadas,
                     const QString& abre, const QString& fecha) {
    QString saida;
    std::size_t indice = 0;
    for (const auto& parte : texto.partes) {
        if (!parte.expressao) {
            saida += parte.literal;
            continue;
        }
        const Expressao& e = *parte.expressao;
        // The index counts every expression, evaluable or not, so formats stay aligned with
        // expression positions. With three expressions and two formats, the third uses
        // formatos[1].
        const FormatoExibicao formato =
            formatos.empty() ? FormatoExibicao{} : formatos[std::min(indice, formatos.size() - 1)];
        ++indice;
        if (!e.avaliavel()) {
            // These delimiters should be the ones the text was parsed with, or the fallback print
            // will not match the template.
            saida += abre + e.texto + fecha;
            if (naoAvaliadas)
                naoAvaliadas->append(e.texto);
            continue;
        }
        saida += formatarValor(valorDaExpressao(e, linha), formato);
    }
    return saida;
}

} // namespace mvf::labels
