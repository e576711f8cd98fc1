#pragma once

#include "labels/CamposEtiqueta.h"
#include "labels/ComponenteRelatorio.h"

#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QUndoStack;

namespace mvf {

class ItemObjetoEtiqueta;
class PropriedadesObjeto;

// The label designer: the template's first page in millimetres (paper, margins, column guides,
// bands) with its objects drawn by the engine; select, move, resize, insert, delete, copy and
// paste, undo and redo, page setup, a property panel and a live label; Save writes the .fr3
// back, keeping everything the engine does not know.
class DesignerEtiqueta : public QDialog {
    Q_OBJECT
public:
    // `pastaEtiquetas`: where a report tied to no file must be saved.
    DesignerEtiqueta(labels::ComponenteRelatorio& componente, const labels::CamposEtiqueta& campos,
                     std::filesystem::path pastaEtiquetas, QWidget* parent = nullptr);
    ~DesignerEtiqueta() override;

    // Test seams: where a report tied to no file is saved, which picture file is inserted, and
    // whether to leave with unsaved changes. The dialogs of the program unless replaced.
    std::function<QString()> EscolherArquivo;
    std::function<QString()> EscolherImagem;
    std::function<bool()> ConfirmarSaida;

    QGraphicsView* _vwPagina;
    QGraphicsScene* _cena;
    QUndoStack* _historico;
    PropriedadesObjeto* _pnlPropriedades;
    QLabel* _imgPrevia;
    QAction* _actSalvar;
    QAction* _actDesfazer;
    QAction* _actRefazer;
    QAction* _actGrade;

    // Every object item on the sheet, in template order.
    std::vector<ItemObjetoEtiqueta*> itens() const;
    std::vector<ItemObjetoEtiqueta*> selecionados() const;

    // Edits, each one step of the history.
    ItemObjetoEtiqueta* Inserir(int tipo, const QString& texto = {});
    void InserirCampo(const QString& campo);
    void InserirImagem();
    void MoverSelecao(double dxMm, double dyMm);
    void Excluir();
    void Copiar();
    void Colar();
    void ConfigurarPagina();
    // Writes the positions and sizes the items show into the template (after a mouse drag).
    void GravarGeometria();
    // Runs `alteracao` on the template as one step of the history, then redraws.
    void Alterar(const QString& descricao, const std::function<void(labels::Relatorio&)>& alteracao);

    // Ctrl+S. False (with a notice) when the file could not be written.
    bool Salvar();
    bool alterado() const;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void reconstruir(const QStringList& selecionar = {});
    void atualizarPrevia();
    void aoMudarSelecao();
    QStringList nomesSelecionados() const;

    labels::ComponenteRelatorio& componente_;
    const labels::CamposEtiqueta& campos_;
    std::filesystem::path pasta_;
    std::vector<std::unique_ptr<labels::Fr3No>> area_;
    bool reconstruindo_ = false;
};

} // namespace mvf
