#include "app/Icones.h"

#include <mutex>

// The resources live in a static library, whose registration the linker would drop unless called.
static void registrarIcones() {
    Q_INIT_RESOURCE(icones);
}

namespace mvf {

QIcon Icone(const QString& nome) {
    static std::once_flag registrado;
    std::call_once(registrado, registrarIcones);
    return QIcon(":/icones/" + nome + ".svg");
}

QIcon IconePrograma() {
    return Icone("marivelta");
}

} // namespace mvf
