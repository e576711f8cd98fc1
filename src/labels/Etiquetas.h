#pragma once

// The label engine: label templates in the .fr3 XML format of the shops' old report engine,
// laid out over label rows and painted with QPainter (preview, printer, PDF).
//
//     using namespace mvf::labels;
//     ComponenteRelatorio frx;                       // holds the built-in report until a load
//     QString erro;
//     if (!frx.CarregarArquivo(caminho, &erro)) ...  // missing or broken: false, report empty
//     CamposEtiqueta campos;                         // _cdsCamposEtiqueta
//     campos.preencherDemonstracaoVisualizacao();    // or expandirListaEtiquetas(itens, campos)
//     auto doc = frx.preparar(campos);
//     doc->quantidadePaginas(); doc->desenharPagina(i, painter);   // painter unit: 1 mm
//     doc->exportarPdf(arquivo, erro); doc->avisos();
//
// Editing: Relatorio::paginas() -> PaginaRelatorio::bandas() -> BandaRelatorio::objetos()
// give views whose setters (setGeometria, setTexto, Fr3No::definir) change the template in
// place; ComponenteRelatorio::Salvar (or salvarArquivoFr3) writes it back, everything the
// program does not understand included. A designer draws one band with Renderizador::desenhar.

#include "labels/CamposEtiqueta.h"
#include "labels/ComponenteRelatorio.h"
#include "labels/DocumentoEtiquetas.h"
#include "labels/Fr3Escritor.h"
#include "labels/Fr3Leitor.h"
#include "labels/Fr3Valores.h"
#include "labels/ListaEtiquetasJson.h"
#include "labels/Relatorio.h"
#include "labels/Renderizador.h"
