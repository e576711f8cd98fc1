#include "platform/Terminal.h"

#include <cstdio>
#include <io.h>

namespace mvf {

bool stderrIsTerminal() {
    return _isatty(_fileno(stderr)) != 0;
}

} // namespace mvf
