#pragma once

#include "app/loadtool/ServicosCargaDados.h"

namespace mvf {

class PaginaLog;
class PaginaSincronizacao;
class T_frmFerramentasMv;

// The load runs' reports shown on the window: each control change is handed to the UI thread on
// behalf of the control's page.
class AvisosCargaPaginas : public AvisosCarga {
public:
    AvisosCargaPaginas(T_frmFerramentasMv& janela, PaginaSincronizacao& sincronizacao, PaginaLog& log)
        : janela_(janela), sincronizacao_(sincronizacao), log_(log) {}

    void paramentrosInicias() override;
    void TextoStatus(const std::string& texto) override;
    void LinhaLog(const std::string& linha) override;

private:
    T_frmFerramentasMv& janela_;
    PaginaSincronizacao& sincronizacao_;
    PaginaLog& log_;
};

} // namespace mvf
