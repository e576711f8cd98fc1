/*
 * Turns a JSON print list into label rows. Each member goes through a converter that returns a
 * null QVariant for a missing or null member and throws ErroMembro for a wrong type; the row loop
 * catches that and names the row in the message. The running label total is checked after every
 * row, and the caller's vector is replaced only when the whole list is valid.
 */
#include "labels/ListaEtiquetasJson.h"

#include "labels/Fr3Valores.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace mvf::labels {

namespace {

// Thrown by the converters and caught in the row loop, which adds the 1-based row number to the
// message.
struct ErroMembro {
    QString mensagem;
};

// Accepts JSON numbers, and also text with a point or a comma, read through fr3::numero.
std::optional<double> numeroDe(const QJsonValue& v) {
    if (v.isDouble())
        return v.toDouble();
    if (v.isString())
        return fr3::numero(v.toString());
    return std::nullopt;
}

QVariant inteiroDe(const QJsonValue& v, const QString& membro) {
    if (v.isUndefined() || v.isNull())
        return {};
    const auto n = numeroDe(v);
    // Fractions and magnitudes above 9e15 are refused so the value converts to a qlonglong
    // exactly: "12,0" is accepted as 12, but "1.5" is not.
    if (!n || *n != std::floor(*n) || std::fabs(*n) > 9.0e15)
        throw ErroMembro{QStringLiteral("%1 não é um número inteiro").arg(membro)};
    return static_cast<qlonglong>(*n);
}

QVariant decimalDe(const QJsonValue& v, const QString& membro) {
    if (v.isUndefined() || v.isNull())
        return {};
    const auto n = numeroDe(v);
    if (!n)
        throw ErroMembro{QStringLiteral("%1 não é um número").arg(membro)};
    return *n;
}

QVariant textoDe(const QJsonValue& v, const QString& membro) {
    if (v.isUndefined() || v.isNull())
        return {};
    if (v.isString())
        return v.toString();
    // Numbers become text, so a code given as a JSON number still reads: 7891234 gives "7891234"
    // rather than exponent notation. Non-integers keep 15 significant digits.
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d == std::floor(d) && std::fabs(d) < 9.0e15)
            return QString::number(static_cast<qlonglong>(d));
        return QString::number(d, 'g', 15);
    }
    // Booleans, arrays and objects end here.
    throw ErroMembro{QStringLiteral("%1 não é um texto").arg(membro)};
}

} // namespace

bool lerListaEtiquetasJson(const QByteArray& json, std::vector<ItemListaEtiqueta>& itens, QString& erro) {
    erro.clear();
    QJsonParseError falha{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &falha);
    if (falha.error != QJsonParseError::NoError) {
        erro = QStringLiteral("A lista de etiquetas não é um JSON válido (posição %1): %2")
                   .arg(falha.offset)
                   .arg(falha.errorString());
        return false;
    }
    if (!doc.isArray()) {
        erro = QStringLiteral("A lista de etiquetas deve ser um array de itens.");
        return false;
    }
    std::vector<ItemListaEtiqueta> lidos;
    long long total = 0;
    const QJsonArray lista = doc.array();
    for (qsizetype i = 0; i < lista.size(); ++i) {
        if (!lista[i].isObject()) {
            erro = QStringLiteral("Item %1 da lista de etiquetas não é um objeto.").arg(i + 1);
            return false;
        }
        const QJsonObject o = lista[i].toObject();
        ItemListaEtiqueta item;
        try {
            LinhaEtiqueta& l = item.produto;
            l[CampoEtiqueta::ID] = inteiroDe(o.value(QLatin1String("ID")), QStringLiteral("ID"));
            for (CampoEtiqueta c :
                 {CampoEtiqueta::BARRA, CampoEtiqueta::CODFABRICANTE, CampoEtiqueta::DESCRICAO,
                  CampoEtiqueta::UNIDADE, CampoEtiqueta::CODORIGINAL}) {
                const QString nome = CamposEtiqueta::nomesCampos()[static_cast<int>(c)];
                l[c] = textoDe(o.value(nome), nome);
            }
            l[CampoEtiqueta::VALOR] = decimalDe(o.value(QLatin1String("VALOR")), QStringLiteral("VALOR"));
            l[CampoEtiqueta::VALOR_PROMOCAO] =
                decimalDe(o.value(QLatin1String("VALOR_PROMOCAO")), QStringLiteral("VALOR_PROMOCAO"));
            // IDTEMP is the 1-based position in the array, not a value taken from the JSON.
            l[CampoEtiqueta::IDTEMP] = static_cast<qlonglong>(i + 1);
            const QVariant quantidade =
                inteiroDe(o.value(QLatin1String("QUANTIDADE")), QStringLiteral("QUANTIDADE"));
            item.quantidade = quantidade.isNull() ? 0 : quantidade.toLongLong();
        } catch (const ErroMembro& e) {
            erro = QStringLiteral("Item %1 da lista de etiquetas: %2.").arg(i + 1).arg(e.mensagem);
            return false;
        }
        // A negative quantity adds nothing to the total but stays on the item.
        if (item.quantidade > 0)
            total += item.quantidade;
        // The check runs after every row, so the list fails at the row where the running total
        // passes the limit: two rows of 600000 fail at row 2.
        if (total > kMaximoEtiquetasLista) {
            erro = QStringLiteral("A lista pede mais de %1 etiquetas.").arg(kMaximoEtiquetasLista);
            return false;
        }
        lidos.push_back(std::move(item));
    }
    // The vector is assigned only here, so on any failure the caller's vector keeps its previous
    // contents.
    itens = std::move(lidos);
    return true;
}

} // namespace mvf::labels
