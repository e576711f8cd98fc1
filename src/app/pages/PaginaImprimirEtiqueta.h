#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace mvf {

class ControleEtiquetas;
class GradeTextoVazio;
class ModeloListaImpressao;
class ModeloProdutos;

// "Imprimir Etiqueta": products picked into the print list with a number of labels each, a
// template chosen, and the labels previewed for printing.
class PaginaImprimirEtiqueta : public QWidget {
    Q_OBJECT
public:
    explicit PaginaImprimirEtiqueta(QWidget* parent = nullptr);
    ~PaginaImprimirEtiqueta() override;

    // The label side of the data module; until it is set the page has no products.
    void setControle(ControleEtiquetas* controle);
    // Asks before removing or clearing; the program's dialog unless a test puts a stand-in here.
    std::function<bool(QWidget* dono, const QString& titulo, const QString& mensagem)> Confirmar;

    QLineEdit* _edtCodigoProduto;
    QComboBox* _lokNomeProduto;
    QLineEdit* _edtQuantidade;
    QPushButton* _btnInserir;
    QComboBox* _cbbListaEtiquetas;
    QToolButton* _imgAtualizarEtiquetas;
    QLabel* _lblQtd;
    QPushButton* _btnImprimir;
    QPushButton* _btnLimpar;
    GradeTextoVazio* _grdItens;
    ModeloProdutos* _MtbListarProdutos;
    ModeloListaImpressao* _cdsItens = nullptr;

    // Reloads the products; called each time the page is opened from the navigation pane.
    void ListarProdutos();
    // Reloads the template selector, keeping the chosen template when it is still there.
    void ListarEtiquetas();

    void _btnInserirClick();
    void _btnImprimirClick();
    void _btnLimparClick();
    // Double click on a print-list row.
    void RemoverLinha(int linha);
    // Leaving the code box: the product of that code becomes the lookup's.
    void _edtCodigoProdutoExit();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void atualizarContador();
    void lookupAlterado(int linha);

    ControleEtiquetas* controle_ = nullptr;
    int produtoAtual_ = -1;
};

} // namespace mvf
