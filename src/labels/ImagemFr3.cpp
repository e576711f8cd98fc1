/*
 * Pulls an embedded picture out of a hex-encoded property stream. The hex becomes bytes, the
 * earliest known image signature marks where the file starts, and Qt's image reader decodes from
 * there under a size cap.
 */
#include "labels/ImagemFr3.h"

#include <QBuffer>
#include <QImageReader>

namespace mvf::labels {

namespace {

struct Assinatura {
    QByteArray bytes;
    const char* formato;
};

} // namespace

QImage decodificarPropData(const QString& hex, QString& erro) {
    erro.clear();
    const QString limpo = hex.trimmed();
    if (limpo.isEmpty())
        return {};
    const QByteArray dados = QByteArray::fromHex(limpo.toLatin1());
    const Assinatura assinaturas[] = {
        {QByteArray::fromHex("89504E470D0A1A0A"), "png"},
        {QByteArray::fromHex("FFD8FF"), "jpeg"},
        {QByteArrayLiteral("BM"), "bmp"},
    };
    // The class name comes first in the stream; the earliest signature after it is the image.
    qsizetype melhor = -1;
    const char* formato = nullptr;
    for (const Assinatura& a : assinaturas) {
        // Each signature is searched for over the whole stream and the smallest offset wins, so a
        // matching run inside the image data cannot override the real start.
        const qsizetype pos = dados.indexOf(a.bytes);
        if (pos >= 0 && (melhor < 0 || pos < melhor)) {
            melhor = pos;
            formato = a.formato;
        }
    }
    if (melhor < 0) {
        erro = QStringLiteral("a imagem não é PNG, JPEG nem BMP");
        return {};
    }
    QByteArray arquivo = dados.mid(melhor);
    QBuffer buffer(&arquivo);
    buffer.open(QIODevice::ReadOnly);
    QImageReader leitor(&buffer, formato);
    // A decoded image over the cap makes read() fail, giving a null image and an error message
    // instead of an allocation of that size.
    leitor.setAllocationLimit(kLimiteImagemMb);
    QImage imagem = leitor.read();
    if (imagem.isNull())
        erro = QStringLiteral("a imagem não pôde ser lida (%1)").arg(leitor.errorString());
    return imagem;
}

} // namespace mvf::labels
