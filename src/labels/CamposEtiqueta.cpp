/*
 * Holds the label rows that templates print and fills them in three ways: from the print list,
 * where expandirListaEtiquetas repeats each product by its quantity, and from two fixed
 * demonstration sets. Field names and the CampoEtiqueta enum share one order, so a name's index in
 * nomesCampos is cast straight to the field. Every row goes through adicionar, which cuts text
 * fields to tamanhoTexto, and removerIdTemp later drops the rows of one print-list entry.
 */
#include "labels/CamposEtiqueta.h"

namespace mvf::labels {

const QStringList& CamposEtiqueta::nomesCampos() {
    // Must stay in the enum's order, because campoDoNome casts the matching index to
    // CampoEtiqueta.
    static const QStringList nomes = {"ID",      "BARRA",       "CODFABRICANTE", "DESCRICAO",     "VALOR",
                                      "UNIDADE", "CODORIGINAL", "IDTEMP",        "VALOR_PROMOCAO"};
    return nomes;
}

std::optional<CampoEtiqueta> CamposEtiqueta::campoDoNome(const QString& nome) {
    const QStringList& nomes = nomesCampos();
    for (int i = 0; i < nomes.size(); ++i)
        if (nomes[i].compare(nome, Qt::CaseInsensitive) == 0)
            return static_cast<CampoEtiqueta>(i);
    return std::nullopt;
}

int CamposEtiqueta::tamanhoTexto(CampoEtiqueta campo) {
    switch (campo) {
    case CampoEtiqueta::BARRA:
        return 38;
    case CampoEtiqueta::CODFABRICANTE:
    case CampoEtiqueta::CODORIGINAL:
        return 60;
    case CampoEtiqueta::DESCRICAO:
        return 120;
    case CampoEtiqueta::UNIDADE:
        return 6;
    default:
        return 0;
    }
}

void CamposEtiqueta::adicionar(LinhaEtiqueta linha) {
    for (int i = 0; i < kQuantidadeCampos; ++i) {
        // Fields with length 0 (ID, VALOR, IDTEMP, VALOR_PROMOCAO) keep their QVariant type
        // untouched.
        const int tamanho = tamanhoTexto(static_cast<CampoEtiqueta>(i));
        QVariant& v = linha.valores[i];
        if (tamanho > 0 && !v.isNull()) {
            QString texto = v.toString();
            if (texto.size() > tamanho)
                texto.truncate(tamanho);
            // The text is stored even when nothing was cut, so a number put in BARRA comes out as
            // a QString; a 130-character DESCRICAO keeps its first 120.
            v = texto;
        }
    }
    linhas_.push_back(std::move(linha));
}

void CamposEtiqueta::removerIdTemp(long long idTemp) {
    std::erase_if(linhas_, [&](const LinhaEtiqueta& l) {
        const QVariant& v = l[CampoEtiqueta::IDTEMP];
        // Rows with a null IDTEMP, such as the demonstration rows, are never removed.
        return !v.isNull() && v.toLongLong() == idTemp;
    });
}

namespace {

LinhaEtiqueta linhaDemonstracao(int numero) {
    LinhaEtiqueta l;
    l[CampoEtiqueta::ID] = static_cast<qlonglong>(numero);
    l[CampoEtiqueta::BARRA] = QStringLiteral("1000000000016");
    l[CampoEtiqueta::CODFABRICANTE] = QStringLiteral("521");
    l[CampoEtiqueta::DESCRICAO] = QStringLiteral("NOME DO PRODUTO %1").arg(numero);
    l[CampoEtiqueta::VALOR] = 99.9;
    l[CampoEtiqueta::UNIDADE] = QStringLiteral("UN");
    l[CampoEtiqueta::CODORIGINAL] = QStringLiteral("494");
    return l;
}

} // namespace

void CamposEtiqueta::preencherDemonstracaoDesign() {
    esvaziar();
    for (int i = 0; i <= 10; ++i) {
        LinhaEtiqueta l = linhaDemonstracao(i);
        l[CampoEtiqueta::VALOR_PROMOCAO] = i == 0 ? 49.0 : 0.0;
        adicionar(std::move(l));
    }
}

void CamposEtiqueta::preencherDemonstracaoVisualizacao() {
    esvaziar();
    for (int i = 1; i <= 10; ++i)
        adicionar(linhaDemonstracao(i));
}

void expandirListaEtiquetas(const std::vector<ItemListaEtiqueta>& itens, CamposEtiqueta& campos) {
    campos.esvaziar();
    for (const ItemListaEtiqueta& item : itens)
        for (long long i = 0; i < item.quantidade; ++i)
            campos.adicionar(item.produto);
}

} // namespace mvf::labels
