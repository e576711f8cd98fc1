#pragma once

namespace mvf {

// Whether the standard error stream is an interactive terminal (progress bars go there only).
bool stderrIsTerminal();

} // namespace mvf
