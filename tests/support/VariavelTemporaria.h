#pragma once

// Sets (or, given no value, removes) one environment variable for the object's life and puts the
// previous state back afterwards. POSIX; header-only.

#include <cstdlib>
#include <optional>
#include <string>

namespace mvf::test {

class VariavelTemporaria {
public:
    VariavelTemporaria(const char* nome, const std::optional<std::string>& valor) : nome_(nome) {
        if (const char* v = std::getenv(nome))
            anterior_ = v;
        if (valor)
            ::setenv(nome, valor->c_str(), 1);
        else
            ::unsetenv(nome);
    }
    ~VariavelTemporaria() {
        if (anterior_)
            ::setenv(nome_, anterior_->c_str(), 1);
        else
            ::unsetenv(nome_);
    }
    VariavelTemporaria(const VariavelTemporaria&) = delete;
    VariavelTemporaria& operator=(const VariavelTemporaria&) = delete;

private:
    const char* nome_;
    std::optional<std::string> anterior_;
};

} // namespace mvf::test
