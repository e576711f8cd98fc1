#pragma once

#include "labels/Relatorio.h"

#include <QColor>
#include <QPointF>
#include <QString>

namespace mvf::edicao {

// The file stores objects in pixels at 96 dpi; the designer works in millimetres.
constexpr double kPxPorMm = 96.0 / 25.4;
inline double pxParaMm(double px) {
    return px / kPxPorMm;
}
inline double mmParaPx(double mm) {
    return mm * kPxPorMm;
}

// What the designer inserts.
enum class TipoNovoObjeto { Memo, CampoDados, CodigoBarras, Imagem, Linha, Retangulo };

// The first page, made (A4 portrait, 10 mm margins) when the report has none.
labels::PaginaRelatorio garantirPagina(labels::Relatorio& relatorio);
// The page's first master band, or null.
labels::Fr3No* bandaDados(const labels::PaginaRelatorio& pagina);
// The band new objects go to: the first master band, made (bound to _frxEtiqueta, 30 mm high,
// the printable width) when the page has none.
labels::BandaRelatorio garantirBandaDados(labels::Relatorio& relatorio);

// A name of the form prefixo + number that no element of the report has yet.
QString nomeLivre(const labels::Relatorio& relatorio, const QString& prefixo);

// Adds an object to `banda` at `cantoMm` (from the band's corner). For CampoDados `texto` is the
// field name; for Imagem it holds the file's bytes as hex ("" for an empty picture).
labels::Fr3No& inserirObjeto(labels::Relatorio& relatorio, labels::Fr3No& banda, TipoNovoObjeto tipo,
                             QPointF cantoMm, const QString& texto = {});

// The element named `nome` (without regard to case), or null.
labels::Fr3No* acharPorNome(const labels::Relatorio& relatorio, const QString& nome);
// The band or page element that holds `no`, or null.
labels::Fr3No* donoDe(const labels::Relatorio& relatorio, const labels::Fr3No& no);

// A Delphi colour number (0x00BBGGRR) for a colour, and back.
QString corDelphi(const QColor& cor);

// Picture.PropData for an image file's bytes: the graphic's class name then the image, as hex.
QString dadosImagem(const QByteArray& bytes);

// Paper codes the page setup offers.
constexpr int kPapelA4 = 9;
constexpr int kPapelCarta = 1;
constexpr int kPapelPersonalizado = 256;

} // namespace mvf::edicao
