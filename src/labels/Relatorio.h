#pragma once

#include "labels/Fr3No.h"

#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

namespace mvf::labels {

enum class TipoBanda {
    TituloRelatorio, // TfrxReportTitle: once, at the start
    Resumo,          // TfrxReportSummary: once, after the last row
    CabecalhoPagina, // TfrxPageHeader: top of every page
    RodapePagina,    // TfrxPageFooter: bottom of every page
    Cabecalho,       // TfrxHeader: before the master rows
    Rodape,          // TfrxFooter: after the master rows
    DadosMestre,     // TfrxMasterData: once per label row
    Outra,           // kept, not drawn
};

enum class TipoObjeto { Memo, CodigoBarras, CodigoBarras2D, Imagem, Linha, Forma, Outro };

// A drawable object of a band or page. A light view over its element: copies share it, and
// edits (move, resize, text) go straight into the template. Geometry is in the file's unit,
// pixels at 96 dpi, relative to the band (or the page's printable area).
class ObjetoRelatorio {
public:
    explicit ObjetoRelatorio(Fr3No* no) : no_(no) {}
    static TipoObjeto tipoDaTag(const QString& tag);

    TipoObjeto tipo() const { return tipoDaTag(no_->tag()); }
    QString nome() const { return no_->atributo(QStringLiteral("Name")); }
    QRectF geometria() const;
    void setGeometria(const QRectF& px);

    // A memo's text, from whichever property the file uses (Text, Memo.UTF8W, Memo.UTF8,
    // Memo.Text); line breaks as "\r\n". setTexto writes Text and drops the older forms.
    QString texto() const;
    void setTexto(const QString& texto);

    Fr3No& no() const { return *no_; }

private:
    Fr3No* no_;
};

class BandaRelatorio {
public:
    explicit BandaRelatorio(Fr3No* no) : no_(no) {}
    static bool ehBanda(const QString& tag);

    TipoBanda tipo() const;
    QString nome() const { return no_->atributo(QStringLiteral("Name")); }
    double alturaPx() const;
    void setAlturaPx(double px);
    // The band's place in the designer; it orders bands of one kind, nothing else.
    double topoPx() const;
    std::vector<ObjetoRelatorio> objetos() const;

    Fr3No& no() const { return *no_; }

private:
    Fr3No* no_;
};

class PaginaRelatorio {
public:
    explicit PaginaRelatorio(Fr3No* no) : no_(no) {}

    // Paper size in millimetres as drawn (landscape already swapped).
    double larguraMm() const;
    double alturaMm() const;
    bool paisagem() const;
    double margemEsquerdaMm() const;
    double margemDireitaMm() const;
    double margemSuperiorMm() const;
    double margemInferiorMm() const;

    std::vector<BandaRelatorio> bandas() const;
    // Objects placed on the page itself, outside any band.
    std::vector<ObjetoRelatorio> objetos() const;

    Fr3No& no() const { return *no_; }

private:
    Fr3No* no_;
};

// A label template: the whole XML tree of a .fr3 file with typed views on the parts the
// program draws. Copyable (deep copy).
class Relatorio {
public:
    // An empty report (no pages), as the component is after a failed load.
    Relatorio();
    explicit Relatorio(std::unique_ptr<Fr3No> raiz);
    Relatorio(const Relatorio& outro);
    Relatorio& operator=(const Relatorio& outro);
    Relatorio(Relatorio&&) noexcept;
    Relatorio& operator=(Relatorio&&) noexcept;
    ~Relatorio();

    // The component's built-in report: the 104 x 23 mm three-column label of base.fr3.
    static Relatorio embutido();

    bool vazio() const { return paginas().empty(); }
    std::vector<PaginaRelatorio> paginas() const;
    Fr3No& raiz() const { return *raiz_; }

private:
    std::unique_ptr<Fr3No> raiz_;
};

} // namespace mvf::labels
