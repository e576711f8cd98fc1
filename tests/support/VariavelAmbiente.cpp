/*
 * The constructor records any previous value before setting the new one, and the destructor hands
 * that record to the same helper, so a variable that was absent is removed again.
 */
#include "support/VariavelAmbiente.h"

#include <cstdlib>

namespace mvf::test {

namespace {

void definir(const std::string& nome, const std::optional<std::string>& valor) {
#ifdef _WIN32
    _putenv_s(nome.c_str(), valor ? valor->c_str() : ""); // an empty value removes it
#else
    if (valor)
        ::setenv(nome.c_str(), valor->c_str(), 1);
    else
        ::unsetenv(nome.c_str());
#endif
}

} // namespace

VariavelAmbiente::VariavelAmbiente(std::string nome, const std::optional<std::string>& valor)
    : nome_(std::move(nome)) {
    if (const char* v = std::getenv(nome_.c_str()))
        anterior_ = v;
    definir(nome_, valor);
}

VariavelAmbiente::~VariavelAmbiente() {
    definir(nome_, anterior_);
}

} // namespace mvf::test
