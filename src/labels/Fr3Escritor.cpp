/*
 * Serialises a Relatorio's Fr3No tree back to .fr3 XML and saves it through QSaveFile. escreverFr3
 * writes the declaration by hand. escreverNo then recurses through the nodes, writing each tag,
 * its attributes in stored order, its text, and then its children. salvarArquivoFr3 commits only
 * after every byte is written.
 */
#include "labels/Fr3Escritor.h"

#include <QBuffer>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamWriter>

namespace mvf::labels {

namespace {

// A reader turns a raw CR (and CR LF) into LF, so each CR goes as a character reference.
void escreverTexto(QXmlStreamWriter& xml, const QString& texto) {
    // Example: "a\r\nb" splits into "a" and "\nb" and is written as "a&#13;\nb". Empty pieces
    // write nothing, so consecutive CRs give consecutive references.
    const QStringList partes = texto.split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (i > 0)
            xml.writeEntityReference(QStringLiteral("#13"));
        if (!partes[i].isEmpty())
            xml.writeCharacters(partes[i]);
    }
}

void escreverNo(QXmlStreamWriter& xml, const Fr3No& no) {
    xml.writeStartElement(no.tag());
    for (const auto& [nome, valor] : no.atributos())
        xml.writeAttribute(nome, valor);
    // A node's text is always written before its children, since the reader keeps a node's text as
    // a single string.
    if (!no.texto().isEmpty())
        escreverTexto(xml, no.texto());
    for (const auto& f : no.filhos())
        escreverNo(xml, *f);
    xml.writeEndElement();
}

} // namespace

QByteArray escreverFr3(const Relatorio& relatorio) {
    QByteArray saida;
    QBuffer buffer(&saida);
    buffer.open(QIODevice::WriteOnly);
    // The engine's own files spell the declaration this way.
    buffer.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
    QXmlStreamWriter xml(&buffer);
    // Indentation is generated afresh, since blank text between elements is dropped on reading.
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    escreverNo(xml, relatorio.raiz());
    xml.writeEndDocument();
    buffer.close();
    return saida;
}

bool salvarArquivoFr3(const Relatorio& relatorio, const QString& caminho, QString& erro) {
    erro.clear();
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        erro = QStringLiteral("Não foi possível gravar o modelo de etiqueta \"%1\": %2")
                   .arg(caminho, arquivo.errorString());
        return false;
    }
    const QByteArray bytes = escreverFr3(relatorio);
    // On a short write or a failed commit the target file is left as it was.
    if (arquivo.write(bytes) != bytes.size() || !arquivo.commit()) {
        erro = QStringLiteral("Não foi possível gravar o modelo de etiqueta \"%1\": %2")
                   .arg(caminho, arquivo.errorString());
        return false;
    }
    return true;
}

} // namespace mvf::labels
