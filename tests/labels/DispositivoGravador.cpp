/*
 * Implements the recording paint device. A private paint engine receives the QPainter calls made
 * on the device, keeps the current transform and brush through updateState, and appends geometry
 * to the device's public vectors after converting device units to millimetres. The device reports
 * a fixed 254 dpi surface of 10000 × 10000 units (1000 mm), so QPainter's unit conversions and the
 * engine's 0.1 mm factor agree. Rectangles and paths drawn without a brush and every drawPolygon
 * call are dropped, so tests see filled shapes, lines, images and text runs.
 */
#include "DispositivoGravador.h"

#include <QPainterPath>

namespace mvf::test {

namespace {

constexpr double kDpi = 254; // one device unit = 0.1 mm
constexpr double kMmPorUnidade = 0.1;

class MotorGravador : public QPaintEngine {
public:
    // The engine claims every feature, so QPainter passes paths, transforms and text to it
    // directly instead of emulating them itself.
    explicit MotorGravador(DispositivoGravador& d) : QPaintEngine(QPaintEngine::AllFeatures), d_(d) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the state the recording needs is kept; the transform maps logical coordinates to device
    // units before each record is stored.
    void updateState(const QPaintEngineState& estado) override {
        if (estado.state() & QPaintEngine::DirtyTransform)
            transformacao_ = estado.transform();
        if (estado.state() & QPaintEngine::DirtyBrush)
            pincel_ = estado.brush();
        if (estado.state() & QPaintEngine::DirtyFont)
            fonte_ = estado.font();
    }

    void drawRects(const QRectF* rects, int n) override {
        // Rectangles drawn with no brush are outlines rather than bars and are not recorded.
        if (pincel_.style() == Qt::NoBrush)
            return;
        for (int i = 0; i < n; ++i)
            d_.retangulos.push_back(mm(transformacao_.mapRect(rects[i])));
    }
    void drawLines(const QLineF* linhas, int n) override {
        for (int i = 0; i < n; ++i)
            d_.linhas.push_back(
                {ponto(transformacao_.map(linhas[i].p1())), ponto(transformacao_.map(linhas[i].p2()))});
    }
    void drawPath(const QPainterPath& caminho) override {
        // A filled path is stored as its bounding rectangle after transformation, which matches
        // the path exactly when it is an axis-aligned rectangle.
        if (pincel_.style() != Qt::NoBrush)
            d_.retangulos.push_back(mm(transformacao_.map(caminho).boundingRect()));
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override {
        d_.imagens.push_back(mm(transformacao_.mapRect(r)));
    }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        d_.imagens.push_back(mm(transformacao_.mapRect(r)));
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        // The square root of the determinant is the transform's uniform scale, so a scaled painter
        // enlarges the recorded size. Pixel size times scale gives device units; times 0.1 gives
        // mm, and times 96/25.4 gives pixels at 96 dpi. A 10-unit font at identity becomes 1 mm,
        // about 3.78 px.
        const double escala = std::sqrt(std::fabs(transformacao_.determinant()));
        d_.textos.push_back({ponto(transformacao_.map(p)), item.text(),
                             item.font().pixelSize() * escala * kMmPorUnidade * 96 / 25.4});
    }

private:
    static QPointF ponto(QPointF p) { return p * kMmPorUnidade; }
    static QRectF mm(const QRectF& r) {
        return QRectF(r.x() * kMmPorUnidade, r.y() * kMmPorUnidade, r.width() * kMmPorUnidade,
                      r.height() * kMmPorUnidade);
    }

    DispositivoGravador& d_;
    QTransform transformacao_;
    QBrush pincel_;
    QFont fonte_;
};

} // namespace

DispositivoGravador::DispositivoGravador() : motor_(std::make_unique<MotorGravador>(*this)) {}
DispositivoGravador::~DispositivoGravador() = default;

QPaintEngine* DispositivoGravador::paintEngine() const {
    return motor_.get();
}

// 10000 units over 1000 mm is exactly 254 dpi, matching kDpi.
int DispositivoGravador::metric(PaintDeviceMetric metrica) const {
    switch (metrica) {
    case PdmWidth:
    case PdmHeight:
        return 10000;
    case PdmWidthMM:
    case PdmHeightMM:
        return 1000;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return static_cast<int>(kDpi);
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    default:
        return 0;
    }
}

} // namespace mvf::test
