#pragma once

class QLineEdit;

namespace mvf {

// Turns what the user types in the box to upper case as it is typed.
void DigitarEmMaiusculas(QLineEdit& caixa);

} // namespace mvf
