/*
 * Wraps one layout of a template over label rows and paints it page by page. The constructor
 * copies the template and rows, lays them out with diagramar and builds a Renderizador over its
 * own copy. desenharPagina is the single painting path, which both imprimir and exportarPdf reach.
 * avisos joins the layout warnings with whatever the renderer reported while painting.
 */
#include "labels/DocumentoEtiquetas.h"

#include "labels/FontesWindows.h"
#include "labels/Fr3Valores.h"
#include "labels/Renderizador.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace mvf::labels {

// Member order matters: relatorio_ and campos_ are declared first, so diagramar and the
// Renderizador work on the copies already made.
DocumentoEtiquetas::DocumentoEtiquetas(const Relatorio& relatorio, const CamposEtiqueta& campos)
    : relatorio_(relatorio), campos_(campos),
      diagramacao_(diagramar(relatorio_, static_cast<long long>(campos_.linhas().size()))),
      renderizador_(std::make_unique<Renderizador>(relatorio_)) {
    instalarSubstitutosDeFontes();
}

DocumentoEtiquetas::~DocumentoEtiquetas() = default;

QSizeF DocumentoEtiquetas::tamanhoPaginaMm(int pagina) const {
    if (pagina < 0 || pagina >= quantidadePaginas())
        return {};
    return diagramacao_.paginas[static_cast<std::size_t>(pagina)].tamanhoMm;
}

void DocumentoEtiquetas::desenharPagina(int pagina, QPainter& painter) {
    if (pagina < 0 || pagina >= quantidadePaginas())
        return;
    const PaginaDiagramada& p = diagramacao_.paginas[static_cast<std::size_t>(pagina)];
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Undoes the caller's millimetre unit so the renderer works in template pixels; the band
    // origins are converted with px to match.
    painter.scale(1 / fr3::kPixelsPorMm, 1 / fr3::kPixelsPorMm);
    auto px = [](QPointF mm) { return mm * fr3::kPixelsPorMm; };
    const auto& linhas = campos_.linhas();
    for (const BandaPosicionada& b : p.bandas) {
        const LinhaEtiqueta* linha = b.linha >= 0 && b.linha < static_cast<long long>(linhas.size())
                                         ? &linhas[static_cast<std::size_t>(b.linha)]
                                         : nullptr;
        renderizador_->desenhar(painter, b.banda, px(b.origemMm), linha);
    }
    // Page-level objects are painted after the bands, at the printable area's corner, so they sit
    // on top.
    renderizador_->desenhar(painter, p.paginaModelo, px(p.areaMm), nullptr);
    painter.restore();
}

bool DocumentoEtiquetas::imprimir(QPagedPaintDevice& dispositivo, QString& erro) {
    erro.clear();
    // The device takes the page's exact millimetre size with no margins, so a painted millimetre
    // lands one millimetre from the paper's corner.
    auto ajustarPapel = [&](int pagina) {
        const QSizeF mm = tamanhoPaginaMm(pagina);
        dispositivo.setPageSize(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        dispositivo.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    };
    // The first page size must be set before begin; later sizes are set just before newPage, and
    // only when they change.
    if (quantidadePaginas() > 0)
        ajustarPapel(0);
    QPainter painter;
    if (!painter.begin(&dispositivo)) {
        erro = QStringLiteral("Não foi possível iniciar a impressão das etiquetas.");
        return false;
    }
    for (int i = 0; i < quantidadePaginas(); ++i) {
        if (i > 0) {
            if (tamanhoPaginaMm(i) != tamanhoPaginaMm(i - 1))
                ajustarPapel(i);
            if (!dispositivo.newPage()) {
                painter.end();
                erro = QStringLiteral("Não foi possível começar a página %1 das etiquetas.").arg(i + 1);
                return false;
            }
        }
        painter.resetTransform();
        // Reset on each page, then scaled so one unit is one millimetre at the device's DPI, as
        // desenharPagina expects; for example, 600 dpi gives about 23.6 units per mm.
        painter.scale(dispositivo.logicalDpiX() / 25.4, dispositivo.logicalDpiY() / 25.4);
        desenharPagina(i, painter);
    }
    if (!painter.end()) {
        erro = QStringLiteral("A impressão das etiquetas não foi concluída.");
        return false;
    }
    return true;
}

bool DocumentoEtiquetas::exportarPdf(const QString& caminho, QString& erro) {
    erro.clear();
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        erro = QStringLiteral("Não foi possível gravar o PDF \"%1\": %2").arg(caminho, arquivo.errorString());
        return false;
    }
    {
        // The writer lives only in this block, so it is gone before the file is committed or
        // cancelled.
        QPdfWriter pdf(&arquivo);
        pdf.setCreator(QStringLiteral("MariveltaFerramentas"));
        pdf.setTitle(QStringLiteral("Etiquetas"));
        if (!imprimir(pdf, erro)) {
            // A failed print discards the temporary file, so an existing PDF at caminho is left as
            // it was.
            arquivo.cancelWriting();
            return false;
        }
    }
    if (!arquivo.commit()) {
        erro = QStringLiteral("Não foi possível gravar o PDF \"%1\": %2").arg(caminho, arquivo.errorString());
        return false;
    }
    return true;
}

QStringList DocumentoEtiquetas::avisos() const {
    return diagramacao_.avisos + renderizador_->avisos();
}

} // namespace mvf::labels
