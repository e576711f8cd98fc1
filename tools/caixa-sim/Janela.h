#pragma once

#include <functional>
#include <string>

namespace caixa {

// A small window with one focused text field; every line ended with Enter goes to `aoReceberLinha`.
// `pronto` is called once the window has the keyboard focus. Returns the exit code.
int RodarJanela(const std::string& titulo, const std::function<void(const std::string&)>& aoReceberLinha,
                const std::function<void()>& pronto);

} // namespace caixa
