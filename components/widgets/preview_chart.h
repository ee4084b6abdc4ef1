#pragma once
// The preview chart beside a table's grid: up to two line series with their points, axes with
// titles and labels, and a legend when there are two series. Drawn with QPainter, so that it can
// be rendered into an image as well as shown.

#include <QWidget>

#include <string>

#include "preview_chart_content.h"

class QPainter;

class PreviewChart : public QWidget {
    Q_OBJECT

public:
    explicit PreviewChart(QWidget* parent = nullptr);

    void setContent(PreviewChartContent content);
    const PreviewChartContent& content() const { return fContent; }
    // The separators of axis labels; the thousands separator may be several bytes of UTF-8.
    void setSeparators(char decimalSeparator, std::string thousandsSeparator);

    // Draws the whole chart inside frame and nowhere else.
    void paintChart(QPainter& painter, const QRect& frame) const;

    static const QColor Series1Color;
    static const QColor Series2Color;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PreviewChartContent fContent;
    char fDecimalSeparator = '.';
    std::string fThousandsSeparator = ",";
};
