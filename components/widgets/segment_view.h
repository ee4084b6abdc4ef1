#pragma once
// The segment view that a table window can show in place of its preview chart: every row is a
// line segment between two points, numbered at the middle of a second pair of points.

#include <QWidget>

#include <vector>

struct SegmentRow {
    // The pair of points whose middle carries the row's number; the view's bounds are theirs.
    long double labelX1 = 0, labelY1 = 0, labelX2 = 0, labelY2 = 0;
    // The segment drawn for the row.
    long double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class SegmentView : public QWidget {
    Q_OBJECT

public:
    explicit SegmentView(QWidget* parent = nullptr);

    void setRows(std::vector<SegmentRow> rows);
    // Draws the view inside frame; nothing but the background when the points span no area.
    void paintSegments(QPainter& painter, const QRect& frame) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<SegmentRow> fRows;
};
