/*
 * Registers a Liberation substitute for each of five Windows font families the font database
 * lacks, doing so once per process.
 */
#include "labels/FontesWindows.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <mutex>

namespace mvf::labels {

void instalarSubstitutosDeFontes() {
    // call_once runs the table a single time, even for concurrent callers, so families installed
    // later are not rechecked.
    static std::once_flag uma;
    std::call_once(uma, [] {
        const struct {
            const char* windows;
            const char* substituto;
        } pares[] = {
            {"Arial", "Liberation Sans"},
            {"Helvetica", "Liberation Sans"},
            {"Times New Roman", "Liberation Serif"},
            {"Courier New", "Liberation Mono"},
            {"Arial Narrow", "Liberation Sans Narrow"},
        };
        const QStringList instaladas = QFontDatabase::families();
        for (const auto& par : pares) {
            const QString windows = QLatin1String(par.windows);
            // A family already installed, matched without regard to case, keeps its own font.
            if (!instaladas.contains(windows, Qt::CaseInsensitive))
                QFont::insertSubstitution(windows, QLatin1String(par.substituto));
        }
    });
}

} // namespace mvf::labels
