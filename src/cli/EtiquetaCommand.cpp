/*
 * Runs the etiqueta command. With data support built in, "cadastrar" goes to runEtiquetaCadastrar.
 * "pdf" parses its options, fills the label fields from the demonstration set or from a JSON item
 * list, loads the .fr3 model into a ComponenteRelatorio, prepares the document and exports it as a
 * PDF. A QGuiApplication with no screen is created when none exists and is kept alive until the
 * export ends. The command exits with 2 on bad use, 1 when a read, load or export fails, and 0
 * after printing warnings and the page count.
 */
#ifdef MVF_HAS_LABELS

#include "cli/Commands.h"
#include "cli/Opcoes.h"
#include "labels/ComponenteRelatorio.h"
#include "labels/ListaEtiquetasJson.h"

#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <iostream>
#include <memory>

namespace mvf::cli {

namespace {

// Printed by falhaDeUso under the error message whenever parsing of the pdf options fails.
constexpr const char* kUso =
    "uso: mvf etiqueta pdf --modelo MODELO.fr3 --itens LISTA.json --saida SAIDA.pdf\n"
    "     mvf etiqueta pdf --modelo MODELO.fr3 --demo --saida SAIDA.pdf\n"
    "     mvf etiqueta cadastrar --nome NOME --descricao DESCRIÇÃO\n"
    "  LISTA.json: array de itens com ID, BARRA, CODFABRICANTE, DESCRICAO, VALOR, UNIDADE,\n"
    "  CODORIGINAL, VALOR_PROMOCAO e QUANTIDADE (etiquetas de cada item).\n"
    "  --demo usa as 10 etiquetas de demonstração.\n";

std::string texto(const QString& s) {
    return s.toStdString();
}

// Rendering needs fonts, not a screen: without a platform chosen, the offscreen one is used.
std::unique_ptr<QGuiApplication> aplicacaoSemTela() {
    // When an application already exists, it is reused and nullptr is returned, so the caller owns
    // nothing.
    if (QGuiApplication::instance())
        return nullptr;
    // A platform the user has chosen through the variable is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes (a missing runtime folder and the like) are not the user's business;
    // stderr carries only this command's messages and warnings.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& mensagem) {
        // Debug, info and warning messages are dropped. The handler stays installed for the whole
        // process after this function returns.
        if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
            std::cerr << mensagem.toStdString() << "\n";
    });
    // These are static because the application keeps argc and argv for its whole lifetime, so they
    // must outlive it.
    static int argc = 1;
    static char nome[] = "mvf";
    static char* argv[] = {nome, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int runEtiqueta(const std::vector<std::string>& args) {
#ifdef MVF_HAS_DATA
    // This is checked before "pdf" parsing. Without MVF_HAS_DATA, "cadastrar" falls through and is
    // reported as an unknown subcommand.
    if (!args.empty() && args[0] == "cadastrar")
        return runEtiquetaCadastrar(std::vector<std::string>(args.begin() + 1, args.end()));
#endif
    Opcoes opcoes;
    bool demo = false;
    try {
        if (args.empty() || args[0] != "pdf")
            throw UsoInvalido(args.empty() ? "falta o subcomando (pdf)"
                                           : "subcomando desconhecido: " + args[0]);
        // --demo is the one option without a value.
        std::vector<std::string> resto(args.begin() + 1, args.end());
        // std::remove moves every other argument forward, so the tail from d holds one "--demo"
        // per occurrence. For example, two of them leave a tail of 2, which is rejected.
        const auto d = std::remove(resto.begin(), resto.end(), std::string("--demo"));
        demo = d != resto.end();
        if (std::distance(d, resto.end()) > 1)
            throw UsoInvalido("--demo informado mais de uma vez");
        resto.erase(d, resto.end());
        // Only --modelo and --saida are required, because --demo can stand in for --itens.
        opcoes = lerOpcoes(resto, {"--modelo", "--itens", "--saida"}, {"--modelo", "--saida"});
        // Exactly one of the two must be given: both, or neither, is an error.
        if (demo == opcoes.tem("--itens"))
            throw UsoInvalido("informe --itens ou --demo (um dos dois)");
    } catch (const UsoInvalido& e) {
        // Usage errors return 2 here and never reach executarMvf's handler.
        return falhaDeUso("etiqueta", e, kUso);
    }
    // lerOpcoes has already required --modelo and --saida, so both values are present.
    const std::string modelo = *opcoes.valor("--modelo");
    const std::string saida = *opcoes.valor("--saida");

    // Held until the function returns so that loading, preparing and exporting run with an
    // application alive.
    const auto app = aplicacaoSemTela();
    labels::CamposEtiqueta campos;
    if (demo) {
        campos.preencherDemonstracaoVisualizacao();
    } else {
        const std::string lista = *opcoes.valor("--itens");
        const QString caminho = QString::fromStdString(lista);
        QFile arquivo(caminho);
        // A missing or unreadable list stops the command with exit code 1 before the model is
        // loaded.
        if (!arquivo.open(QIODevice::ReadOnly)) {
            std::cerr << "mvf etiqueta: não foi possível ler a lista \"" << lista
                      << "\": " << texto(arquivo.errorString()) << "\n";
            return 1;
        }
        std::vector<labels::ItemListaEtiqueta> itens;
        QString erro;
        // The whole file is read into memory. On failure, erro holds the reason, and it is printed
        // after the list's path.
        if (!labels::lerListaEtiquetasJson(arquivo.readAll(), itens, erro)) {
            std::cerr << "mvf etiqueta: " << lista << ": " << texto(erro) << "\n";
            return 1;
        }
        // Turns the parsed items into the fields that the prepared report reads.
        labels::expandirListaEtiquetas(itens, campos);
    }

    labels::ComponenteRelatorio relatorio;
    QString erro;
    if (!relatorio.CarregarArquivo(QString::fromStdString(modelo), &erro)) {
        std::cerr << "mvf etiqueta: " << texto(erro) << "\n";
        return 1;
    }
    // The model has to be loaded before preparing; the returned document gives the PDF, the
    // warnings and the page count.
    const auto documento = relatorio.preparar(campos);
    if (!documento->exportarPdf(QString::fromStdString(saida), erro)) {
        std::cerr << "mvf etiqueta: " << texto(erro) << "\n";
        return 1;
    }
    // Warnings are printed only after the export has succeeded; a failed export shows just its
    // error.
    for (const QString& aviso : documento->avisos())
        std::cerr << "aviso: " << texto(aviso) << "\n";
    // On the pdf path this is the one line written to stdout, so scripts can read it.
    std::cout << "páginas: " << documento->quantidadePaginas() << "\n";
    return 0;
}

} // namespace mvf::cli

#endif
