/*
 * Turns field values into printed text under a memo's display format. formatarValor dispatches on
 * the format's kind: numeric formats go through acharDiretivaFormato and formatarNumero, dates
 * through comoDataHora and formatarData, and Booleans pick one of two comma-separated texts. Every
 * case that does not fit falls back to textoBruto. Number text uses the separators from
 * Locale::current(), which is read on each call.
 */
#include "labels/FormatoExibicao.h"

#include "core/Locale.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <optional>

namespace mvf::labels {

namespace {

// The currency symbol is fixed here rather than taken from the locale.
const QString kSimboloMoeda = QStringLiteral("R$");

// Only numeric and Bool variants count as numbers; a string holding digits does not, so a text
// value under %d prints raw. NaN and infinity are refused too.
std::optional<double> comoNumero(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool: {
        const double d = v.toDouble();
        if (std::isfinite(d))
            return d;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Replaces every dot, so it is applied only to QString::number output, where the single dot is the
// decimal point.
QString comSeparadorDecimal(QString texto) {
    const char decimal = Locale::current().decimalSeparator;
    texto.replace(QLatin1Char('.'), QLatin1Char(decimal));
    return texto;
}

// Example: "1234567" with '.' has n = 7, so separators go before i = 1 and i = 4, giving
// "1.234.567". A zero separator means no grouping.
QString agrupar(const QString& inteiros) {
    const char milhar = Locale::current().thousandSeparator;
    if (milhar == 0)
        return inteiros;
    QString saida;
    const qsizetype n = inteiros.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            saida += QLatin1Char(milhar);
        saida += inteiros[i];
    }
    return saida;
}

// Digits of |v| with `casas` decimals; the thousands grouped when asked.
QString fixo(double v, int casas, bool agrupado) {
    // Works on the absolute value, so callers add the sign only when negativoVisivel allows it.
    QString t = QString::number(std::fabs(v), 'f', casas);
    QString inteiros = t, decimais;
    if (const qsizetype ponto = t.indexOf(QLatin1Char('.')); ponto >= 0) {
        inteiros = t.left(ponto);
        decimais = t.mid(ponto + 1);
    }
    if (agrupado)
        inteiros = agrupar(inteiros);
    QString saida = inteiros;
    if (!decimais.isEmpty())
        saida += QLatin1Char(Locale::current().decimalSeparator) + decimais;
    return saida;
}

// True when the rounded text still shows a non-zero amount, so a minus sign belongs to it.
bool negativoVisivel(double v, int casas) {
    // Example: -0.004 at 2 decimals becomes "0.00", which has no digit from 1 to 9, so no minus is
    // printed.
    if (v >= 0)
        return false;
    const QString t = QString::number(-v, 'f', casas);
    return std::any_of(t.begin(), t.end(),
                       [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
}

// A precision outside 1..15 becomes 15. 1.5e+20 prints as "1,5E20" under a comma decimal
// separator.
QString geral(double v, int precisao) {
    if (precisao <= 0 || precisao > 15)
        precisao = 15;
    QString t = QString::number(v, 'g', precisao);
    t.replace(QLatin1String("e+"), QLatin1String("E"));
    t.replace(QLatin1String("e-"), QLatin1String("E-"));
    return comSeparadorDecimal(t);
}

// Example: 1234.5 at precision 5 gives "1.2345e+03". The sign '+' is kept and the exponent is
// padded to "003", so the result is "1,2345E+003" with a comma separator.
QString cientifico(double v, int precisao) {
    if (precisao <= 0 || precisao > 18)
        precisao = 15;
    QString t = QString::number(v, 'e', precisao - 1); // 1.23450e+03
    const qsizetype e = t.indexOf(QLatin1Char('e'));
    QString mantissa = t.left(e);
    QString expoente = t.mid(e + 1);
    const QChar sinal = expoente[0];
    expoente = expoente.mid(1).rightJustified(3, QLatin1Char('0'));
    return comSeparadorDecimal(mantissa) + QLatin1Char('E') + sinal + expoente;
}

// A largura or precisao of -1 means the directive has no width or precision.
struct DiretivaFormato {
    qsizetype inicio = 0, fim = 0; // [inicio, fim) in the format text
    bool esquerda = false;
    int largura = -1;
    int precisao = -1;
    QChar tipo;
};

// "%%" is skipped as an escaped percent sign, and the first other % starts the directive. A
// directive cut off at the end of the text gives nothing, so the raw value prints.
std::optional<DiretivaFormato> acharDiretivaFormato(const QString& f) {
    for (qsizetype i = 0; i < f.size(); ++i) {
        if (f[i] != QLatin1Char('%'))
            continue;
        if (i + 1 < f.size() && f[i + 1] == QLatin1Char('%')) {
            ++i;
            continue;
        }
        DiretivaFormato e;
        e.inicio = i;
        qsizetype j = i + 1;
        // Returns -1 when there are no digits. The value stops growing once it passes 999, and the
        // remaining digits are skipped, so a long run cannot overflow an int.
        auto lerInteiro = [&]() {
            int n = -1;
            while (j < f.size() && f[j].isDigit() && n < 1000)
                n = (n < 0 ? 0 : n * 10) + f[j++].digitValue();
            while (j < f.size() && f[j].isDigit())
                ++j;
            return n;
        };
        // "%0:2.2m": an argument index is allowed and ignored (there is one value).
        const qsizetype salvo = j;
        lerInteiro();
        if (j < f.size() && f[j] == QLatin1Char(':'))
            ++j;
        else
            j = salvo;
        if (j < f.size() && f[j] == QLatin1Char('-')) {
            e.esquerda = true;
            ++j;
        }
        e.largura = lerInteiro();
        if (j < f.size() && f[j] == QLatin1Char('.')) {
            ++j;
            e.precisao = lerInteiro();
        }
        if (j >= f.size())
            return std::nullopt;
        // The type is lowercased, so %D and %d act alike.
        e.tipo = f[j].toLower();
        e.fim = j + 1;
        return e;
    }
    return std::nullopt;
}

std::optional<QString> formatarNumero(const QVariant& valor, const QString& formato) {
    const auto e = acharDiretivaFormato(formato);
    if (!e)
        return std::nullopt;
    QString corpo;
    const char tipo = e->tipo.toLatin1();
    if (tipo == 's') {
        corpo = textoBruto(valor);
    } else {
        const auto numero = comoNumero(valor);
        if (!numero)
            return std::nullopt;
        const double v = *numero;
        switch (tipo) {
        case 'd':
        case 'u':
        case 'x': {
            // A value that is not whole, or whose magnitude exceeds about 9.2e18, is refused
            // before the cast; "%d" on 2.5 prints the raw value.
            if (v != std::floor(v) || std::fabs(v) > 9.2e18)
                return std::nullopt;
            const long long inteiro = static_cast<long long>(v);
            if (tipo == 'u' && inteiro < 0)
                return std::nullopt;
            corpo =
                tipo == 'x' ? QString::number(inteiro, 16).toUpper() : QString::number(std::llabs(inteiro));
            // Precision pads with zeros after the sign is removed: "%.5d" on -42 gives "-00042".
            if (e->precisao > 0)
                corpo = corpo.rightJustified(e->precisao, QLatin1Char('0'));
            if (inteiro < 0 && tipo != 'x')
                corpo.prepend(QLatin1Char('-'));
            break;
        }
        case 'f':
        case 'n': {
            // Decimals default to 2 and are capped at 18.
            const int casas = e->precisao >= 0 ? std::min(e->precisao, 18) : 2;
            corpo = fixo(v, casas, tipo == 'n');
            if (negativoVisivel(v, casas))
                corpo.prepend(QLatin1Char('-'));
            break;
        }
        case 'm': {
            const int casas = e->precisao >= 0 ? std::min(e->precisao, 18) : 2;
            // %m always groups thousands. Under '.' and ',' separators, 1234.5 gives "R$
            // 1.234,50", and a minus goes before the symbol: "-R$ 5,00".
            corpo = kSimboloMoeda + QLatin1Char(' ') + fixo(v, casas, true);
            if (negativoVisivel(v, casas))
                corpo.prepend(QLatin1Char('-'));
            break;
        }
        case 'g':
            corpo = geral(v, e->precisao);
            break;
        case 'e':
            corpo = cientifico(v, e->precisao);
            break;
        default:
            return std::nullopt;
        }
    }
    // Width pads with spaces, on the right when the '-' flag is set, and never truncates.
    if (e->largura > corpo.size())
        corpo = e->esquerda ? corpo.leftJustified(e->largura) : corpo.rightJustified(e->largura);
    // Text around the directive has each "%%" turned into "%", so "%d%%" on 50 prints "50%".
    QString antes = formato.left(e->inicio), depois = formato.mid(e->fim);
    antes.replace(QLatin1String("%%"), QLatin1String("%"));
    depois.replace(QLatin1String("%%"), QLatin1String("%"));
    return antes + corpo + depois;
}

// A string counts as a date only in ISO 8601 form; a QDate gets midnight.
std::optional<QDateTime> comoDataHora(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QString) {
        QDateTime d = QDateTime::fromString(v.toString(), Qt::ISODate);
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

// Delphi date patterns: d dd m mm yy yyyy h hh n nn s ss; "/" and ":" are the locale's
// separators; quoted text is literal.
QString formatarData(const QDateTime& d, const QString& formato) {
    const Locale locale = Locale::current();
    QString saida;
    bool houveHora = false;
    // An unclosed quote makes the rest of the pattern literal. Runs of one letter are counted
    // without regard to case, so "dD" is a two-letter day.
    for (qsizetype i = 0; i < formato.size();) {
        const QChar c = formato[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype fim = formato.indexOf(c, i + 1);
            const qsizetype ate = fim < 0 ? formato.size() : fim;
            saida += formato.mid(i + 1, ate - i - 1);
            i = ate + 1;
            continue;
        }
        qsizetype n = 1;
        while (i + n < formato.size() && formato[i + n].toLower() == c.toLower())
            ++n;
        const QChar l = c.toLower();
        auto dois = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
        if (l == QLatin1Char('d'))
            saida += n >= 2 ? dois(d.date().day()) : QString::number(d.date().day());
        else if (l == QLatin1Char('m') && !houveHora)
            saida += n >= 2 ? dois(d.date().month()) : QString::number(d.date().month());
        else if (l == QLatin1Char('m') || l == QLatin1Char('n'))
            saida += n >= 2 ? dois(d.time().minute()) : QString::number(d.time().minute());
        else if (l == QLatin1Char('y'))
            saida += n >= 3 ? QString::number(d.date().year()) : dois(d.date().year() % 100);
        else if (l == QLatin1Char('h'))
            saida += n >= 2 ? dois(d.time().hour()) : QString::number(d.time().hour());
        else if (l == QLatin1Char('s'))
            saida += n >= 2 ? dois(d.time().second()) : QString::number(d.time().second());
        else if (c == QLatin1Char('/'))
            saida += QString(QLatin1Char(locale.dateSeparator)).repeated(n);
        else if (c == QLatin1Char(':'))
            saida += QString(QLatin1Char(locale.timeSeparator)).repeated(n);
        else
            saida += QString(c).repeated(n);
        // An "m" right after the hours (separators between) means minutes.
        if (l == QLatin1Char('h'))
            houveHora = true;
        else if (c.isLetter())
            houveHora = false;
        i += n;
    }
    return saida;
}

} // namespace

// Kind names are compared without regard to case, and an empty or unknown kind is text.
FormatoExibicao::Tipo FormatoExibicao::tipoDoTexto(const QString& kind) {
    if (kind.compare(QLatin1String("fkNumeric"), Qt::CaseInsensitive) == 0)
        return Tipo::Numerico;
    if (kind.compare(QLatin1String("fkDateTime"), Qt::CaseInsensitive) == 0)
        return Tipo::DataHora;
    if (kind.compare(QLatin1String("fkBoolean"), Qt::CaseInsensitive) == 0)
        return Tipo::Booleano;
    return Tipo::Texto;
}

// Doubles go through geral at 15 digits, so 99.9 prints "99,9" and 3.0 prints "3"; integers use
// toString.
QString textoBruto(const QVariant& valor) {
    if (valor.isNull() || !valor.isValid())
        return {};
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double v = valor.toDouble();
        if (!std::isfinite(v))
            return {};
        return geral(v, 15);
    }
    case QMetaType::Bool:
        return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return valor.toString();
    }
}

// Null or invalid values print empty under every format. A date format with an empty pattern
// prints raw. For Booleans the format must split into exactly two parts and the value must be
// numeric: zero picks the first part, so "Não,Sim" on 1 gives "Sim".
QString formatarValor(const QVariant& valor, const FormatoExibicao& formato) {
    if (valor.isNull() || !valor.isValid())
        return {};
    switch (formato.tipo) {
    case FormatoExibicao::Tipo::Texto:
        break;
    case FormatoExibicao::Tipo::Numerico:
        if (auto t = formatarNumero(valor, formato.formato))
            return *t;
        break;
    case FormatoExibicao::Tipo::DataHora:
        if (auto d = comoDataHora(valor); d && !formato.formato.isEmpty())
            return formatarData(*d, formato.formato);
        break;
    case FormatoExibicao::Tipo::Booleano: {
        const QStringList partes = formato.formato.split(QLatin1Char(','));
        const auto n = comoNumero(valor);
        if (partes.size() == 2 && n)
            return *n != 0 ? partes[1] : partes[0];
        break;
    }
    }
    return textoBruto(valor);
}

} // namespace mvf::labels
