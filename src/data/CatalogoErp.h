#pragma once

#include "data/StatusDados.h"
#include "data/TUsuarioLogado.h"

#include <string>

namespace mvf {

class T_dmDados;
struct ErpResposta;

// Fetch-and-store of the five catalogue entities on behalf of a session (token and company).
class CatalogoErp {
public:
    CatalogoErp(T_dmDados& dm, const TUsuarioLogado& sessao) : dm_(dm), sessao_(sessao) {}

    bool Vendedores(StatusDados& Status, std::string& erro);
    bool FormadePagamento(StatusDados& Status, std::string& erro);
    bool Clientes(StatusDados& Status, std::string& erro);
    bool Produtos(StatusDados& Status, std::string& erro);
    bool TabeladePreco(StatusDados& Status, std::string& erro);

    // Stores an answer already received for the entity named as GetDados names it: what each
    // operation above does once its request came back.
    bool GravarResposta(const std::string& entidade, const ErpResposta& resposta, StatusDados& Status,
                        std::string& erro);

    // The body of the POST requests: identificacao, configuracaoinicial, empresacodigo.
    static std::string CorpoComum(const TUsuarioLogado& sessao);

private:
    T_dmDados& dm_;
    const TUsuarioLogado& sessao_;
};

} // namespace mvf
