#pragma once
// The zoom rectangle dragged over a plot's picture: its outline inverts the pixels under it, so it
// shows on white paper, black grid lines and coloured curves alike, and its inside lets the
// picture through. Only the outline is painted: a drag step costs no more than copying the kept
// picture where the rectangle moved, however many curves the plot has. The outline is laid on
// whole pixels of the screen inside the band, so that it shows whole on a screen scaled by a
// fraction too.

#include <QRubberBand>

class TZoomBand : public QRubberBand {
public:
    explicit TZoomBand(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
