#pragma once
// The frame of one child window inside the main window's workspace. The child keeps behaving as
// a window of its own: it sizes itself, and when it closes or hides itself its frame goes with
// it. Its deactivation handler runs only when it stops being the active child (the main window
// sends that), not each time the whole program loses the focus to another window.

#include <QMdiSubWindow>

class MdiChildFrame : public QMdiSubWindow {
public:
    // Takes child into a new frame that frees itself (and the child) when closed.
    explicit MdiChildFrame(QWidget& child);

    // The size around the child's own size: arranging the workspace keeps each child's size.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sizes the frame around the child's own size.
    void FitChild();
    QMargins FrameMargins() const;

    QWidget* const fChild;
    bool fFitting = false;
};
