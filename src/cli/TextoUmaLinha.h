#pragma once

#include <string>

namespace mvf::cli {

// A message of two lines (CR LF) on one line, so each result prints as one line of output.
std::string umaLinha(const std::string& texto);

} // namespace mvf::cli
