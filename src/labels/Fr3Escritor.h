#pragma once

#include "labels/Relatorio.h"

#include <QByteArray>
#include <QString>

namespace mvf::labels {

// The template as .fr3 bytes (UTF-8 XML); every element and attribute read is written back,
// in the order read.
QByteArray escreverFr3(const Relatorio& relatorio);

// Saves atomically: a reader (or the engine) sees the old file or the whole new one. False
// with a Portuguese message in `erro` when the file cannot be written; the old file stays.
bool salvarArquivoFr3(const Relatorio& relatorio, const QString& caminho, QString& erro);

} // namespace mvf::labels
