#pragma once

#include "app/loadtool/ServicosCarga.h"

#include <atomic>

namespace mvf {

class T_dmDados;

// Where the load runs' data operations report: the stored login reload, the status caption of the
// synchronisation page and the log page. Every call is safe from any thread.
class AvisosCarga {
public:
    virtual ~AvisosCarga() = default;
    virtual void paramentrosInicias() = 0;
    virtual void TextoStatus(const std::string& texto) = 0;
    virtual void LinhaLog(const std::string& linha) = 0;
};

// The load runs' data operations on the data module.
class ServicosCargaDados : public ServicosCarga {
public:
    ServicosCargaDados(T_dmDados& dados, AvisosCarga& avisos);

    void ZerarTagStatus() override { tag_.store(0); }
    int TagStatus() override { return tag_.load(); }
    void LimparStatus() override;
    bool UsuarioCarregado() override;
    void paramentrosInicias() override;
    bool RetornaUsuario(std::string& erro) override;
    bool GetDadosProdutos(std::string& erro) override;
    void StatusdConfiguracaoInicial(const std::string& LoStatus) override;
    std::vector<ProdutoCarga> ConsultarProdutos(const std::string& sql,
                                                const std::string& colunaCodigo) override;
    bool PostUltimaSincronia(std::string& erro) override;
    std::string GetUltimaSincronia() override;

private:
    T_dmDados& dados_;
    AvisosCarga& avisos_;
    std::atomic<int> tag_{0};
};

} // namespace mvf
