/*
 * Writes the MGV-family load: for each item, gerarItem adds the item record and, depending on the
 * model and what the item holds, key, recipe, tare and lookup-table lines. Shared lines go through
 * AddOnce, so each distinct line appears once. Keyboard lines are collected in two local lists
 * during the walk and appended to the key list only after the last item.
 */
#include "scaleload/MgvWriter.h"

#include "core/Utf8.h"
#include "scaleload/MgvRegistros.h"
#include "scaleload/MgvRegistrosComplementares.h"

namespace mvf {

using M = TCargaBalModelo;
using P = CargaBalPapel;

void MgvWriter::Gerar(TCargaBalItens& itens, CargaBalListas& listas, const CargaBalAposItem& aposItem) {
    // Keyboard headers are gathered apart and go before every key line at the end.
    CargaLinhas cabecalhos;
    CargaLinhas teclas;
    for (std::size_t i = 0; i < itens.Count(); ++i) {
        TCargaBalItem& item = itens[i];
        gerarItem(item, listas, cabecalhos, teclas);
        aposItem(i, item);
    }
    // Order matters here: all distinct headers come first, then every key line in item order.
    listas[P::Teclas].AddAll(cabecalhos);
    listas[P::Teclas].AddAll(teclas);
}

void MgvWriter::gerarItem(TCargaBalItem& item, CargaBalListas& listas, CargaLinhas& cabecalhos,
                          CargaLinhas& teclas) {
    // The old Toledo model gets only its item record; no other list is filled for it.
    if (modelo_ == M::modToledo) {
        listas[P::Itens].Add(mgv::registroItemToledo(item));
        return;
    }
    const bool ver1 = modelo_ == M::modToledoMGV5Ver1;
    const bool mgv5 = modelo_ == M::modToledoMGV5;
    const bool comExtras = !ver1 && !mgv5; // MGV6, MGV7, Triunfo

    listas[P::Itens].Add(ver1 ? mgv::registroItemVer1(item) : mgv::registroItem(item, modelo_));

    // Ver1 writes no keys. MGV5 writes key lines without headers. MGV6, MGV7 and Triunfo also add
    // each distinct keyboard header once.
    if (!ver1 && item.Teclado.Tecla > 0) {
        if (comExtras)
            cabecalhos.AddOnce(mgv::registroCabecalhoTeclado(item.Teclado));
        teclas.Add(mgv::registroTecla(item));
    }

    if (utf8::length(item.InformacaoExtra.Receita) > 2) {
        // Ver1 keys its recipe on the item code, matching what registroItemVer1 writes; the other
        // models use the normalised code.
        const std::int32_t codigo = ver1 ? item.Codigo : item.CodigoInformacaoExtra(modelo_);
        listas[P::InformacaoExtra].AddOnce(mgv::registroInformacaoExtra(codigo, item.InformacaoExtra));
    }

    if (item.Tara.Codigo > 0) {
        // MGV6 and MGV7 take the long tare record; MGV5, Ver1 and Triunfo take the short one.
        const bool longo = modelo_ == M::modToledoMGV6 || modelo_ == M::modToledoMGV7;
        listas[P::Taras].AddOnce(longo ? mgv::registroTaraLongo(item.Tara)
                                       : mgv::registroTaraCurto(item.Tara));
    }
    // Read through a const view, so untouched blocks are not created.
    const TCargaBalItem& leitura = item;
    if (leitura.Nutricional->Codigo > 0)
        listas[P::Nutricional].AddOnce(mgv::registroNutricional(*leitura.Nutricional, modelo_));
    if (leitura.Fornecedor->Codigo > 0)
        listas[P::Fornecedores].AddOnce(mgv::registroFornecedor(*leitura.Fornecedor));
    if (leitura.Fracionador->Codigo > 0)
        listas[P::Fracionadores].AddOnce(mgv::registroFracionador(*leitura.Fracionador));
    if (leitura.Conservacao->Codigo > 0)
        listas[P::Conservacao].AddOnce(mgv::registroConservacao(*leitura.Conservacao));

    // The extra-field files are written only for the models whose item record carries the extra
    // codes.
    if (comExtras) {
        if (leitura.Extra1->Codigo > 0)
            listas[P::CampoExtra1].AddOnce(mgv::registroCampoExtra(*leitura.Extra1));
        if (leitura.Extra2->Codigo > 0)
            listas[P::CampoExtra2].AddOnce(mgv::registroCampoExtra(*leitura.Extra2));
    }

    if (item.Setor.Codigo > 0)
        listas[P::Setores].AddOnce(mgv::registroDepartamento(item.Setor));
}

} // namespace mvf
