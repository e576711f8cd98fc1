#pragma once

// A private X server for tests that need a display: Xvfb on the first free display number, with
// the RECORD and XTest extensions the hot key uses. Header-only (POSIX).

#include "support/ProcessoFilho.h"

#include <memory>
#include <string>

namespace mvf::test {

class XvfbProcesso {
public:
    XvfbProcesso() {
        processo_ = std::make_unique<ProcessoFilho>(
            std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                                     "640x480x24", "+extension", "RECORD", "+extension", "XTEST"});
        display_ = ":" + processo_->PrimeiraLinha();
    }

    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }

private:
    std::unique_ptr<ProcessoFilho> processo_;
    std::string display_;
};

} // namespace mvf::test
