/*
 * Implements "mvf carga": reads the products of a SQLite database and writes a scale load for the
 * chosen model into a folder with TCargaBal. Options are parsed first, and a ScopedLocale then
 * applies the separators for the rest of the run. All products are read and the query closed
 * before the files are generated. Each stage prints its own error and returns 1, and the command
 * exists only when built with MVF_HAS_DATA.
 */
#include "cli/Commands.h"

#ifdef MVF_HAS_DATA

#include "cli/BarraProgresso.h"
#include "cli/CargaOpcoes.h"
#include "core/Locale.h"
#include "core/PathText.h"
#include "data/Query.h"
#include "data/SqliteConnection.h"
#include "scaleload/TCargaBal.h"
#include "scaleload/tool/CampoCodigoProduto.h"
#include "scaleload/tool/ProdutoCarga.h"

#include <filesystem>
#include <iostream>
#include <utility>

namespace mvf::cli {

namespace {

constexpr const char* kUso =
    "uso: mvf carga --modelo M --dir PASTA --banco BANCO.db [--campo 0|1|2] [--decimal C]\n"
    "       [--milhar C]\n"
    "  M: 0 a 10 ou o nome do modelo (modFilizola ... modTriunfoRdc429)\n"
    "  campo: 0 CodigoOriginal (COD_ORIG, o padrão), 1 Codigo (ID), 2 CodigoFabricante (COD_FAB)\n"
    "  decimal: o separador decimal das taras em COD_FAB e dos preços (o do sistema quando omitido)\n"
    "  milhar: o separador de milhar dos preços que o levam, como no URF32 (o do sistema quando omitido)\n";

int campoDe(const std::string& texto) {
    // Exactly one digit is accepted, so "01" or " 1" is rejected.
    if (texto == "0" || texto == "1" || texto == "2")
        return texto[0] - '0';
    throw UsoInvalido("--campo deve ser 0, 1 ou 2");
}

} // namespace

int runCargaBanco(const std::vector<std::string>& args) {
    Opcoes opcoes;
    int modelo = 0;
    int campo = 0;
    Locale locale = Locale::current();
    try {
        opcoes = lerOpcoes(args, {"--modelo", "--dir", "--banco", "--campo", "--decimal", "--milhar"},
                           {"--modelo", "--dir", "--banco"});
        // The three names in the second list are required by lerOpcoes, so their valor results are
        // dereferenced without a check.
        const std::string textoModelo = *opcoes.valor("--modelo");
        const auto m = modeloDe(textoModelo);
        if (!m)
            throw UsoInvalido("modelo desconhecido: " + textoModelo);
        modelo = ordinal(*m);
        if (const auto textoCampo = opcoes.valor("--campo"))
            campo = campoDe(*textoCampo);
        aplicarSeparadores(opcoes, locale);
    } catch (const UsoInvalido& e) {
        return falhaDeUso("carga", e, kUso);
    }
    const ScopedLocale escopo(locale);
    const std::string textoBanco = *opcoes.valor("--banco");
    const std::filesystem::path banco = pathFromUtf8(textoBanco);
    std::error_code ec;
    // The error_code overload keeps a missing or unreadable path from throwing; either case ends
    // with this message.
    if (!std::filesystem::is_regular_file(banco, ec)) {
        std::cerr << "mvf carga: banco de dados não encontrado: " << textoBanco << "\n";
        return 1;
    }

    std::vector<ProdutoCarga> produtos;
    try {
        SqliteConnection conexao;
        conexao.open(banco);
        const std::string coluna = CampoCodigoProduto(campo);
        Query query(conexao);
        query.setSQL(ConsultaProdutosCarga(coluna));
        query.open();
        for (; !query.eof(); query.next())
            produtos.push_back(ProdutoCargaDaLinha(
                [&](const std::string& nome) { return query.fieldByName(nome).asString(); }, coluna));
        query.close();
    } catch (const std::exception& e) {
        std::cerr << "mvf carga: " << e.what() << "\n";
        return 1;
    }

    TCargaBal carga;
    BarraProgresso barra(std::cerr);
    mostrarProgresso(carga, barra);
    try {
        GerarCargaProdutos(carga, modelo, std::move(produtos), *opcoes.valor("--dir"));
    } catch (const std::exception& e) {
        // On failure the bar is finished and the files written so far are listed before the error
        // message.
        barra.concluir();
        imprimirArquivos(carga);
        std::cerr << "Ocorreu o seguinte erro:\n" << e.what() << "\n";
        return 1;
    }
    barra.concluir();
    imprimirArquivos(carga);
    return 0;
}

} // namespace mvf::cli

#endif
