#pragma once
// The zoom rectangle dragged over a plot's picture: its outline inverts the pixels under it, so it
// shows on white paper, black grid lines and coloured curves alike, and its inside lets the
// picture through. Only the outline is painted: a drag step costs no more than copying the kept
// picture where the rectangle moved, however many curves the plot has.

#include <QRubberBand>

class TZoomBand : public QRubberBand {
public:
    explicit TZoomBand(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
