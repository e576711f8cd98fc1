/*
 * Sends the login and password as JSON to the ERP's "retornausuario" endpoint, reads the answer's
 * members and passes them to the data module's GravarRetornaUsuario, which stores them and fills
 * the session. The data module's validated flag is set to "N" first and becomes "S" only after
 * storing succeeds. Each failure returns false with a message in `erro`: a status other than 200,
 * a malformed answer, a missing member, a failed store, or an exception from the client.
 */
#include "data/LoginErp.h"

#include "data/ErpClient.h"
#include "data/JsonLeitura.h"
#include "data/T_dmDados.h"

namespace mvf {

namespace jl = json_leitura;

std::string LoginErp::CorpoLogin(const std::string& Login, const std::string& Senha) {
    return JsonObjetoDeTextos({{"login", Login}, {"senha", Senha}});
}

bool LoginErp::RetornaUsuario(const std::string& Login, const std::string& Senha, TUsuarioLogado& sessao,
                              std::string& erro) {
    erro.clear();
    // This is set before any work, so every path that returns false leaves the flag at "N",
    // including the exception path.
    dm_.LoginValidado("N");
    const std::string corpo = CorpoLogin(Login, Senha);
    try {
        ErpClient cliente(dm_.erpConfig());
        ErpResposta resposta = cliente.post("retornausuario", corpo, "", "application/json");
        // The message comes from the answer itself through MensagemDeErroErp, and the body is not
        // parsed.
        if (resposta.status != 200) {
            erro = MensagemDeErroErp(resposta);
            return false;
        }
        const nlohmann::json json = jl::analisar(resposta.body);
        const auto& r = jl::objeto(json, "A resposta do login");
        // Read in this order: the first missing member is the one reported.
        std::string razao = jl::texto(r, "Nome");
        std::string fantasia = jl::texto(r, "EmpresaNome");
        std::string acessaVendas = jl::texto(r, "AcessoVendas");
        std::string acessaGerencial = jl::texto(r, "AcessoGerencial");
        std::string permiteAlterar = jl::booleano(r, "PermiteAlterarUnitario") ? "S" : "N";
        std::string token = jl::texto(r, "TokenAcesso");
        // Only Id, GrupoDeEmpresaId, EmpresaCodigo, EmpresaCNPJ and EmpresaTelefone are read with
        // a default. Every other member raises when absent, and that exception ends up in the
        // catch below.
        std::int64_t id = jl::inteiro(r, "Id", 0);
        std::int64_t grupo = jl::inteiro(r, "GrupoDeEmpresaId", 0);
        std::int64_t empresa = jl::inteiro(r, "EmpresaCodigo", 0);
        std::string cnpj = jl::texto(r, "EmpresaCNPJ", "");
        std::string telefone = jl::texto(r, "EmpresaTelefone", "");
        std::string endereco = jl::texto(r, "EmpresaEndereco");
        std::string bairro = jl::texto(r, "EmpresaBairro");
        std::string cidade = jl::texto(r, "EmpresaCidade");
        std::string uf = jl::texto(r, "EmpresaUF");
        std::string numero = jl::texto(r, "EmpresaEnderecoNumero");
        // On failure GravarRetornaUsuario writes its own `erro`, and the flag stays "N".
        if (!dm_.GravarRetornaUsuario(Login, Senha, razao, fantasia, acessaVendas, acessaGerencial,
                                      permiteAlterar, token, id, grupo, empresa, cnpj, telefone, endereco,
                                      bairro, cidade, uf, numero, sessao, erro))
            return false;
        dm_.LoginValidado("S");
        return true;
    } catch (const std::exception& e) {
        // Exceptions from the client, parsing and member reading all get here. Their text goes
        // through TraduzirErroConexao.
        erro = TraduzirErroConexao(e.what());
        return false;
    }
}

} // namespace mvf
