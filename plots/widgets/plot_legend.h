#pragma once
// The legend list beside a plot's graph: one row per active curve in the curve's colour, with
// " *" after the name while the curve is shown. It sizes itself to its rows, up to a width that
// its window gives it: a name too long for that is shown shortened with "…", and whole in the
// row's tooltip.

#include <QWidget>

#include <vector>

#include "legend_rows.h"

class TGraphPlot;

class TPlotLegend : public QWidget {
    Q_OBJECT

public:
    TPlotLegend(const TGraphPlot& plot, QWidget* parent);

    // New rows: the height becomes rows times the row height plus the frame, and the width grows
    // (never shrinks) to the widest row's text with " *" and a quarter inch, but not beyond the
    // width limit.
    void SetRows(std::vector<TLegendRow> rows);
    const std::vector<TLegendRow>& Rows() const { return fRows; }
    // The text of a row: its name, trimmed and marked with " *" while its curve is shown.
    QString RowText(int row) const;
    // What the row shows of it: the whole text where it fits the list, else the name shortened
    // with "…" (and the mark kept).
    QString ShownText(int row) const;

    // The widest the list may be: a list wider than that is made narrower at once.
    void SetWidthLimit(int width);

    int RowHeight() const { return fRowHeight; }
    void SetRowHeight(int height);

    // The row at height y of the list, -1 without rows; below the last row, the last row.
    int ItemAtPos(int y) const;
    // The selected row (a press selects it), -1 for none. New rows keep it while it is one of
    // them. Rows are drawn alike, selected or not.
    int ItemIndex = -1;

    // Pixels the list is wide before any row widens it.
    static constexpr int InitialWidth = 21;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool CurveShown(int row) const;
    void FitToRows();
    // The room of a row's text: the list's width less the quarter inch it adds to the text.
    int TextRoom() const;

    const TGraphPlot& fPlot;
    std::vector<TLegendRow> fRows;
    int fRowHeight = 16;
    int fWidthLimit = QWIDGETSIZE_MAX;
};
