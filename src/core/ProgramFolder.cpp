/*
 * Finds the program's folder. That is the MARIVELTA_HOME environment variable when it is set and
 * not empty; otherwise the folder holding the running executable, or the current directory when
 * the executable's path cannot be read.
 */
#include "core/ProgramFolder.h"

#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace mvf {

namespace {

std::filesystem::path executableFolder() {
#ifdef _WIN32
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0)
            return std::filesystem::current_path();
        // A result equal to the buffer size means the path was cut short, so the buffer doubles
        // and the call repeats.
        if (n < buffer.size()) {
            buffer.resize(n);
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    return std::filesystem::path(buffer).parent_path();
#else
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path();
    return exe.parent_path();
#endif
}

} // namespace

std::filesystem::path programFolder() {
    if (const char* home = std::getenv("MARIVELTA_HOME"); home && *home)
        return std::filesystem::path(home);
    return executableFolder();
}

} // namespace mvf
