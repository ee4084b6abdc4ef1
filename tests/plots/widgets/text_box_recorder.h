#pragma once
// A paint device that draws nothing but records where every text painted on it goes: the box of
// the text's ink on the device, whatever way the painter turned it. Tests paint a plot's picture
// on it to see whether texts lie inside the picture and apart from each other.

#include <QPaintDevice>
#include <QRect>
#include <QString>

#include <memory>
#include <string>
#include <vector>

struct TRecordedText {
    QString Text;
    QRect Ink;      // in device pixels
    int PixelSize;  // of its font
};

class TTextBoxRecorder : public QPaintDevice {
public:
    // A surface of width by height pixels at pixelsPerInch.
    TTextBoxRecorder(int width, int height, int pixelsPerInch);
    ~TTextBoxRecorder() override;

    QPaintEngine* paintEngine() const override;
    const std::vector<TRecordedText>& Texts() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    int fWidth;
    int fHeight;
    int fPixelsPerInch;
    std::unique_ptr<Engine> fEngine;
};

// The pairs of recorded texts whose ink boxes overlap, as "a" over "b", for a test's message.
std::vector<std::string> OverlappingTexts(const std::vector<TRecordedText>& texts);
