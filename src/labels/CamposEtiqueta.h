#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace mvf::labels {

// The fields of a label row, in the data set's order.
enum class CampoEtiqueta {
    ID,
    BARRA,
    CODFABRICANTE,
    DESCRICAO,
    VALOR,
    UNIDADE,
    CODORIGINAL,
    IDTEMP,
    VALOR_PROMOCAO
};
constexpr int kQuantidadeCampos = 9;

// One label: a value per field; a null QVariant is an empty (null) field. Integers are
// qlonglong, floating fields double, texts QString.
struct LinhaEtiqueta {
    std::array<QVariant, kQuantidadeCampos> valores;

    const QVariant& operator[](CampoEtiqueta c) const { return valores[static_cast<int>(c)]; }
    QVariant& operator[](CampoEtiqueta c) { return valores[static_cast<int>(c)]; }
};

// _cdsCamposEtiqueta: the label rows a template reads through the link named _frxEtiqueta,
// one row per label to print, in print order.
class CamposEtiqueta {
public:
    static constexpr const char* kNomeLink = "_frxEtiqueta";

    // "ID", "BARRA", ... in field order.
    static const QStringList& nomesCampos();
    // The field of a name, without regard to case; nothing for an unknown name.
    static std::optional<CampoEtiqueta> campoDoNome(const QString& nome);
    // Largest text length of a text field (BARRA 38, DESCRICAO 120, ...); 0 for other fields.
    static int tamanhoTexto(CampoEtiqueta campo);

    void esvaziar() { linhas_.clear(); }
    // Appends the row, cutting texts to their field's length as the data set does.
    void adicionar(LinhaEtiqueta linha);
    // Drops every row printed from the print-list row IDTEMP (removing a list row does this).
    void removerIdTemp(long long idTemp);
    const std::vector<LinhaEtiqueta>& linhas() const { return linhas_; }
    bool vazio() const { return linhas_.empty(); }

    // The demonstration rows: the designer's 11 (rows 0 to 10, a promotion price of 49.0 on
    // row 0 and 0 on the rest) and the demo preview's 10 (rows 1 to 10, promotion null).
    // Both empty the data set first.
    void preencherDemonstracaoDesign();
    void preencherDemonstracaoVisualizacao();

private:
    std::vector<LinhaEtiqueta> linhas_;
};

// A row of the print list (_cdsItens): one product and how many labels it gets.
struct ItemListaEtiqueta {
    LinhaEtiqueta produto; // IDTEMP is the list row's number
    long long quantidade = 0;
};

// Rebuilds the label rows from the print list: QUANTIDADE copies of each row, in list order;
// none for a quantity below 1.
void expandirListaEtiquetas(const std::vector<ItemListaEtiqueta>& itens, CamposEtiqueta& campos);

} // namespace mvf::labels
