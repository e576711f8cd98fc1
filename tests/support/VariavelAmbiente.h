#pragma once

#include <optional>
#include <string>

namespace mvf::test {

// Sets (or, with no value, removes) an environment variable for the object's life and puts the
// previous state back afterwards.
class VariavelAmbiente {
public:
    VariavelAmbiente(std::string nome, const std::optional<std::string>& valor);
    ~VariavelAmbiente();
    VariavelAmbiente(const VariavelAmbiente&) = delete;
    VariavelAmbiente& operator=(const VariavelAmbiente&) = delete;

private:
    std::string nome_;
    std::optional<std::string> anterior_;
};

} // namespace mvf::test
