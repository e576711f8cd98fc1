#include "platform/Terminal.h"

#include <cstdio>
#include <unistd.h>

namespace mvf {

bool stderrIsTerminal() {
    return isatty(fileno(stderr)) != 0;
}

} // namespace mvf
