#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;

namespace mvf {

class ControleEtiquetas;
class GradeTextoVazio;

// "Cadastro de etiqueta": the template list (view 0) and the template's edit view (view 1).
class PaginaCadastroEtiqueta : public QWidget {
    Q_OBJECT
public:
    explicit PaginaCadastroEtiqueta(QWidget* parent = nullptr);

    // The label side of the data module; until it is set the page shows an empty list.
    void setControle(ControleEtiquetas* controle) { controle_ = controle; }
    // Asks before a deletion; the program's dialog unless a test puts a stand-in here.
    std::function<bool(QWidget* dono, const QString& titulo, const QString& mensagem)> Confirmar;

    QStackedWidget* _dxlytgrpCad;
    // List view.
    GradeTextoVazio* _grdEtiquetas;
    QStandardItemModel* _cdsEtiqueta;
    QPushButton* _btnNovaEtiqueta;
    // Edit view.
    QLineEdit* _edtIdEtiqueta;
    QLineEdit* _edtNome;
    QLineEdit* _edtDescricao;
    QPushButton* _btnSalvar;
    QPushButton* _btnExcluir;
    QPushButton* _btnVisualizar;
    QPushButton* _btnEditarEtiqueta;
    QPushButton* _imgVoltar;
    QPushButton* _lblVoltar;

    // Column proportions for an opening, then the list reloaded; called before the page is shown.
    void PrepararLista();
    // Back to the list view; called each time the window is shown.
    void OcultarEdicao();

    void _btnNovaEtiquetaClick();
    // "Editar" of a list row.
    void EditarLinha(int linha);
    void _btnSalvarClick();
    void _btnExcluirClick();
    void _btnEditarEtiquetaClick();
    void _btnVisualizarClick();
    void _imgVoltarClick();

private:
    void preencherLista();
    void mostrarBotoesDeEdicao(bool visiveis);
    std::int64_t idNaTela() const;

    ControleEtiquetas* controle_ = nullptr;
};

} // namespace mvf
