#pragma once

#include "labels/Relatorio.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace mvf::labels {

// Largest template file read; real label templates are a few hundred kilobytes.
constexpr qint64 kTamanhoMaximoFr3 = 128LL * 1024 * 1024;

// Reads a template from the bytes of a .fr3 file. Files that declare UTF-8 but hold
// Windows-1252 bytes are read as Windows-1252. On failure gives nothing and a Portuguese
// message in `erro` (not XML, truncated, not a report). Safe on any input.
std::optional<Relatorio> lerFr3(const QByteArray& bytes, QString& erro);

// Reads the file; a missing or unreadable file is an error like a malformed one.
std::optional<Relatorio> lerArquivoFr3(const QString& caminho, QString& erro);

} // namespace mvf::labels
