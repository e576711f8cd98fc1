#pragma once

#include <QIcon>
#include <QString>

namespace mvf {

// The program's own icons, drawn as SVG in the resources so they stay sharp at any scale.
// `nome` is the file name without folder or extension ("sincronizar", "olho").
QIcon Icone(const QString& nome);

// The program's icon: window, taskbar and notification area.
QIcon IconePrograma();

} // namespace mvf
