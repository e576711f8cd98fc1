/*
 * Fake load services for tests. Each call appends its name to chamadas under a mutex and then
 * calls the optional aoChamar hook. Answers come from public fields the test sets.
 * GetDadosProdutos sets the tag to 10 only when erpDevolveProdutos is set; ZerarTagStatus sets it
 * to 0, and TagStatus returns it. PostUltimaSincronia always reports failure.
 */
#pragma once

#include "app/loadtool/ServicosCarga.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace mvf::test {

// Records every call in order; each answer can be set by the test.
class ServicosCargaFalsos : public ServicosCarga {
public:
    std::vector<std::string> chamadas;
    bool usuarioCarregado = true;
    bool loginAceito = true;
    std::string erroLogin = "Usuário ou senha inválidos";
    bool produtosOk = true;
    std::string erroProdutos = "Erro : falha de conexão";
    bool erpDevolveProdutos = true;
    std::vector<ProdutoCarga> produtos;
    std::string ultimaSincronia = "Data da ultima sicronização : 11/12/2026 09:05:03";
    std::string sqlRecebido;
    std::string colunaRecebida;
    // -1 until ZerarTagStatus; tagsLidas is atomic so reads from another thread are counted
    // without the mutex.
    int tag = -1;
    std::atomic<int> tagsLidas{0};
    // Called on the caller's thread after each recorded call, e.g. to hold a run midway.
    std::function<void(const std::string&)> aoChamar;

    void ZerarTagStatus() override {
        anotar("ZerarTagStatus");
        tag = 0;
    }
    int TagStatus() override {
        ++tagsLidas;
        return tag;
    }
    void LimparStatus() override { anotar("LimparStatus"); }
    bool UsuarioCarregado() override { return usuarioCarregado; }
    void paramentrosInicias() override { anotar("paramentrosInicias"); }
    bool RetornaUsuario(std::string& erro) override {
        anotar("RetornaUsuario");
        if (!loginAceito)
            erro = erroLogin;
        return loginAceito;
    }
    bool GetDadosProdutos(std::string& erro) override {
        anotar("GetDados");
        if (!produtosOk) {
            erro = erroProdutos;
            return false;
        }
        if (erpDevolveProdutos)
            tag = 10;
        return true;
    }
    void StatusdConfiguracaoInicial(const std::string& LoStatus) override {
        anotar("StatusdConfiguracaoInicial " + LoStatus);
    }
    std::vector<ProdutoCarga> ConsultarProdutos(const std::string& sql,
                                                const std::string& colunaCodigo) override {
        anotar("ConsultarProdutos");
        sqlRecebido = sql;
        colunaRecebida = colunaCodigo;
        return produtos;
    }
    bool PostUltimaSincronia(std::string& erro) override {
        anotar("PostUltimaSincronia");
        // Always fails; the processor test still expects GetUltimaSincronia to follow it.
        erro = "ignorado";
        return false;
    }
    std::string GetUltimaSincronia() override {
        anotar("GetUltimaSincronia");
        return ultimaSincronia;
    }

    void anotar(const std::string& chamada) {
        {
            // The lock covers only the push; the hook runs outside it, so a hook that holds a run
            // midway does not stop other calls being recorded.
            std::lock_guard<std::mutex> lock(mutex_);
            chamadas.push_back(chamada);
        }
        if (aoChamar)
            aoChamar(chamada);
    }

private:
    std::mutex mutex_;
};

} // namespace mvf::test
