#include "platform/base/FileReplace.h"

#include <windows.h>

namespace mvf {

bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string& reason) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD error = GetLastError();
    if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
        reason = "acesso negado (o arquivo pode estar aberto em outro programa ou ser somente leitura)";
    else
        reason = "erro do sistema " + std::to_string(error) + " ao substituir o arquivo";
    return false;
}

} // namespace mvf
