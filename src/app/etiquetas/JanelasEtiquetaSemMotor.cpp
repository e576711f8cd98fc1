/*
 * Implements the label windows for a build without the report engine; each of the three openings
 * only shows the same error message.
 */
#include "app/etiquetas/JanelasEtiquetaSemMotor.h"

#include "app/TMensageAnimada.h"

namespace mvf {

namespace {

void avisar() {
    TMensageAnimada::Show("", "O editor e a visualização de etiquetas não estão disponíveis nesta versão",
                          MsgBoxTypes::mabtErro);
}

} // namespace

void JanelasEtiquetaSemMotor::AbrirDesigner(const std::filesystem::path&) {
    avisar();
}

void JanelasEtiquetaSemMotor::AbrirDemonstracao(const std::filesystem::path&) {
    avisar();
}

void JanelasEtiquetaSemMotor::AbrirPrevia(const std::filesystem::path&, const std::vector<ItemImpressao>&) {
    avisar();
}

} // namespace mvf
