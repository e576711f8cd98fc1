#include "labels/Fr3Leitor.h"

#include "core/Windows1252.h"

#include <QFile>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

namespace mvf::labels {

namespace {

// Deeper nesting than this is no template: it only serves to exhaust the stack of whoever
// walks the tree.
constexpr int kProfundidadeMaxima = 64;

// Well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool utf8Valido(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* fim = p + bytes.size();
    while (p < fim) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int seguintes = 0;
        unsigned minimo = 0, valor = 0;
        if ((c & 0xE0) == 0xC0) {
            seguintes = 1, minimo = 0x80, valor = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            seguintes = 2, minimo = 0x800, valor = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            seguintes = 3, minimo = 0x10000, valor = c & 0x07;
        } else {
            return false;
        }
        if (fim - p <= seguintes)
            return false;
        for (int i = 1; i <= seguintes; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            valor = (valor << 6) | (p[i] & 0x3F);
        }
        if (valor < minimo || valor > 0x10FFFF || (valor >= 0xD800 && valor <= 0xDFFF))
            return false;
        p += seguintes + 1;
    }
    return true;
}

// Blank text between elements is layout, however it was written (raw or as character
// references): the writer lays the tree out anew.
bool soEspacos(QStringView texto) {
    for (const QChar c : texto)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r') &&
            c != QLatin1Char('\n'))
            return false;
    return true;
}

QString mensagemXml(const QXmlStreamReader& xml) {
    return QStringLiteral("O modelo de etiqueta não é um XML válido (linha %1, coluna %2): %3")
        .arg(xml.lineNumber())
        .arg(xml.columnNumber())
        .arg(xml.errorString());
}

} // namespace

std::optional<Relatorio> lerFr3(const QByteArray& bytes, QString& erro) {
    erro.clear();
    if (bytes.size() > kTamanhoMaximoFr3) {
        erro =
            QStringLiteral("O modelo de etiqueta é grande demais (%1 MB).").arg(bytes.size() / (1024 * 1024));
        return std::nullopt;
    }
    // Valid UTF-8 goes to the XML reader as bytes (it honours the declared encoding); files
    // that declare UTF-8 but hold Windows-1252 bytes are decoded as Windows-1252 first.
    std::unique_ptr<QXmlStreamReader> leitor;
    if (utf8Valido(bytes)) {
        leitor = std::make_unique<QXmlStreamReader>(bytes);
    } else {
        const std::string convertido =
            windows1252::toUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        leitor = std::make_unique<QXmlStreamReader>(
            QString::fromUtf8(convertido.data(), static_cast<qsizetype>(convertido.size())));
    }
    QXmlStreamReader& xml = *leitor;
    // Names are kept as written, prefixes and namespace declarations included, so the writer
    // gives back a file that declares every prefix it uses.
    xml.setNamespaceProcessing(false);
    std::unique_ptr<Fr3No> raiz;
    std::vector<Fr3No*> pilha;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (pilha.size() >= kProfundidadeMaxima) {
                erro = QStringLiteral("O modelo de etiqueta tem elementos aninhados demais.");
                return std::nullopt;
            }
            auto no = std::make_unique<Fr3No>(xml.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : xml.attributes())
                no->adicionarAtributo(a.qualifiedName().toString(), a.value().toString());
            Fr3No* atual = no.get();
            if (pilha.empty())
                raiz = std::move(no);
            else
                pilha.back()->adicionarFilho(std::move(no));
            pilha.push_back(atual);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!pilha.empty())
                pilha.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!pilha.empty() && !soEspacos(xml.text()))
                pilha.back()->setTexto(pilha.back()->texto() + xml.text().toString());
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        erro = mensagemXml(xml);
        return std::nullopt;
    }
    if (!raiz || raiz->tag().compare(QLatin1String("TfrxReport"), Qt::CaseInsensitive) != 0) {
        erro = QStringLiteral("O arquivo não é um modelo de etiqueta (falta o elemento TfrxReport).");
        return std::nullopt;
    }
    return Relatorio(std::move(raiz));
}

std::optional<Relatorio> lerArquivoFr3(const QString& caminho, QString& erro) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        erro = QStringLiteral("Não foi possível abrir o modelo de etiqueta \"%1\": %2")
                   .arg(caminho, arquivo.errorString());
        return std::nullopt;
    }
    if (arquivo.size() > kTamanhoMaximoFr3) {
        erro = QStringLiteral("O modelo de etiqueta \"%1\" é grande demais.").arg(caminho);
        return std::nullopt;
    }
    const QByteArray bytes = arquivo.readAll();
    auto relatorio = lerFr3(bytes, erro);
    if (!relatorio)
        erro = QStringLiteral("%1: %2").arg(caminho, erro);
    return relatorio;
}

} // namespace mvf::labels
