/*
 * Builds the label register page as a two-page stack: page 0 lists the controller's labels in a
 * grid with an Editar button per row, page 1 edits one label. New, row edit, save, delete, preview
 * and template edit all go through controle_, and each action that needs it returns quietly while
 * it is null. The grid is rebuilt from the register after each listing, save and delete. The name
 * field's tooltip keeps the name as loaded or last saved and is handed to SalvarCadEtiqueta next
 * to the typed name.
 */
#include "app/pages/PaginaCadastroEtiqueta.h"

#include "app/TMensageAnimada.h"
#include "app/T_frmMessageBox.h"
#include "app/etiquetas/ControleEtiquetas.h"
#include "app/etiquetas/GradeTextoVazio.h"
#include "app/etiquetas/ProporcaoColunas.h"
#include "app/etiquetas/TextoMaiusculo.h"
#include "app/pages/EstiloPagina.h"
#include "data/NomeEtiqueta.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <exception>

namespace mvf {

namespace {

void aviso(const char* titulo, const std::string& mensagem, MsgBoxTypes tipo) {
    TMensageAnimada::Show(titulo, mensagem, tipo);
}

} // namespace

PaginaCadastroEtiqueta::PaginaCadastroEtiqueta(QWidget* parent) : QWidget(parent) {
    setObjectName("_tabCadastroDeEtiqueta");
    // A replaceable function so the delete prompt can be swapped out; by default it opens the
    // application's confirm dialog.
    Confirmar = [](QWidget* dono, const QString& titulo, const QString& mensagem) {
        return T_frmMessageBox::Confirmar(dono, titulo, mensagem);
    };
    auto* layout = new QVBoxLayout(this);
    _dxlytgrpCad = new QStackedWidget(this);
    _dxlytgrpCad->setObjectName("_dxlytgrpCad");
    layout->addWidget(_dxlytgrpCad);

    auto* lista = new QWidget(_dxlytgrpCad);
    auto* layoutLista = new QVBoxLayout(lista);
    layoutLista->addWidget(CriarTituloPagina("Etiquetas", lista));
    _grdEtiquetas = new GradeTextoVazio(QString(), lista);
    _grdEtiquetas->setObjectName("_grdEtiquetas");
    // Four columns; column 3 has no item text, only the per-row button set as an index widget in
    // preencherLista.
    _cdsEtiqueta = new QStandardItemModel(0, 4, this);
    _cdsEtiqueta->setHorizontalHeaderLabels({"Código", "Nome", "Descrição", "Editar"});
    _grdEtiquetas->setModel(_cdsEtiqueta);
    // On each resize the columns take the weights 4, 40, 47 and 8; PrepararLista applies 5, 40, 49
    // and 5 once on its own.
    _grdEtiquetas->aoRedimensionar = [this] { AjustarColunas(*_grdEtiquetas, {4, 40, 47, 8}); };
    layoutLista->addWidget(_grdEtiquetas, 1);
    _btnNovaEtiqueta = new QPushButton("Nova etiqueta", lista);
    auto* linhaNova = new QHBoxLayout;
    linhaNova->addWidget(_btnNovaEtiqueta);
    linhaNova->addStretch();
    layoutLista->addLayout(linhaNova);
    _dxlytgrpCad->addWidget(lista);

    auto* edicao = new QWidget(_dxlytgrpCad);
    auto* layoutEdicao = new QVBoxLayout(edicao);
    layoutEdicao->addWidget(CriarTituloPagina("Cadastrar Etiqueta", edicao));
    auto* campos = new QFormLayout;
    _edtIdEtiqueta = new QLineEdit(edicao);
    // Read-only: the code comes from the chosen row or the save result, and "0" marks a new label.
    _edtIdEtiqueta->setReadOnly(true);
    _edtNome = new QLineEdit(edicao);
    // The name takes at most 50 characters and the description 100.
    _edtNome->setMaxLength(50);
    _edtDescricao = new QLineEdit(edicao);
    _edtDescricao->setMaxLength(100);
    DigitarEmMaiusculas(*_edtNome);
    DigitarEmMaiusculas(*_edtDescricao);
    campos->addRow("Código", _edtIdEtiqueta);
    campos->addRow("Nome da etiqueta", _edtNome);
    campos->addRow("Descrição da etiqueta", _edtDescricao);
    layoutEdicao->addLayout(campos);
    auto* botoes = new QHBoxLayout;
    _btnSalvar = new QPushButton("Salvar", edicao);
    _btnExcluir = new QPushButton("Excluir", edicao);
    _btnVisualizar = new QPushButton("Visualizar demonstração", edicao);
    _btnEditarEtiqueta = new QPushButton("Editar etiqueta", edicao);
    for (QPushButton* b : {_btnSalvar, _btnExcluir, _btnVisualizar, _btnEditarEtiqueta})
        botoes->addWidget(b);
    botoes->addStretch();
    layoutEdicao->addLayout(botoes);
    auto* voltar = new QHBoxLayout;
    _imgVoltar = new QPushButton(QString::fromUtf8("\u2190"), edicao);
    _imgVoltar->setFlat(true);
    _lblVoltar = new QPushButton("Voltar", edicao);
    _lblVoltar->setFlat(true);
    voltar->addWidget(_imgVoltar);
    voltar->addWidget(_lblVoltar);
    voltar->addStretch();
    layoutEdicao->addLayout(voltar);
    layoutEdicao->addStretch();
    _dxlytgrpCad->addWidget(edicao);

    connect(_btnNovaEtiqueta, &QPushButton::clicked, this, &PaginaCadastroEtiqueta::_btnNovaEtiquetaClick);
    connect(_btnSalvar, &QPushButton::clicked, this, &PaginaCadastroEtiqueta::_btnSalvarClick);
    connect(_btnExcluir, &QPushButton::clicked, this, &PaginaCadastroEtiqueta::_btnExcluirClick);
    connect(_btnVisualizar, &QPushButton::clicked, this, &PaginaCadastroEtiqueta::_btnVisualizarClick);
    connect(_btnEditarEtiqueta, &QPushButton::clicked, this,
            &PaginaCadastroEtiqueta::_btnEditarEtiquetaClick);
    connect(_imgVoltar, &QPushButton::clicked, this, &PaginaCadastroEtiqueta::_imgVoltarClick);
    // The arrow and the Voltar text lead to the same handler.
    connect(_lblVoltar, &QPushButton::clicked, this, &PaginaCadastroEtiqueta::_imgVoltarClick);
    // The page opens on the list.
    _dxlytgrpCad->setCurrentIndex(0);
}

void PaginaCadastroEtiqueta::PrepararLista() {
    AjustarColunas(*_grdEtiquetas, {5, 40, 49, 5});
    // Without a controller the grid keeps its content; with one, a listing failure is shown and
    // the grid is still refilled from whatever the register holds.
    if (!controle_)
        return;
    try {
        controle_->cadastro().ListarEtiquetas();
    } catch (const std::exception& e) {
        aviso("Erro", std::string("Erro : ") + e.what(), MsgBoxTypes::mabtErro);
    }
    preencherLista();
}

void PaginaCadastroEtiqueta::preencherLista() {
    // Every row goes first, so a refill never keeps stale rows and a null controller leaves the
    // grid empty.
    _cdsEtiqueta->removeRows(0, _cdsEtiqueta->rowCount());
    if (!controle_)
        return;
    const auto& etiquetas = controle_->cadastro()._cdsEtiqueta();
    // Rows are sized up front so setItem and setIndexWidget can address each index directly.
    _cdsEtiqueta->setRowCount(static_cast<int>(etiquetas.size()));
    for (int i = 0; i < static_cast<int>(etiquetas.size()); ++i) {
        const Etiqueta& e = etiquetas[static_cast<std::size_t>(i)];
        _cdsEtiqueta->setItem(i, 0, new QStandardItem(QString::number(e.ID)));
        _cdsEtiqueta->setItem(i, 1, new QStandardItem(QString::fromStdString(e.NOME)));
        _cdsEtiqueta->setItem(i, 2, new QStandardItem(QString::fromStdString(e.DESCRICAO)));
        auto* editar = new QPushButton("Editar", _grdEtiquetas);
        editar->setObjectName("_btnEditarLinha");
        // Each button captures its row index; a refill makes new buttons for the new rows, and
        // EditarLinha checks the range again.
        connect(editar, &QPushButton::clicked, this, [this, i] { EditarLinha(i); });
        _grdEtiquetas->setIndexWidget(_cdsEtiqueta->index(i, 3), editar);
    }
}

void PaginaCadastroEtiqueta::OcultarEdicao() {
    _dxlytgrpCad->setCurrentIndex(0);
    // Same as the back handler: list shown and the template button hidden.
    _btnEditarEtiqueta->setVisible(false);
}

void PaginaCadastroEtiqueta::mostrarBotoesDeEdicao(bool visiveis) {
    _btnExcluir->setVisible(visiveis);
    _btnEditarEtiqueta->setVisible(visiveis);
    _btnVisualizar->setVisible(visiveis);
}

void PaginaCadastroEtiqueta::_btnNovaEtiquetaClick() {
    // Code "0" and an empty tooltip mark a new label for the save.
    _edtIdEtiqueta->setText("0");
    _edtDescricao->clear();
    _edtNome->clear();
    _edtNome->setToolTip(QString());
    // Delete, template edit and preview stay hidden until the label has been saved.
    mostrarBotoesDeEdicao(false);
    _dxlytgrpCad->setCurrentIndex(1);
}

void PaginaCadastroEtiqueta::EditarLinha(int linha) {
    // An index outside the model, such as from a button left after rows were removed, is ignored.
    if (linha < 0 || linha >= _cdsEtiqueta->rowCount())
        return;
    _edtIdEtiqueta->setText(_cdsEtiqueta->item(linha, 0)->text());
    _edtDescricao->setText(_cdsEtiqueta->item(linha, 2)->text());
    _edtNome->setText(_cdsEtiqueta->item(linha, 1)->text());
    // The tooltip records the name as loaded from the row.
    _edtNome->setToolTip(_cdsEtiqueta->item(linha, 1)->text());
    _dxlytgrpCad->setCurrentIndex(1);
    mostrarBotoesDeEdicao(true);
}

std::int64_t PaginaCadastroEtiqueta::idNaTela() const {
    // Blank or non-numeric text gives 0, the same as a new label.
    return _edtIdEtiqueta->text().trimmed().toLongLong();
}

void PaginaCadastroEtiqueta::_btnSalvarClick() {
    // A name that is blank after trimming is refused, but the untrimmed text is what gets checked
    // and saved.
    if (_edtNome->text().trimmed().isEmpty()) {
        aviso("Campo obrigatório", "Informe o nome da etiqueta", MsgBoxTypes::mabtErro);
        return;
    }
    if (_edtDescricao->text().trimmed().isEmpty()) {
        aviso("Campo obrigatório", "Informe a descrição da etiqueta", MsgBoxTypes::mabtErro);
        return;
    }
    const std::string nome = _edtNome->text().toStdString();
    // The name becomes a file name: one that would leave the templates folder, or that Windows
    // refuses, is turned down before anything is saved.
    const std::string motivo = MotivoNomeEtiquetaInvalido(nome);
    if (!motivo.empty()) {
        aviso(kNomeEtiquetaInvalido, motivo, MsgBoxTypes::mabtErro);
        return;
    }
    if (!controle_)
        return;
    std::string erro;
    std::int64_t id = 0;
    const bool salvo = controle_->cadastro().SalvarCadEtiqueta(
        _edtNome->toolTip().toStdString(), idNaTela(), _edtDescricao->text().toStdString(), nome, erro, id);
    // The grid is refilled even when the save failed, so it shows what the register holds now.
    preencherLista();
    if (!salvo) {
        aviso("Erro", erro, MsgBoxTypes::mabtErro);
        return;
    }
    // The code field now shows the saved id, so a later save or delete targets this label rather
    // than creating another.
    _edtIdEtiqueta->setText(QString::number(id));
    aviso("", "Cadastro realizado com sucesso!", MsgBoxTypes::mabtOk);
    // The row is saved but its file could not be made or moved: say so, or the user finds out
    // only when the template fails to open.
    if (!erro.empty())
        aviso("Atenção", erro, MsgBoxTypes::mabtAlerta);
    // The tooltip now holds the saved name, and the edit buttons appear for the saved label.
    _edtNome->setToolTip(_edtNome->text());
    mostrarBotoesDeEdicao(true);
}

void PaginaCadastroEtiqueta::_btnExcluirClick() {
    // A refused confirmation or a missing controller leaves the form as it is.
    if (!Confirmar(this, "Exclusão", "Deseja excluir esse registro?") || !controle_)
        return;
    std::string erro;
    // On success the fields are cleared, the grid refilled and the list shown; on failure the form
    // stays open with the error.
    if (controle_->cadastro().ExcluirCadEtiqueta(idNaTela(), erro)) {
        _edtNome->clear();
        _edtDescricao->clear();
        _edtIdEtiqueta->clear();
        preencherLista();
        aviso("", "Excluido com sucesso!", MsgBoxTypes::mabtOk);
        _dxlytgrpCad->setCurrentIndex(0);
    } else {
        aviso("Erro", erro, MsgBoxTypes::mabtErro);
    }
}

void PaginaCadastroEtiqueta::_btnEditarEtiquetaClick() {
    if (controle_)
        controle_->EditarEtiqueta(_edtNome->text().toStdString());
}

void PaginaCadastroEtiqueta::_btnVisualizarClick() {
    if (!controle_)
        return;
    std::string erro;
    // A preview failure is shown with the controller's message; the form stays as it is.
    if (!controle_->VisualizarEtiquetaDemo(_edtNome->text().toStdString(), erro))
        aviso("", erro, MsgBoxTypes::mabtErro);
}

void PaginaCadastroEtiqueta::_imgVoltarClick() {
    // The list is shown without saving, so unsaved edits in the form are kept until the next new
    // or row edit fills it.
    _dxlytgrpCad->setCurrentIndex(0);
    _btnEditarEtiqueta->setVisible(false);
}

} // namespace mvf
