#include "labels/Fr3Leitor.h"

#include "core/Windows1252.h"

#include <QFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <vector>

namespace mvf::labels {

namespace {

// Deeper nesting than this is no template: it only serves to exhaust the stack of whoever
// walks the tree.
constexpr int kProfundidadeMaxima = 64;

QString decodificar(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(bytes);
    if (!utf8.hasError())
        return texto;
    const std::string convertido = windows1252::toUtf8(std::string_view(bytes.constData(), bytes.size()));
    return QString::fromUtf8(convertido.data(), static_cast<qsizetype>(convertido.size()));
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
    QXmlStreamReader xml(decodificar(bytes));
    std::unique_ptr<Fr3No> raiz;
    std::vector<Fr3No*> pilha;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (pilha.size() >= kProfundidadeMaxima) {
                erro = QStringLiteral("O modelo de etiqueta tem elementos aninhados demais.");
                return std::nullopt;
            }
            auto no = std::make_unique<Fr3No>(xml.name().toString());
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
            if (!pilha.empty() && !xml.isWhitespace())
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
