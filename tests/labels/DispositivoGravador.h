#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <memory>
#include <vector>

namespace mvf::test {

// A paint device that keeps what is drawn on it instead of pixels: filled rectangles, lines and
// text runs, in millimetres from the page corner. Lets tests check the renderer's geometry.
class DispositivoGravador : public QPaintDevice {
public:
    struct Texto {
        QPointF baseMm; // start of the baseline
        QString texto;
        double alturaPx; // font pixel size after the painter's scaling, at 96 dpi
    };
    struct Linha {
        QPointF de, ate;
    };

    // A 254 dpi device: one unit is 0.1 mm.
    DispositivoGravador();
    ~DispositivoGravador() override;

    QPaintEngine* paintEngine() const override;

    std::vector<QRectF> retangulos; // mm
    std::vector<Texto> textos;
    std::vector<Linha> linhas;   // mm
    std::vector<QRectF> imagens; // mm

protected:
    int metric(PaintDeviceMetric metrica) const override;

private:
    std::unique_ptr<QPaintEngine> motor_;
};

} // namespace mvf::test
