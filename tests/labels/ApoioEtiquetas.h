#pragma once

#include "labels/CamposEtiqueta.h"
#include "labels/DocumentoEtiquetas.h"
#include "labels/Relatorio.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace mvf::test {

QString caminhoFixture(const QString& nome);
QByteArray lerFixture(const QString& nome);
// Reads a template from a fixture or text; fails the test when it cannot.
labels::Relatorio relatorioDe(const QByteArray& fr3);
labels::Relatorio relatorioFixture(const QString& nome);

// A template with one page and one master band (bound to _frxEtiqueta unless the band
// attributes name a data set), written from a few attributes.
QByteArray modeloSimples(const QString& atributosPagina, const QString& atributosBanda,
                         const QString& objetos);

// Label rows numbered from 1, with DESCRICAO "ITEM n", VALOR n + 0.5 and a valid EAN-13.
labels::CamposEtiqueta linhasNumeradas(int quantidade);

// A page rendered at `dpi` on white.
QImage renderizar(labels::DocumentoEtiquetas& doc, int pagina, double dpi);

} // namespace mvf::test
