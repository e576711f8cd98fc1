/*
 * Builds the label-printing page: an entry row (code, product lookup, quantity, insert), a
 * template selector with a refresh button, an item and label counter, print and clear buttons, and
 * a grid of the print list. Products come from ControleEtiquetas into ModeloProdutos, which both
 * the lookup combo and its completer share. Inserted items go into the controller's list, which
 * ModeloListaImpressao wraps; each change is followed by atualizar() and a counter refresh.
 * produtoAtual_ holds the lookup's chosen row; the code box and the lookup follow each other. An
 * event filter moves Enter through the entry fields and turns leaving the code box into a product
 * search. Until setControle receives a controller, loads, inserts and removals do nothing.
 */
#include "app/pages/PaginaImprimirEtiqueta.h"

#include "app/TMensageAnimada.h"
#include "app/T_frmMessageBox.h"
#include "app/etiquetas/ControleEtiquetas.h"
#include "app/etiquetas/GradeTextoVazio.h"
#include "app/etiquetas/ModeloListaImpressao.h"
#include "app/etiquetas/ModeloProdutos.h"
#include "app/etiquetas/ProporcaoColunas.h"
#include "app/pages/EstiloPagina.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

namespace mvf {

namespace {

// The same message is shown by both product checks in _btnInserirClick.
const char* const kInformeProduto = "Informe o produto!";

// Shows an animated error message with an empty title.
void erro(const std::string& mensagem) {
    TMensageAnimada::Show("", mensagem, MsgBoxTypes::mabtErro);
}

// The cast to QKeyEvent is only reached after the KeyPress check. Both the main Return key and the
// keypad Enter key count.
bool ehEnter(QEvent* evento) {
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

// The validator accepts zero to nine digits, so the box may be empty (toLongLong gives 0, which
// insert rejects) and never exceeds 999999999. The validator is parented to the box.
QLineEdit* caixaNumerica(QWidget* pai) {
    auto* caixa = new QLineEdit(pai);
    caixa->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,9}"), caixa));
    return caixa;
}

} // namespace

PaginaImprimirEtiqueta::PaginaImprimirEtiqueta(QWidget* parent) : QWidget(parent) {
    setObjectName("_tabImprimirEtiqueta");
    Confirmar = [](QWidget* dono, const QString& titulo, const QString& mensagem) {
        return T_frmMessageBox::Confirmar(dono, titulo, mensagem);
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CriarTituloPagina("Imprimir Etiqueta", this));

    auto* entrada = new QGridLayout;
    _edtCodigoProduto = caixaNumerica(this);
    _edtCodigoProduto->setObjectName("_edtCodigoProduto");
    _MtbListarProdutos = new ModeloProdutos(this);
    _lokNomeProduto = new QComboBox(this);
    _lokNomeProduto->setObjectName("_lokNomeProduto");
    // The combo is editable so the user can type to search; NoInsert keeps typed text from
    // becoming a new row.
    _lokNomeProduto->setEditable(true);
    _lokNomeProduto->setInsertPolicy(QComboBox::NoInsert);
    _lokNomeProduto->setModel(_MtbListarProdutos);
    // The closed combo shows the description column of the shared product model.
    _lokNomeProduto->setModelColumn(ModeloProdutos::kColunaDescricao);
    // The drop-down shows the three columns; thousands of rows stay cheap in a view.
    auto* visao = new QTableView(_lokNomeProduto);
    visao->setSelectionBehavior(QAbstractItemView::SelectRows);
    visao->verticalHeader()->setVisible(false);
    visao->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    visao->horizontalHeader()->setStretchLastSection(true);
    visao->setMinimumWidth(520);
    _lokNomeProduto->setView(visao);
    // Widths are set after setView, when the view already has the model's columns; 70 + 330 px,
    // with the last column stretching to fill the 520 px minimum.
    visao->setColumnWidth(0, 70);
    visao->setColumnWidth(1, 330);
    // Typing searches the descriptions anywhere in the text.
    auto* busca = new QCompleter(_MtbListarProdutos, _lokNomeProduto);
    busca->setCompletionColumn(ModeloProdutos::kColunaDescricao);
    busca->setCaseSensitivity(Qt::CaseInsensitive);
    busca->setFilterMode(Qt::MatchContains);
    busca->setCompletionMode(QCompleter::PopupCompletion);
    _lokNomeProduto->setCompleter(busca);
    // This runs before the currentIndexChanged connection, so lookupAlterado does not run and
    // produtoAtual_ stays -1.
    _lokNomeProduto->setCurrentIndex(-1);
    _edtQuantidade = caixaNumerica(this);
    _edtQuantidade->setObjectName("_edtQuantidade");
    _btnInserir = new QPushButton("Inserir", this);
    entrada->addWidget(new QLabel("Código", this), 0, 0);
    entrada->addWidget(new QLabel("Descrição do produto", this), 0, 1);
    entrada->addWidget(new QLabel("Quantidade", this), 0, 2);
    entrada->addWidget(_edtCodigoProduto, 1, 0);
    entrada->addWidget(_lokNomeProduto, 1, 1);
    entrada->addWidget(_edtQuantidade, 1, 2);
    entrada->addWidget(_btnInserir, 1, 3);
    entrada->setColumnStretch(1, 1);
    layout->addLayout(entrada);

    auto* modelo = new QHBoxLayout;
    modelo->addWidget(new QLabel("Selecione uma etiqueta", this));
    _cbbListaEtiquetas = new QComboBox(this);
    _cbbListaEtiquetas->setObjectName("_cbbListaEtiquetas");
    _cbbListaEtiquetas->setMinimumWidth(240);
    _imgAtualizarEtiquetas = new QToolButton(this);
    _imgAtualizarEtiquetas->setText(QString::fromUtf8("\u21bb"));
    _imgAtualizarEtiquetas->setToolTip("Atualizar a lista de etiquetas");
    modelo->addWidget(_cbbListaEtiquetas);
    modelo->addWidget(_imgAtualizarEtiquetas);
    modelo->addStretch();
    _lblQtd = new QLabel("Itens : 0 | Etiquetas : 0", this);
    _lblQtd->setObjectName("_lblQtd");
    modelo->addWidget(_lblQtd);
    _btnImprimir = new QPushButton("Imprimir etiqueta", this);
    _btnLimpar = new QPushButton("Limpar lista", this);
    modelo->addWidget(_btnImprimir);
    modelo->addWidget(_btnLimpar);
    layout->addLayout(modelo);

    _grdItens = new GradeTextoVazio(QString::fromUtf8("<Não a produtos na lista>"), this);
    _grdItens->setObjectName("_grdItens");
    // Each resize of the grid reapplies proportions to its six columns, with the description
    // column taking the largest share.
    _grdItens->aoRedimensionar = [this] { AjustarColunas(*_grdItens, {6, 63, 6, 6, 9, 9}); };
    layout->addWidget(_grdItens, 1);

    connect(_btnInserir, &QPushButton::clicked, this, &PaginaImprimirEtiqueta::_btnInserirClick);
    connect(_btnImprimir, &QPushButton::clicked, this, &PaginaImprimirEtiqueta::_btnImprimirClick);
    connect(_btnLimpar, &QPushButton::clicked, this, &PaginaImprimirEtiqueta::_btnLimparClick);
    connect(_imgAtualizarEtiquetas, &QToolButton::clicked, this, &PaginaImprimirEtiqueta::ListarEtiquetas);
    // A double click removes that row, after confirmation in RemoverLinha.
    connect(_grdItens, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { RemoverLinha(i.row()); });
    connect(_lokNomeProduto, &QComboBox::currentIndexChanged, this, &PaginaImprimirEtiqueta::lookupAlterado);
    connect(busca, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this](const QModelIndex& i) {
        // The completer's index is of its own filtered model; its row is found by ID.
        const auto id = i.siblingAtColumn(0).data().toLongLong();
        // If the ID has no row in the product model, the lookup keeps its current choice.
        if (auto linha = _MtbListarProdutos->linhaDoId(id))
            _lokNomeProduto->setCurrentIndex(*linha);
    });
    // The filter receives key and focus events of these four widgets before they do.
    for (QWidget* w :
         std::initializer_list<QWidget*>{_edtCodigoProduto, _lokNomeProduto, _edtQuantidade, _btnInserir})
        w->installEventFilter(this);
}

PaginaImprimirEtiqueta::~PaginaImprimirEtiqueta() = default;

// The old list model is deleted before a new one is built on the new controller's list. _cdsItens
// is non-null exactly when controle_ is, and every method that uses _cdsItens checks controle_
// first.
void PaginaImprimirEtiqueta::setControle(ControleEtiquetas* controle) {
    controle_ = controle;
    delete _cdsItens;
    _cdsItens = nullptr;
    if (controle_) {
        _cdsItens = new ModeloListaImpressao(controle_->lista(), this);
        _grdItens->setModel(_cdsItens);
    }
    atualizarContador();
}

// Worked example: product ID 42 was shown at row 5, and after the reload it sits at row 7. The ID
// is read before the reload, the rows are replaced with signals blocked, and row 7 is then chosen
// with signals on, so lookupAlterado updates produtoAtual_ and the code box. If ID 42 is gone, the
// lookup stays empty.
void PaginaImprimirEtiqueta::ListarProdutos() {
    if (!controle_)
        return;
    try {
        // The lookup keeps showing the product it showed when that product is still active.
        const qlonglong anterior = produtoAtual_ >= 0 ? _MtbListarProdutos->produto(produtoAtual_).ID : -1;
        auto produtos = controle_->ListarProdutos();
        {
            // A combo box picks its first row when rows arrive; that is no choice of the user's.
            const QSignalBlocker quieto(_lokNomeProduto);
            _MtbListarProdutos->definir(std::move(produtos));
            // The reset is done by hand, since the blocked signal keeps lookupAlterado from
            // running.
            produtoAtual_ = -1;
            _lokNomeProduto->setCurrentIndex(-1);
        }
        if (const auto linha = _MtbListarProdutos->linhaDoId(anterior))
            _lokNomeProduto->setCurrentIndex(*linha);
    } catch (const std::exception& e) {
        erro(std::string("Erro : ") + e.what());
    }
    // Templates are reloaded even when the product load failed.
    ListarEtiquetas();
}

void PaginaImprimirEtiqueta::ListarEtiquetas() {
    if (!controle_)
        return;
    // The chosen name is read before the reload and searched for again afterwards; findText gives
    // -1 when it is gone, leaving no template chosen.
    const QString escolhida = _cbbListaEtiquetas->currentText();
    try {
        controle_->cadastro().ListarEtiquetas();
    } catch (const std::exception& e) {
        erro(std::string("Erro : ") + e.what());
        // On failure the selector keeps its previous entries.
        return;
    }
    _cbbListaEtiquetas->clear();
    for (const Etiqueta& e : controle_->cadastro()._cdsEtiqueta())
        _cbbListaEtiquetas->addItem(QString::fromStdString(e.NOME));
    _cbbListaEtiquetas->setCurrentIndex(_cbbListaEtiquetas->findText(escolhida));
}

// A row of -1 clears produtoAtual_ but leaves the code box as it is.
void PaginaImprimirEtiqueta::lookupAlterado(int linha) {
    produtoAtual_ = linha;
    if (linha >= 0)
        _edtCodigoProduto->setText(QString::number(_MtbListarProdutos->produto(linha).ID));
}

// An empty or unknown code leaves the lookup unchanged. Worked example: "007" parses to 7; if ID 7
// has a row, the lookup selects it, and lookupAlterado then rewrites the box as "7".
void PaginaImprimirEtiqueta::_edtCodigoProdutoExit() {
    const QString texto = _edtCodigoProduto->text().trimmed();
    if (texto.isEmpty())
        return;
    const auto linha = _MtbListarProdutos->linhaDoId(texto.toLongLong());
    if (!linha)
        return;
    _lokNomeProduto->setCurrentIndex(*linha);
    _edtQuantidade->setFocus();
}

// The checks run in this order: a description and a code above 0, then a quantity above 0, then a
// chosen row. The last check catches text typed into the lookup without picking a row, for example
// a description with code "5" and nothing selected.
void PaginaImprimirEtiqueta::_btnInserirClick() {
    if (_lokNomeProduto->currentText().trimmed().isEmpty() || _edtCodigoProduto->text().toLongLong() <= 0) {
        erro(kInformeProduto);
        return;
    }
    if (_edtQuantidade->text().toLongLong() <= 0) {
        erro("Informe uma quantidade válida!");
        return;
    }
    if (!controle_ || produtoAtual_ < 0) {
        erro(kInformeProduto);
        return;
    }
    const ProdutoEtiqueta& p = _MtbListarProdutos->produto(produtoAtual_);
    controle_->lista().AdicionarItem(p.ID, _edtQuantidade->text().toLongLong(), p.COD_BARRA, p.COD_ORIG,
                                     p.DESCRICAO, p.UNIDADE, p.COD_FAB, p.Preco(), p.VALOR_PROMOCAO);
    // After adding, the grid model and the counter are refreshed. The index is set to -1, which
    // clears produtoAtual_ through lookupAlterado but leaves the code box, so the code box is
    // cleared explicitly before focus returns to it for the next entry.
    _cdsItens->atualizar();
    atualizarContador();
    _lokNomeProduto->setCurrentIndex(-1);
    _lokNomeProduto->clearEditText();
    _edtQuantidade->clear();
    _edtCodigoProduto->clear();
    _edtCodigoProduto->setFocus();
}

// Printing needs a non-empty list and a template name; the name is passed to the controller's
// preview as text.
void PaginaImprimirEtiqueta::_btnImprimirClick() {
    if (!controle_ || controle_->lista().vazia()) {
        erro("Não a produtos na lista!");
        return;
    }
    if (_cbbListaEtiquetas->currentText().trimmed().isEmpty()) {
        erro("Selecione o modelo da etiqueta!");
        return;
    }
    controle_->VisualizarEtiqueta(_cbbListaEtiquetas->currentText().toStdString());
}

// An empty list is left alone without asking.
void PaginaImprimirEtiqueta::_btnLimparClick() {
    if (!controle_ || controle_->lista().vazia())
        return;
    if (!Confirmar(this, "Limpar", "Deseja limpar a lista de etiquetas?"))
        return;
    controle_->LimparLista();
    _cdsItens->atualizar();
    atualizarContador();
}

void PaginaImprimirEtiqueta::RemoverLinha(int linha) {
    if (!controle_ || linha < 0 || linha >= _cdsItens->rowCount())
        return;
    // The item's idtemp is read before the dialog, and the removal goes by that ID rather than by
    // row number.
    const std::int64_t idtemp = _cdsItens->idtemp(linha);
    if (!Confirmar(this, "Exclusão", "Deseja excluir esse registro?"))
        return;
    controle_->RemoverItem(idtemp);
    _cdsItens->atualizar();
    atualizarContador();
}

// Without a controller the counter shows zeros; otherwise the list supplies the text.
void PaginaImprimirEtiqueta::atualizarContador() {
    _lblQtd->setText(controle_ ? QString::fromStdString(controle_->lista().Quantidades())
                               : QStringLiteral("Itens : 0 | Etiquetas : 0"));
}

// Leaving the code box by Tab or mouse runs the product search. Enter moves code → lookup →
// quantity → Insert and then clicks Insert. Each handled Enter returns true, so the widget itself
// never receives that key.
bool PaginaImprimirEtiqueta::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == _edtCodigoProduto && evento->type() == QEvent::FocusOut)
        _edtCodigoProdutoExit();
    if (ehEnter(evento)) {
        if (objeto == _edtCodigoProduto) {
            _lokNomeProduto->setFocus();
            // Leaving by Enter finds the product as leaving by Tab does.
            _edtCodigoProdutoExit();
            return true;
        }
        if (objeto == _lokNomeProduto) {
            // The lookup is set back to the row already chosen before focus moves on.
            if (produtoAtual_ >= 0)
                _lokNomeProduto->setCurrentIndex(produtoAtual_);
            _edtQuantidade->setFocus();
            return true;
        }
        if (objeto == _edtQuantidade) {
            _btnInserir->setFocus();
            return true;
        }
        if (objeto == _btnInserir) {
            _btnInserir->click();
            return true;
        }
    }
    // Events not handled above go on to the base filter.
    return QWidget::eventFilter(objeto, evento);
}

} // namespace mvf
