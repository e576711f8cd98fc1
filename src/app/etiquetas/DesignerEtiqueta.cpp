/*
 * Edits a label template in a dialog, treating the component's report as the single source of
 * truth and redrawing the scene from it after every change. Each edit runs through Alterar, which
 * copies the report, applies the change, pushes a PassoRelatorio holding both states and calls
 * reconstruir; undo and redo swap whole reports and rebuild again. Scene items are recreated on
 * every rebuild, so selection and edits track objects by their Name attribute rather than by item
 * pointers. Mouse drags reach the template through each item's alterado signal into
 * GravarGeometria, and arrow keys reach it through MoverSelecao.
 */
#include "app/etiquetas/DesignerEtiqueta.h"

#include "app/TMensageAnimada.h"
#include "app/T_frmMessageBox.h"
#include "app/etiquetas/ConfiguracaoPaginaEtiqueta.h"
#include "app/etiquetas/EdicaoRelatorio.h"
#include "app/etiquetas/ItemObjetoEtiqueta.h"
#include "app/etiquetas/PropriedadesObjeto.h"
#include "core/PathText.h"
#include "labels/Fr3Escritor.h"
#include "labels/Renderizador.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

namespace mvf {

using edicao::pxParaMm;
using labels::Fr3No;
using labels::Relatorio;

namespace {

// One step of the history: the whole template before and after (label templates are small).
class PassoRelatorio : public QUndoCommand {
public:
    // restaurar receives the report to put back; the designer's callback also rebuilds the scene
    // from it.
    PassoRelatorio(const QString& descricao, Relatorio antes, Relatorio depois,
                   std::function<void(const Relatorio&)> restaurar)
        : QUndoCommand(descricao), antes_(std::move(antes)), depois_(std::move(depois)),
          restaurar_(std::move(restaurar)) {}
    void undo() override { restaurar_(antes_); }
    // The template already holds `depois` when the step is recorded.
    void redo() override {
        // QUndoStack::push calls redo immediately, so skipping that first call keeps the change
        // from being applied a second time.
        if (!primeiro_)
            restaurar_(depois_);
        primeiro_ = false;
    }

private:
    Relatorio antes_;
    Relatorio depois_;
    std::function<void(const Relatorio&)> restaurar_;
    bool primeiro_ = true;
};

// The field names are read once and then reused by every designer that is opened.
const QStringList& camposDados() {
    static const QStringList campos = labels::CamposEtiqueta::nomesCampos();
    return campos;
}

// A missing attribute reads as "0" and a decimal comma is accepted; the number comes back in
// whatever unit the attribute holds.
double medidaMm(const Fr3No& no, const char* nome) {
    return no.atributo(nome, "0").replace(',', '.').toDouble();
}

} // namespace

DesignerEtiqueta::DesignerEtiqueta(labels::ComponenteRelatorio& componente,
                                   const labels::CamposEtiqueta& campos, std::filesystem::path pastaEtiquetas,
                                   QWidget* parent)
    : QDialog(parent), componente_(componente), campos_(campos), pasta_(std::move(pastaEtiquetas)) {
    setWindowTitle(componente_.arquivo().isEmpty()
                       ? QString("Editar etiqueta")
                       : "Editar etiqueta - " + QFileInfo(componente_.arquivo()).fileName());
    resize(1200, 760);
    // The save dialog opens in the labels folder, the only folder Salvar accepts for a new file.
    EscolherArquivo = [this] {
        return QFileDialog::getSaveFileName(this, "Salvar etiqueta",
                                            QString::fromStdString(pathToUtf8(pasta_)), "Etiquetas (*.fr3)");
    };
    EscolherImagem = [this] {
        return QFileDialog::getOpenFileName(this, "Inserir imagem", QString(),
                                            "Imagens (*.png *.jpg *.jpeg *.bmp)");
    };
    ConfirmarSaida = [this] {
        return T_frmMessageBox::Confirmar(this, "Etiqueta",
                                          "Há alterações não salvas. Deseja sair sem salvar?");
    };

    _historico = new QUndoStack(this);
    auto* barra = new QToolBar(this);
    _actSalvar = barra->addAction("Salvar", this, [this] { Salvar(); });
    _actSalvar->setShortcut(QKeySequence::Save);
    _actDesfazer = _historico->createUndoAction(this, "Desfazer");
    _actDesfazer->setShortcut(QKeySequence::Undo);
    _actRefazer = _historico->createRedoAction(this, "Refazer");
    _actRefazer->setShortcut(QKeySequence::Redo);
    barra->addAction(_actDesfazer);
    barra->addAction(_actRefazer);
    barra->addSeparator();
    barra->addAction("Copiar", this, [this] { Copiar(); })->setShortcut(QKeySequence::Copy);
    barra->addAction("Colar", this, [this] { Colar(); })->setShortcut(QKeySequence::Paste);
    barra->addAction("Excluir", this, [this] { Excluir(); })->setShortcut(QKeySequence::Delete);
    barra->addSeparator();
    barra->addAction("Texto", this,
                     [this] { Inserir(static_cast<int>(edicao::TipoNovoObjeto::Memo), "Texto"); });
    auto* menuCampos = new QMenu(this);
    for (const QString& campo : camposDados())
        menuCampos->addAction(campo, this, [this, campo] { InserirCampo(campo); });
    auto* botaoCampo = new QToolButton(barra);
    botaoCampo->setText("Campo");
    botaoCampo->setMenu(menuCampos);
    botaoCampo->setPopupMode(QToolButton::InstantPopup);
    barra->addWidget(botaoCampo);
    barra->addAction("Código de barras", this,
                     [this] { Inserir(static_cast<int>(edicao::TipoNovoObjeto::CodigoBarras)); });
    barra->addAction("Imagem", this, [this] { InserirImagem(); });
    barra->addAction("Linha", this, [this] { Inserir(static_cast<int>(edicao::TipoNovoObjeto::Linha)); });
    barra->addAction("Retângulo", this,
                     [this] { Inserir(static_cast<int>(edicao::TipoNovoObjeto::Retangulo)); });
    barra->addSeparator();
    barra->addAction("Página", this, [this] { ConfigurarPagina(); });
    _actGrade = barra->addAction("Grade 1 mm");
    _actGrade->setCheckable(true);
    // The grid setting is a static of ItemObjetoEtiqueta, so this toggle applies to every item.
    _actGrade->setChecked(ItemObjetoEtiqueta::AjustarGrade());
    connect(_actGrade, &QAction::toggled, this,
            [](bool ligado) { ItemObjetoEtiqueta::AjustarGrade() = ligado; });

    _cena = new QGraphicsScene(this);
    _vwPagina = new QGraphicsView(_cena, this);
    _vwPagina->setDragMode(QGraphicsView::RubberBandDrag);
    _vwPagina->setRenderHint(QPainter::Antialiasing);
    _vwPagina->setBackgroundBrush(QColor(200, 200, 200));
    // Four screen pixels per millimetre.
    _vwPagina->scale(4, 4);
    _pnlPropriedades = new PropriedadesObjeto(this);
    _imgPrevia = new QLabel(this);
    _imgPrevia->setObjectName("_imgPrevia");
    _imgPrevia->setMinimumHeight(120);
    _imgPrevia->setAlignment(Qt::AlignCenter);

    auto* lateral = new QVBoxLayout;
    lateral->addWidget(new QLabel("<b>Propriedades</b>", this));
    lateral->addWidget(_pnlPropriedades);
    lateral->addWidget(new QLabel("<b>Etiqueta com dados de demonstração</b>", this));
    lateral->addWidget(_imgPrevia);
    lateral->addStretch();
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(_vwPagina, 1);
    corpo->addLayout(lateral);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(barra);
    layout->addLayout(corpo);

    _vwPagina->installEventFilter(this);
    connect(_cena, &QGraphicsScene::selectionChanged, this, &DesignerEtiqueta::aoMudarSelecao);
    // A property change is applied to every selected object, each found by name in the report
    // being edited, all within one history step.
    connect(_pnlPropriedades, &PropriedadesObjeto::alterar, this,
            [this](const QString& descricao, std::function<void(Fr3No&)> alteracao) {
                const QStringList nomes = nomesSelecionados();
                Alterar(descricao, [&](Relatorio& r) {
                    for (const QString& nome : nomes)
                        if (Fr3No* no = edicao::acharPorNome(r, nome))
                            alteracao(*no);
                });
            });
    reconstruir();
}

DesignerEtiqueta::~DesignerEtiqueta() {
    // The scene reports its items leaving as a selection change; by then this dialog is gone.
    disconnect(_cena, nullptr, this, nullptr);
}

std::vector<ItemObjetoEtiqueta*> DesignerEtiqueta::itens() const {
    std::vector<ItemObjetoEtiqueta*> r;
    // Only object items are kept; the cast skips the paper, the guides, the band strips and the
    // band names.
    const auto todos = _cena->items(Qt::AscendingOrder);
    for (QGraphicsItem* i : todos)
        if (auto* item = dynamic_cast<ItemObjetoEtiqueta*>(i))
            r.push_back(item);
    return r;
}

std::vector<ItemObjetoEtiqueta*> DesignerEtiqueta::selecionados() const {
    std::vector<ItemObjetoEtiqueta*> r;
    for (ItemObjetoEtiqueta* item : itens())
        if (item->isSelected())
            r.push_back(item);
    return r;
}

QStringList DesignerEtiqueta::nomesSelecionados() const {
    QStringList nomes;
    for (ItemObjetoEtiqueta* item : selecionados())
        nomes << item->no().atributo("Name");
    return nomes;
}

void DesignerEtiqueta::reconstruir(const QStringList& selecionar) {
    // Set while the scene is cleared and refilled, so the selection changes this causes do not
    // fill the property panel with half-built items; the panel is refreshed once at the end.
    reconstruindo_ = true;
    _cena->clear();
    const Relatorio& rel = componente_.relatorio();
    // Objects are drawn with the first row of fields as demonstration data, or with no data when
    // there are no rows.
    const labels::LinhaEtiqueta* linha = campos_.vazio() ? nullptr : &campos_.linhas().front();
    if (!rel.vazio()) {
        const labels::PaginaRelatorio pagina = rel.paginas().front();
        const QRectF papel(0, 0, pagina.larguraMm(), pagina.alturaMm());
        // Z values stack the drawing: paper at -3, the margin area and page column guides at -2,
        // bands and their column guides at -1, and objects at the default 0 on top. A pen width of
        // 0 draws one screen pixel whatever the zoom.
        _cena->addRect(papel, QPen(Qt::black, 0), Qt::white)->setZValue(-3);
        const QRectF area = papel.adjusted(pagina.margemEsquerdaMm(), pagina.margemSuperiorMm(),
                                           -pagina.margemDireitaMm(), -pagina.margemInferiorMm());
        QPen guia(QColor(0, 150, 200), 0, Qt::DashLine);
        _cena->addRect(area, guia)->setZValue(-2);
        // Page columns: each column's left edge.
        const int colunas = pagina.no().atributo("Columns", "1").toInt();
        if (colunas > 1) {
            QStringList posicoes = pagina.no()
                                       .atributo("ColumnPositions.Text")
                                       .split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
            for (int i = 0; i < colunas; ++i) {
                const double x = i < posicoes.size() ? posicoes[i].replace(',', '.').toDouble()
                                                     : i * medidaMm(pagina.no(), "ColumnWidth");
                _cena->addLine(QLineF(area.left() + x, area.top(), area.left() + x, area.bottom()), guia)
                    ->setZValue(-2);
            }
        }
        for (const labels::BandaRelatorio& banda : pagina.bandas()) {
            const Fr3No& no = banda.no();
            // Band top, height and Width are in pixels and are converted to millimetres; a band
            // without Width spans the printable area.
            const QPointF origem(area.left(), area.top() + pxParaMm(banda.topoPx()));
            const double largura = no.tem("Width") ? pxParaMm(medidaMm(no, "Width")) : area.width();
            auto* faixa = _cena->addRect(QRectF(origem, QSizeF(largura, pxParaMm(banda.alturaPx()))),
                                         QPen(QColor(120, 120, 120), 0), QColor(245, 248, 255));
            faixa->setZValue(-1);
            auto* nome = _cena->addSimpleText(banda.nome());
            // A quarter scale keeps the name text small on the 4× view; the name sits 3.5 mm above
            // the band.
            nome->setScale(0.25);
            nome->setBrush(QColor(120, 120, 120));
            nome->setPos(origem + QPointF(0, -3.5));
            // Band columns: the later columns' left edges.
            const int colunasBanda = no.atributo("Columns", "1").toInt();
            const double larguraColuna = pxParaMm(medidaMm(no, "ColumnWidth"));
            const double espaco = pxParaMm(medidaMm(no, "ColumnGap"));
            // Lines start at the second column: with a width of 40 mm, a gap of 2 mm and 3
            // columns, lines fall 42 and 84 mm right of the band origin. No lines are drawn when
            // ColumnWidth is 0.
            for (int i = 1; i < colunasBanda && larguraColuna > 0; ++i) {
                const double x = origem.x() + i * (larguraColuna + espaco);
                _cena->addLine(QLineF(x, origem.y(), x, origem.y() + pxParaMm(banda.alturaPx())), guia)
                    ->setZValue(-1);
            }
            for (const labels::ObjetoRelatorio& objeto : banda.objetos()) {
                // Band objects are placed relative to the band's origin, and page objects below
                // relative to the printable area's corner. Every item reports drags back through
                // GravarGeometria.
                auto* item = new ItemObjetoEtiqueta(rel, objeto.no(), origem, linha);
                _cena->addItem(item);
                connect(item, &ItemObjetoEtiqueta::alterado, this, &DesignerEtiqueta::GravarGeometria);
            }
        }
        for (const labels::ObjetoRelatorio& objeto : pagina.objetos()) {
            auto* item = new ItemObjetoEtiqueta(rel, objeto.no(), area.topLeft(), linha);
            _cena->addItem(item);
            connect(item, &ItemObjetoEtiqueta::alterado, this, &DesignerEtiqueta::GravarGeometria);
        }
        // Leaves a 10 mm grey border around the paper.
        _cena->setSceneRect(papel.adjusted(-10, -10, 10, 10));
    }
    for (ItemObjetoEtiqueta* item : itens())
        if (selecionar.contains(item->no().atributo("Name"), Qt::CaseInsensitive))
            item->setSelected(true);
    reconstruindo_ = false;
    aoMudarSelecao();
    atualizarPrevia();
}

// The first master band as it prints with the current demonstration row.
void DesignerEtiqueta::atualizarPrevia() {
    const Relatorio& rel = componente_.relatorio();
    _imgPrevia->clear();
    if (rel.vazio())
        return;
    // Only the first master data band is shown; if there is none, the preview stays empty.
    for (const labels::BandaRelatorio& banda : rel.paginas().front().bandas()) {
        if (banda.tipo() != labels::TipoBanda::DadosMestre)
            continue;
        // Width is taken as pixels and drawn at that size, or 400 px when absent. Both sides are
        // at least 1 so the image is never empty.
        const double largura = banda.no().tem("Width") ? medidaMm(banda.no(), "Width") : 400;
        const QSizeF px(std::max(1.0, largura), std::max(1.0, banda.alturaPx()));
        // Scaled to fit 320 px wide, but never beyond 3×: a 200 px band gives 1.6, and an 80 px
        // band is capped at 3.
        const double escala = std::min(3.0, 320.0 / px.width());
        QImage imagem((px * escala).toSize(), QImage::Format_ARGB32);
        imagem.fill(Qt::white);
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(escala, escala);
        labels::Renderizador renderizador(rel);
        renderizador.desenhar(p, &banda.no(), QPointF(0, 0),
                              campos_.vazio() ? nullptr : &campos_.linhas().front());
        // The painter must finish before the image becomes a pixmap.
        p.end();
        _imgPrevia->setPixmap(QPixmap::fromImage(imagem));
        return;
    }
}

void DesignerEtiqueta::aoMudarSelecao() {
    if (reconstruindo_)
        return;
    std::vector<const Fr3No*> nos;
    for (ItemObjetoEtiqueta* item : selecionados())
        nos.push_back(&item->no());
    // Receives an empty list when nothing is selected.
    _pnlPropriedades->mostrar(nos);
}

void DesignerEtiqueta::Alterar(const QString& descricao, const std::function<void(Relatorio&)>& alteracao) {
    // The selection is saved first because the rebuild destroys every item. push runs the step's
    // redo, which does nothing the first time, so the report changes exactly once; the rebuild
    // then reselects the same names.
    const QStringList selecao = nomesSelecionados();
    Relatorio antes = componente_.relatorio();
    alteracao(componente_.relatorio());
    _historico->push(
        new PassoRelatorio(descricao, std::move(antes), componente_.relatorio(), [this](const Relatorio& r) {
            const QStringList s = nomesSelecionados();
            componente_.relatorio() = r;
            reconstruir(s);
        }));
    reconstruir(selecao);
}

ItemObjetoEtiqueta* DesignerEtiqueta::Inserir(int tipo, const QString& texto) {
    QString nome;
    Alterar("Inserir", [&](Relatorio& r) {
        // New objects always go into the data band, which garantirBandaDados provides when the
        // template lacks one.
        labels::BandaRelatorio banda = edicao::garantirBandaDados(r);
        Fr3No& no = edicao::inserirObjeto(r, banda.no(), static_cast<edicao::TipoNovoObjeto>(tipo),
                                          QPointF(2, 2), texto);
        nome = no.atributo("Name");
    });
    // The new item is found by the name the template gave it, because the scene was rebuilt; null
    // is returned if no item carries that name.
    _cena->clearSelection();
    for (ItemObjetoEtiqueta* item : itens())
        if (item->no().atributo("Name") == nome) {
            item->setSelected(true);
            return item;
        }
    return nullptr;
}

void DesignerEtiqueta::InserirCampo(const QString& campo) {
    Inserir(static_cast<int>(edicao::TipoNovoObjeto::CampoDados), campo);
}

void DesignerEtiqueta::InserirImagem() {
    // An empty path means the user cancelled, and nothing is inserted.
    const QString caminho = EscolherImagem();
    if (caminho.isEmpty())
        return;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        TMensageAnimada::Show("Erro", "Não foi possível ler a imagem: " + arquivo.errorString().toStdString(),
                              MsgBoxTypes::mabtErro);
        return;
    }
    // The whole file's bytes go through dadosImagem into the new object's text.
    Inserir(static_cast<int>(edicao::TipoNovoObjeto::Imagem), edicao::dadosImagem(arquivo.readAll()));
}

void DesignerEtiqueta::GravarGeometria() {
    struct Novo {
        QString nome;
        QRectF px;
    };
    std::vector<Novo> novos;
    // Only items whose pixel geometry differs from their node's are recorded, and names and rects
    // are copied by value before Alterar rebuilds the scene. When nothing differs, no history step
    // is made, so a click without a move adds nothing to undo.
    for (ItemObjetoEtiqueta* item : itens())
        if (item->geometriaPx() != labels::ObjetoRelatorio(&item->no()).geometria())
            novos.push_back({item->no().atributo("Name"), item->geometriaPx()});
    if (novos.empty())
        return;
    Alterar("Mover", [&](Relatorio& r) {
        for (const Novo& n : novos)
            if (Fr3No* no = edicao::acharPorNome(r, n.nome))
                labels::ObjetoRelatorio(no).setGeometria(n.px);
    });
}

void DesignerEtiqueta::MoverSelecao(double dxMm, double dyMm) {
    for (ItemObjetoEtiqueta* item : selecionados())
        item->setPos(item->pos() + QPointF(dxMm, dyMm));
    GravarGeometria();
}

void DesignerEtiqueta::Excluir() {
    const QStringList nomes = nomesSelecionados();
    // With nothing selected, no step is recorded.
    if (nomes.isEmpty())
        return;
    Alterar("Excluir", [&](Relatorio& r) {
        for (const QString& nome : nomes)
            if (Fr3No* no = edicao::acharPorNome(r, nome))
                if (Fr3No* dono = edicao::donoDe(r, *no))
                    dono->retirarFilho(no);
    });
}

void DesignerEtiqueta::Copiar() {
    // The clipboard holds copies of the nodes, so it survives later edits and rebuilds; its
    // previous content is discarded.
    area_.clear();
    for (ItemObjetoEtiqueta* item : selecionados())
        area_.push_back(std::make_unique<Fr3No>(item->no()));
}

void DesignerEtiqueta::Colar() {
    if (area_.empty())
        return;
    QStringList colados;
    Alterar("Colar", [&](Relatorio& r) {
        labels::BandaRelatorio banda = edicao::garantirBandaDados(r);
        for (const auto& copia : area_) {
            auto no = std::make_unique<Fr3No>(*copia);
            // A fresh name, and a little offset so the copy is seen beside the original.
            QString prefixo = no->atributo("Name");
            // Trailing digits are stripped before a free name is chosen, so "Memo3" gives the
            // prefix "Memo" for nomeLivre.
            prefixo.remove(QRegularExpression("\\d+$"));
            no->definir("Name", edicao::nomeLivre(r, prefixo.isEmpty() ? "Objeto" : prefixo));
            QRectF g = labels::ObjetoRelatorio(no.get()).geometria();
            labels::ObjetoRelatorio(no.get()).setGeometria(
                g.translated(edicao::mmParaPx(2), edicao::mmParaPx(2)));
            colados << no->atributo("Name");
            banda.no().adicionarFilho(std::move(no));
        }
    });
    _cena->clearSelection();
    for (ItemObjetoEtiqueta* item : itens())
        item->setSelected(colados.contains(item->no().atributo("Name")));
}

void DesignerEtiqueta::ConfigurarPagina() {
    // The dialog reads from a copy, so cancelling leaves the template untouched even if
    // garantirPagina changes that copy.
    Relatorio copia = componente_.relatorio();
    const labels::PaginaRelatorio pagina = edicao::garantirPagina(copia);
    ConfiguracaoPaginaEtiqueta dialogo(pagina, edicao::bandaDados(pagina), this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    Alterar("Página", [&](Relatorio& r) {
        const labels::PaginaRelatorio p = edicao::garantirPagina(r);
        // On acceptance, the page is ensured again on the real report and the dialog's values are
        // written within one undoable step.
        dialogo.aplicar(p.no(), edicao::bandaDados(p));
    });
}

bool DesignerEtiqueta::Salvar() {
    QString erro;
    if (componente_.arquivo().isEmpty()) {
        QString caminho = EscolherArquivo();
        // Cancelling the file dialog returns false without showing a notice.
        if (caminho.isEmpty())
            return false;
        if (!caminho.endsWith(".fr3", Qt::CaseInsensitive))
            caminho += ".fr3";
        // Templates are found by name in their folder; a file elsewhere would never be used.
        const QFileInfo escolhido(caminho);
        // Folders are compared by canonical path, so different spellings of the same folder still
        // match.
        if (QFileInfo(escolhido.absolutePath()).canonicalFilePath() !=
            QFileInfo(QString::fromStdString(pathToUtf8(pasta_))).canonicalFilePath()) {
            TMensageAnimada::Show("Erro", "Salve a etiqueta na pasta de etiquetas: " + pathToUtf8(pasta_),
                                  MsgBoxTypes::mabtErro);
            return false;
        }
        if (!labels::salvarArquivoFr3(componente_.relatorio(), caminho, erro)) {
            TMensageAnimada::Show("Erro", erro.toStdString(), MsgBoxTypes::mabtErro);
            return false;
        }
        // From now on the report is tied to that file, as if loaded from it.
        componente_.CarregarArquivo(caminho);
        setWindowTitle("Editar etiqueta - " + escolhido.fileName());
    } else if (!componente_.Salvar(erro)) {
        TMensageAnimada::Show("Erro", erro.toStdString(), MsgBoxTypes::mabtErro);
        return false;
    }
    // Marks the saved point: alterado is false until the next edit, and undoing past this point
    // counts as a change again.
    _historico->setClean();
    return true;
}

bool DesignerEtiqueta::alterado() const {
    return !_historico->isClean();
}

void DesignerEtiqueta::reject() {
    // Escape or closing with unsaved changes asks first; a refusal keeps the dialog open.
    if (alterado() && !ConfirmarSaida())
        return;
    QDialog::reject();
}

bool DesignerEtiqueta::eventFilter(QObject* objeto, QEvent* evento) {
    // The view would scroll on the arrow keys; with a selection they move it instead.
    if (objeto == _vwPagina && evento->type() == QEvent::KeyPress && !selecionados().empty()) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Left || tecla->key() == Qt::Key_Right || tecla->key() == Qt::Key_Up ||
            tecla->key() == Qt::Key_Down) {
            keyPressEvent(tecla);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void DesignerEtiqueta::keyPressEvent(QKeyEvent* evento) {
    // Shift moves 5 mm, otherwise 1 mm, since scene units are millimetres.
    const double passo = evento->modifiers() & Qt::ShiftModifier ? 5 : 1;
    switch (evento->key()) {
    case Qt::Key_Left:
        MoverSelecao(-passo, 0);
        return;
    case Qt::Key_Right:
        MoverSelecao(passo, 0);
        return;
    case Qt::Key_Up:
        MoverSelecao(0, -passo);
        return;
    case Qt::Key_Down:
        MoverSelecao(0, passo);
        return;
    default:
        // Other keys, such as Escape, keep the dialog's usual handling.
        QDialog::keyPressEvent(evento);
    }
}

} // namespace mvf
