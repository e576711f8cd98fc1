#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>

namespace mvf::x11 {

struct FecharDisplay {
    void operator()(Display* d) const {
        if (d)
            XCloseDisplay(d);
    }
};

// One connection to the X server, closed with the object. Each user keeps its own connection on
// its own thread, so no connection is shared between threads.
using ConexaoX11 = std::unique_ptr<Display, FecharDisplay>;

// Opens the session's display; null with a Portuguese reason (no X session, Wayland without X).
ConexaoX11 AbrirConexao(std::string& erro);

} // namespace mvf::x11
