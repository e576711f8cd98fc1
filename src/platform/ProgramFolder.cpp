/*
 * Resolves the program's files folder; an empty MARIVELTA_HOME counts as unset and falls back.
 */
#include "platform/ProgramFolder.h"

#include <cstdlib>

namespace mvf {

std::filesystem::path programFolder() {
    if (const char* home = std::getenv("MARIVELTA_HOME"); home && *home)
        return std::filesystem::path(home);
    return executableFolder();
}

} // namespace mvf
