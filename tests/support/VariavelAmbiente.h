#pragma once

#include <optional>
#include <string>

namespace mvf::test {

// Sets an environment variable for the object's lifetime and puts the previous value (or its
// absence) back afterwards.
class VariavelAmbiente {
public:
    VariavelAmbiente(std::string nome, const std::string& valor);
    ~VariavelAmbiente();
    VariavelAmbiente(const VariavelAmbiente&) = delete;
    VariavelAmbiente& operator=(const VariavelAmbiente&) = delete;

private:
    std::string nome_;
    std::optional<std::string> anterior_;
};

} // namespace mvf::test
