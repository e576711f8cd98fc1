#pragma once

#include <QImage>
#include <QString>

namespace mvf::labels {

// Largest picture decoded (in bytes of the decoded image); bigger ones are left empty.
constexpr int kLimiteImagemMb = 128;

// The graphic held in a picture's Picture.PropData: hex of a small property stream with the
// graphic's class name followed by the image file (PNG, JPEG or BMP), found by its signature.
// A null image and a Portuguese reason in `erro` when there is none or it cannot be decoded;
// an empty PropData gives a null image and no error.
QImage decodificarPropData(const QString& hex, QString& erro);

} // namespace mvf::labels
