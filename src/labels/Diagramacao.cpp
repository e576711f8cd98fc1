/*
 * Turns a template and a row count into bands placed on pages. For each template page,
 * diagramarPagina sorts the bands by their top, takes the first band of each kind and feeds them
 * to a Paginador. The Paginador owns the page geometry, a downward cursor and the current column,
 * and appends pages to the shared Diagramacao whenever the cursor runs past the page footer. A
 * Paginador must be built and then iniciar called before any reservar or colocar.
 */
#include "labels/Diagramacao.h"

#include "labels/CamposEtiqueta.h"
#include "labels/Fr3Valores.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace mvf::labels {

namespace {

constexpr double kFolga = 0.01; // mm: rounding of pixel heights must not push a band over
// Limits for sizes read from the template; larger papers, column counts and fixed row counts are
// replaced, with a warning.
constexpr double kMaiorPapelMm = 10000;
constexpr int kMaximoColunas = 1000;
constexpr long long kMaximoRepeticoes = 1000000;

double alturaMm(const BandaRelatorio& b) {
    return std::max(0.0, fr3::pixelsParaMm(b.alturaPx()));
}

int inteiro(const Fr3No& no, const char* nome, int padrao) {
    const auto v = fr3::numero(no.atributo(QLatin1String(nome)));
    if (!v)
        return padrao;
    // Clamped before the cast so a huge attribute cannot overflow int; a missing or non-numeric
    // attribute gives padrao.
    return static_cast<int>(std::clamp(*v, -1e9, 1e9));
}

class Paginador {
public:
    Paginador(const PaginaRelatorio& pagina, Diagramacao& saida) : saida_(saida) {
        double largura = pagina.larguraMm(), altura = pagina.alturaMm();
        // A paper attribute that is present but cannot be parsed forces A4, whatever larguraMm and
        // alturaMm yield.
        const bool ilegivel = (pagina.no().tem(QStringLiteral("PaperWidth")) &&
                               !fr3::numero(pagina.no().atributo(QStringLiteral("PaperWidth")))) ||
                              (pagina.no().tem(QStringLiteral("PaperHeight")) &&
                               !fr3::numero(pagina.no().atributo(QStringLiteral("PaperHeight"))));
        if (ilegivel || !(largura > 0 && altura > 0 && largura <= kMaiorPapelMm && altura <= kMaiorPapelMm)) {
            saida_.avisos.append(
                QStringLiteral("Tamanho de papel inválido (%1 x %2 mm); usado A4.").arg(largura).arg(altura));
            largura = 210;
            altura = 297;
        }
        tamanho_ = QSizeF(largura, altura);
        double l = pagina.margemEsquerdaMm(), r = pagina.margemDireitaMm();
        double t = pagina.margemSuperiorMm(), b = pagina.margemInferiorMm();
        // Margins that are negative, or that leave no printable width or height, are all dropped;
        // for example, 100 + 110 mm side margins on 210 mm paper.
        if (l < 0 || r < 0 || t < 0 || b < 0 || l + r >= largura || t + b >= altura) {
            saida_.avisos.append(QStringLiteral("Margens inválidas; a página foi usada sem margens."));
            l = r = t = b = 0;
        }
        area_ = QPointF(l, t);
        larguraArea_ = largura - l - r;
        alturaArea_ = altura - t - b;
        paginaModelo_ = &pagina.no();
        lerColunas(pagina.no());
    }

    double larguraArea() const { return larguraArea_; }
    double larguraColuna() const { return larguraColuna_; }

    void iniciar(const BandaRelatorio* titulo, const BandaRelatorio* cabecalhoPagina,
                 const BandaRelatorio* rodapePagina) {
        cabecalho_ = cabecalhoPagina;
        rodape_ = rodapePagina;
        novaPagina(titulo);
    }

    // Places a band of the given height at the next free place; returns its origin.
    QPointF reservar(double altura) {
        // Breaks only when the band passes the limit and something already sits in this column. A
        // band taller than the area is therefore placed at the top of an empty column and runs
        // over, instead of opening pages without end.
        if (y_ + altura > limite_ + kFolga && y_ > topoColuna_ + kFolga) {
            // The next page column comes first; past the last one, a new page starts at column 0.
            if (coluna_ + 1 < static_cast<int>(posicoes_.size())) {
                ++coluna_;
                y_ = topoColuna_;
            } else {
                novaPagina(nullptr);
            }
        }
        const QPointF origem(area_.x() + posicoes_[coluna_], y_);
        y_ += altura;
        return origem;
    }

    void colocar(const BandaRelatorio& banda, QPointF origem, long long linha) {
        if (!saida_.paginas.empty())
            saida_.paginas.back().bandas.push_back({&banda.no(), origem, linha});
    }

    bool cheio() const { return static_cast<int>(saida_.paginas.size()) >= kMaximoPaginas; }

private:
    void lerColunas(const Fr3No& no) {
        int colunas = inteiro(no, "Columns", 1);
        if (colunas > kMaximoColunas) {
            saida_.avisos.append(
                QStringLiteral("%1 colunas na página; usadas %2.").arg(colunas).arg(kMaximoColunas));
            colunas = kMaximoColunas;
        }
        // A column count of 0 or below, or a missing attribute, means one column.
        colunas = std::max(colunas, 1);
        larguraColuna_ = fr3::numeroOu(no.atributo(QStringLiteral("ColumnWidth")), 0);
        // Without a usable width, the columns share the area: 190 mm across 2 columns gives 95 mm
        // each.
        if (!(larguraColuna_ > 0) || larguraColuna_ > kMaiorPapelMm)
            larguraColuna_ = larguraArea_ / colunas;
        const QStringList linhas =
            no.atributo(QStringLiteral("ColumnPositions.Text"))
                .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
        for (int i = 0; i < colunas; ++i) {
            // Each line of ColumnPositions.Text is one column's left offset in mm. A missing or
            // absurd line falls back to i * larguraColuna_, giving 0, 95 and 190 for three 95 mm
            // columns.
            const auto v = i < linhas.size() ? fr3::numero(linhas[i]) : std::nullopt;
            posicoes_.push_back(v && std::fabs(*v) <= kMaiorPapelMm ? *v : i * larguraColuna_);
        }
    }

    void novaPagina(const BandaRelatorio* titulo) {
        PaginaDiagramada p;
        p.paginaModelo = paginaModelo_;
        p.tamanhoMm = tamanho_;
        p.areaMm = area_;
        saida_.paginas.push_back(std::move(p));
        y_ = area_.y();
        const double fundo = area_.y() + alturaArea_;
        double alturaRodape = 0;
        if (rodape_) {
            // The page footer is pinned to the bottom and capped at the area's height; limite_
            // keeps other bands above it.
            alturaRodape = std::min(alturaMm(*rodape_), alturaArea_);
            saida_.paginas.back().bandas.push_back(
                {&rodape_->no(), QPointF(area_.x(), fundo - alturaRodape), -1});
        }
        limite_ = fundo - alturaRodape;
        // The report title goes only on the first page (iniciar passes it, while reservar passes
        // nullptr), above the page header that every page repeats.
        for (const BandaRelatorio* b : {titulo, cabecalho_})
            if (b) {
                saida_.paginas.back().bandas.push_back({&b->no(), QPointF(area_.x(), y_), -1});
                y_ += alturaMm(*b);
            }
        coluna_ = 0;
        topoColuna_ = y_;
    }

    Diagramacao& saida_;
    const Fr3No* paginaModelo_ = nullptr;
    QSizeF tamanho_;
    QPointF area_;
    double larguraArea_ = 0, alturaArea_ = 0, larguraColuna_ = 0;
    std::vector<double> posicoes_;
    const BandaRelatorio* cabecalho_ = nullptr;
    const BandaRelatorio* rodape_ = nullptr;
    double y_ = 0, limite_ = 0, topoColuna_ = 0;
    int coluna_ = 0;
};

long long repeticoes(const BandaRelatorio& mestre, long long quantidadeLinhas, QStringList& avisos) {
    const QString conjunto = mestre.no().atributo(QStringLiteral("DataSetName"));
    if (!conjunto.isEmpty()) {
        // A master band tied to the label link prints once per label row; a band naming any other
        // data set is skipped.
        if (conjunto.compare(QLatin1String(CamposEtiqueta::kNomeLink), Qt::CaseInsensitive) == 0)
            return quantidadeLinhas;
        avisos.append(
            QStringLiteral("A banda %1 usa o conjunto de dados \"%2\", que não existe; ela não foi impressa.")
                .arg(mestre.nome(), conjunto));
        return 0;
    }
    const long long n = inteiro(mestre.no(), "RowCount", 0);
    if (n > kMaximoRepeticoes) {
        avisos.append(QStringLiteral("RowCount %1 na banda %2; usadas %3 linhas.")
                          .arg(n)
                          .arg(mestre.nome())
                          .arg(kMaximoRepeticoes));
        return kMaximoRepeticoes;
    }
    return std::max(0LL, n);
}

void diagramarPagina(const PaginaRelatorio& pagina, long long quantidadeLinhas, Diagramacao& saida) {
    std::vector<BandaRelatorio> bandas = pagina.bandas();
    // The stable sort keeps template order for bands at equal tops. It decides which band of each
    // kind primeira picks and the order in which master bands print.
    std::stable_sort(bandas.begin(), bandas.end(), [](const BandaRelatorio& a, const BandaRelatorio& b) {
        return a.topoPx() < b.topoPx();
    });
    auto primeira = [&](TipoBanda tipo) -> const BandaRelatorio* {
        for (const auto& b : bandas)
            if (b.tipo() == tipo)
                return &b;
        return nullptr;
    };
    const BandaRelatorio* cabecalho = primeira(TipoBanda::Cabecalho);
    const BandaRelatorio* rodape = primeira(TipoBanda::Rodape);
    const BandaRelatorio* resumo = primeira(TipoBanda::Resumo);

    Paginador p(pagina, saida);
    p.iniciar(primeira(TipoBanda::TituloRelatorio), primeira(TipoBanda::CabecalhoPagina),
              primeira(TipoBanda::RodapePagina));

    for (const auto& mestre : bandas) {
        if (mestre.tipo() != TipoBanda::DadosMestre)
            continue;
        const long long n = repeticoes(mestre, quantidadeLinhas, saida.avisos);
        if (n == 0)
            continue;
        if (cabecalho)
            p.colocar(*cabecalho, p.reservar(alturaMm(*cabecalho)), -1);
        // Row i + c goes into slot c of one reserved strip, so with 3 columns and 7 rows the
        // strips hold rows 0-2, 3-5 and 6.
        int colunas = std::clamp(inteiro(mestre.no(), "Columns", 1), 1, kMaximoColunas);
        const double lColunaPx = fr3::numeroOu(mestre.no().atributo(QStringLiteral("ColumnWidth")), 0);
        const double vaoPx = fr3::numeroOu(mestre.no().atributo(QStringLiteral("ColumnGap")), 0);
        // The step between band columns is ColumnWidth plus ColumnGap, in template pixels. With no
        // usable value, the page column is split evenly, and a single column needs no step.
        double passo = fr3::pixelsParaMm(std::max(0.0, lColunaPx) + std::max(0.0, vaoPx));
        if (!(passo > 0) || passo > kMaiorPapelMm)
            passo = (colunas > 1 ? p.larguraColuna() / colunas : 0);
        const double altura = alturaMm(mestre);
        // Stops once the page limit is reached; the remaining rows are dropped and the warning
        // below is added.
        for (long long i = 0; i < n && !p.cheio(); i += colunas) {
            const QPointF origem = p.reservar(altura);
            for (long long c = 0; c < colunas && i + c < n; ++c)
                p.colocar(mestre, origem + QPointF(c * passo, 0), i + c);
        }
        if (rodape)
            p.colocar(*rodape, p.reservar(alturaMm(*rodape)), -1);
    }
    if (resumo)
        p.colocar(*resumo, p.reservar(alturaMm(*resumo)), -1);
    if (p.cheio())
        saida.avisos.append(
            QStringLiteral("O documento passou de %1 páginas e foi cortado.").arg(kMaximoPaginas));
}

} // namespace

Diagramacao diagramar(const Relatorio& relatorio, long long quantidadeLinhas) {
    Diagramacao saida;
    for (const PaginaRelatorio& pagina : relatorio.paginas()) {
        if (static_cast<int>(saida.paginas.size()) >= kMaximoPaginas)
            break;
        // A negative row count is treated as none; each template page is laid out in turn into the
        // same output until the page limit.
        diagramarPagina(pagina, std::max(0LL, quantidadeLinhas), saida);
    }
    return saida;
}

} // namespace mvf::labels
