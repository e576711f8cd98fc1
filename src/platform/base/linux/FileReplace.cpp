#include "platform/base/FileReplace.h"

namespace mvf {

bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string& reason) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (!ec)
        return true;
    reason = ec == std::errc::permission_denied ? "acesso negado" : ec.message();
    return false;
}

} // namespace mvf
