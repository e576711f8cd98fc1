#pragma once

#include <string>
#include <vector>

namespace mvf::cli {

// Runs one mvf command line (the arguments after the program's name) and returns the exit code:
// 0 done, 1 failed, 2 bad use.
int executarMvf(const std::vector<std::string>& args);

} // namespace mvf::cli
