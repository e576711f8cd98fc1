// Renders labels of the delivered base.fr3 (104 x 23 mm, three across) to PDF and prints, for
// each count, the time of the layout and of the PDF, the pages, the file size and the peak
// memory.
//
//   bench_etiquetas [etiquetas...]     (default: 1000 10000)

#include "MedidasBench.h"
#include "labels/CamposEtiqueta.h"
#include "labels/CodigoBarras.h"
#include "labels/DocumentoEtiquetas.h"
#include "labels/Relatorio.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using namespace mvf;
using namespace mvf::bench;

namespace {

// Shop-like rows: every label a different product, code and price.
labels::CamposEtiqueta linhas(int quantidade) {
    labels::CamposEtiqueta campos;
    for (int i = 0; i < quantidade; ++i) {
        labels::LinhaEtiqueta l;
        l[labels::CampoEtiqueta::ID] = static_cast<qlonglong>(i + 1);
        // Pads i to 8 digits after "7891", then appends the GS1 check digit. For example i = 42
        // gives "789100000042" plus one digit, a 13-digit code.
        const QString corpo = QStringLiteral("7891%1").arg(i, 8, 10, QLatin1Char('0'));
        l[labels::CampoEtiqueta::BARRA] = corpo + QString::number(labels::digitoVerificadorGs1(corpo));
        l[labels::CampoEtiqueta::DESCRICAO] = QStringLiteral("PRODUTO DE TESTE NUMERO %1 500G").arg(i + 1);
        // The price repeats every 997 labels. For example i = 1 gives 1.99 + 0.37 = 2.36.
        l[labels::CampoEtiqueta::VALOR] = 1.99 + (i % 997) * 0.37;
        l[labels::CampoEtiqueta::UNIDADE] = QStringLiteral("UN");
        campos.adicionar(std::move(l));
    }
    return campos;
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the benchmark run without a display. It must be set before
    // QGuiApplication is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is given only the program name, so the label counts are not parsed as Qt options.
    int argcQt = 1;
    QGuiApplication app(argcQt, argv);
    std::vector<int> quantidades;
    for (int i = 1; i < argc; ++i)
        quantidades.push_back(std::atoi(argv[i]));
    if (quantidades.empty())
        quantidades = {1000, 10000};

    QTemporaryDir pasta;
    const labels::Relatorio base = labels::Relatorio::embutido();
    std::printf("%10s %10s %10s %10s %8s %10s %10s\n", "etiquetas", "layout s", "pdf s", "total s", "páginas",
                "pdf KB", "pico MB");
    for (int n : quantidades) {
        const labels::CamposEtiqueta campos = linhas(n);
        // The rows are built first, so the peak covers this count's layout and PDF with the rows
        // already in memory.
        zerarPico();
        const auto inicio = Relogio::now();
        // Constructing the document does the layout, so its time is the layout time.
        labels::DocumentoEtiquetas doc(base, campos);
        const double tLayout = segundosDesde(inicio);
        const QString saida = pasta.filePath(QStringLiteral("etiquetas-%1.pdf").arg(n));
        QString erro;
        const auto inicioPdf = Relogio::now();
        // The first failed export stops the whole benchmark with exit code 1.
        if (!doc.exportarPdf(saida, erro)) {
            std::fprintf(stderr, "%s\n", erro.toLocal8Bit().constData());
            return 1;
        }
        const double tPdf = segundosDesde(inicioPdf);
        // The total time, measured from the start of the layout, covers both steps. The file size
        // is in whole KB, rounded down.
        std::printf("%10d %10.3f %10.3f %10.3f %8d %10lld %10.1f\n", n, tLayout, tPdf, segundosDesde(inicio),
                    doc.quantidadePaginas(), static_cast<long long>(QFileInfo(saida).size() / 1024),
                    picoMb());
        if (!doc.avisos().isEmpty())
            std::fprintf(stderr, "avisos: %s\n",
                         doc.avisos().join(QStringLiteral("; ")).toLocal8Bit().constData());
    }
    return 0;
}
