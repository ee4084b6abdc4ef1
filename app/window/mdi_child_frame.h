#pragma once
// The frame of one child window inside the main window's workspace. The child keeps behaving as
// a window of its own: it sizes itself, and when it closes or hides itself its frame goes with
// it. The frame keeps itself inside the workspace's visible area as it shows and as its child
// grows. Its deactivation handler runs only when it stops being the active child (the main window
// sends that), not each time the whole program loses the focus to another window.

#include <QMdiSubWindow>

class MdiChildFrame : public QMdiSubWindow {
public:
    // Takes child into a new frame that frees itself (and the child) when closed.
    explicit MdiChildFrame(QWidget& child);

    // The size around the child's own size: arranging the workspace keeps each child's size.
    QSize sizeHint() const override;
    // The largest size the child may take for the frame to fit in the workspace's visible area.
    QSize RoomForChild() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Sizes the frame around the child's own size.
    void FitChild();
    // Moves the frame left and up as far as needed for its right and bottom edges to be seen.
    void KeepInsideWorkspace();
    QMargins FrameMargins() const;

    QWidget* const fChild;
    bool fFitting = false;
};
