#pragma once

#include "platform/PlanoTeclas.h"

#include <memory>
#include <string>
#include <vector>

namespace mvf {

// Sends a key plan to the focused program as if typed (Windows: SendInput; X11: XTest), with the
// layout that plans for it are made with.
class ExecutorTeclas {
public:
    virtual ~ExecutorTeclas() = default;
    virtual const LayoutTeclado& Layout() const = 0;
    // False with the reason in `erro` when the system refused a key; the keys before it were sent.
    virtual bool Executar(const std::vector<AcaoTecla>& plano, std::string& erro) = 0;
};

// Null with the reason in `erro` when this session offers no way to type (no X display).
std::unique_ptr<ExecutorTeclas> CriarExecutorTeclas(std::string& erro);

} // namespace mvf
