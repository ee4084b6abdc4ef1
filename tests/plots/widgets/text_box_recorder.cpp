/*
 * A QPainter on the recorder hands its work to the private Engine, which keeps only text. From
 * each state update it keeps the current transform. For each text item that is not blank it stores
 * the text, the tight box of its ink in device pixels and its font's pixel size. metric gives the
 * painter the device's size and resolution, and OverlappingTexts compares the stored boxes pair by
 * pair.
 */
#include "text_box_recorder.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QTextItem>
#include <QTransform>

class TTextBoxRecorder::Engine : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating any of them, so text reaches
    // drawTextItem as text rather than as paths sent to drawPath.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        // Only the transform is kept, so a rotated caption's box is recorded where the rotation
        // puts it.
        if (state.state() & QPaintEngine::DirtyTransform)
            fTransform = state.transform();
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QString text = item.text();
        // A text of spaces only has no ink and leaves no record.
        if (text.trimmed().isEmpty())
            return;
        // The tight box is measured from the baseline origin, so it is moved to p. mapRect then
        // takes the upright box around the turned rectangle, and toAlignedRect rounds it outward
        // to whole pixels.
        const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(text).translated(p);
        fTexts.push_back({text, fTransform.mapRect(ink).toAlignedRect(), item.font().pixelSize()});
    }

    // Everything else leaves no record.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}

    std::vector<TRecordedText> fTexts;

private:
    QTransform fTransform;
};

// One engine serves every painter and begin never clears it, so the texts of successive paintings
// add up.
TTextBoxRecorder::TTextBoxRecorder(int width, int height, int pixelsPerInch)
    : fWidth(width), fHeight(height), fPixelsPerInch(pixelsPerInch), fEngine(std::make_unique<Engine>())
{
}

TTextBoxRecorder::~TTextBoxRecorder() = default;

QPaintEngine* TTextBoxRecorder::paintEngine() const
{
    return fEngine.get();
}

const std::vector<TRecordedText>& TTextBoxRecorder::Texts() const
{
    return fEngine->fTexts;
}

int TTextBoxRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return fWidth;
    case PdmHeight: return fHeight;
    // Uses 25.4 millimetres to the inch in integers: 960 pixels at 96 per inch give 960 * 254 /
    // 960 = 254 mm.
    case PdmWidthMM: return fWidth * 254 / (10 * fPixelsPerInch);
    case PdmHeightMM: return fHeight * 254 / (10 * fPixelsPerInch);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return fPixelsPerInch;
    case PdmDepth: return 32;
    case PdmNumColors: return 0x7fffffff;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default: return 0;
    }
}

// Each pair is compared once, in the order recorded; boxes that only border each other do not
// intersect and are not reported.
std::vector<std::string> OverlappingTexts(const std::vector<TRecordedText>& texts)
{
    std::vector<std::string> pairs;
    for (std::size_t a = 0; a < texts.size(); ++a)
        for (std::size_t b = a + 1; b < texts.size(); ++b)
            if (texts[a].Ink.intersects(texts[b].Ink))
                pairs.push_back(('"' + texts[a].Text + "\" over \"" + texts[b].Text + '"').toStdString());
    return pairs;
}
