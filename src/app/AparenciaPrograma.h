#pragma once

class QApplication;

namespace mvf {

// What every window of the program shares before the first one opens: the program's icon and Qt's
// own texts (context menus, file dialogs, message box buttons) in Portuguese.
void PrepararAparencia(QApplication& app);

} // namespace mvf
