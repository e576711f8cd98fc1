/*
 * A validator turns the box's text to upper case on every edit and accepts any input. The box is
 * its parent, so the box owns it.
 */
#include "app/etiquetas/TextoMaiusculo.h"

#include <QLineEdit>
#include <QValidator>

namespace mvf {

namespace {

class ValidadorMaiusculo : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override {
        texto = texto.toUpper();
        return Acceptable;
    }
};

} // namespace

void DigitarEmMaiusculas(QLineEdit& caixa) {
    caixa.setValidator(new ValidadorMaiusculo(&caixa));
}

} // namespace mvf
