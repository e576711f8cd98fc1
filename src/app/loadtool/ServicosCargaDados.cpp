/*
 * Implements the load runs' data services on the data module, sending status text and log lines to
 * AvisosCarga. tag_ carries the product synchronisation's tag between calls: ZerarTagStatus resets
 * it, GetDadosProdutos passes it in and keeps a positive result, and TagStatus reads it, all
 * through atomic loads and stores.
 */
#include "app/loadtool/ServicosCargaDados.h"

#include "data/StatusDados.h"
#include "data/TUsuarioLogado.h"
#include "data/T_dmDados.h"
#include "data/Tutil.h"

namespace mvf {

ServicosCargaDados::ServicosCargaDados(T_dmDados& dados, AvisosCarga& avisos)
    : dados_(dados), avisos_(avisos) {}

void ServicosCargaDados::LimparStatus() {
    avisos_.TextoStatus("");
}

bool ServicosCargaDados::UsuarioCarregado() {
    // A user counts as loaded when the logged user's login name is not empty.
    return !UsuarioLogado().NomeLogin.empty();
}

void ServicosCargaDados::paramentrosInicias() {
    avisos_.paramentrosInicias();
}

bool ServicosCargaDados::RetornaUsuario(std::string& erro) {
    bool aceito = false;
    // Login and password are copied from the session before the data module fills that same
    // session; aceito stays false if the callback is never run.
    Tutil::comUsuario([&](TUsuarioLogado& sessao) {
        const std::string login = sessao.NomeLogin;
        const std::string senha = sessao.senha;
        aceito = dados_.RetornaUsuario(login, senha, sessao, erro);
    });
    return aceito;
}

bool ServicosCargaDados::GetDadosProdutos(std::string& erro) {
    StatusDados status;
    status.setTexto = [this](const std::string& texto) { avisos_.TextoStatus(texto); };
    // The count argument is ignored; only the line text reaches the log.
    status.produtosAtualizados = [this](int, const std::string& linha) { avisos_.LinhaLog(linha); };
    status.Tag = tag_.load();
    bool ok = dados_.GetDados("Produtos", UsuarioLogado(), status, erro);
    // Only a positive tag is kept, so a call that returns 0 or less leaves the previous value, and
    // TagStatus after ZerarTagStatus stays 0.
    if (status.Tag > 0)
        tag_.store(status.Tag);
    return ok;
}

void ServicosCargaDados::StatusdConfiguracaoInicial(const std::string& LoStatus) {
    dados_.StatusdConfiguracaoInicial(LoStatus);
}

std::vector<ProdutoCarga> ServicosCargaDados::ConsultarProdutos(const std::string& sql,
                                                                const std::string& colunaCodigo) {
    auto query = dados_.getInstanciaQuery();
    query->setSQL(sql);
    query->open();
    std::vector<ProdutoCarga> produtos;
    // One ProdutoCarga per row, each column read as a string by name and colunaCodigo naming the
    // code column; a query with no rows gives an empty vector.
    for (; !query->eof(); query->next())
        produtos.push_back(ProdutoCargaDaLinha(
            [&](const std::string& coluna) { return query->fieldByName(coluna).asString(); }, colunaCodigo));
    query->close();
    return produtos;
}

bool ServicosCargaDados::PostUltimaSincronia(std::string& erro) {
    return dados_.PostUltimaSincronia(erro);
}

std::string ServicosCargaDados::GetUltimaSincronia() {
    return dados_.GetUltimaSincronia();
}

} // namespace mvf
