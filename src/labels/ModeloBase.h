#pragma once

#include <QByteArray>

namespace mvf::labels {

// The bytes of the delivered base.fr3 (the 104 x 23 mm three-column label), built in.
QByteArray modeloBaseFr3();

} // namespace mvf::labels
