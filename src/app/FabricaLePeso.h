#pragma once

namespace mvf {

// Creates the integrated-scale module (T_dmLePeso) when the settings switch it on or "Ler Peso"
// asks for it; asking again while it exists does nothing. The composition root owns the module.
class FabricaLePeso {
public:
    virtual ~FabricaLePeso() = default;
    virtual void CriarLePeso() = 0;
};

} // namespace mvf
