#include "mdi_child_frame.h"

#include "child_deactivation.h"

#include <QEvent>
#include <QLayout>
#include <QMdiArea>

#include <algorithm>

MdiChildFrame::MdiChildFrame(QWidget& child)
    : QMdiSubWindow(nullptr, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      fChild(&child)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const QSize size = child.size();
    setWidget(&child);
    child.installEventFilter(this);
    setWindowTitle(child.windowTitle());
    child.resize(size);
    FitChild();
}

bool MdiChildFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fChild) {
        switch (event->type()) {
        case QEvent::Resize:
            if (!fFitting)
                FitChild();
            break;
        case QEvent::ShowToParent:
            // A child sized while hidden gets its resize event only as it shows, after the
            // frame's layout would have set it back to the frame's old size.
            FitChild();
            break;
        case QEvent::Hide:
            // A child hides itself when it closes or lets go of its window; the frame hides the
            // child only while minimized.
            if (!isMinimized() && !isShaded() && isVisible()) {
                hide();
                deleteLater();
            }
            break;
        case QEvent::WindowDeactivate:
            // Only the main window's own deactivation tells the child that it stops being the
            // active one. Qt's, passed down when the whole main window loses the activation,
            // would make it commit an entry the user is still typing, and report a refusal over
            // another program.
            if (!IsChildDeactivation(*event))
                return true;
            break;
        default:
            break;
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

QSize MdiChildFrame::sizeHint() const
{
    return fChild->size().grownBy(FrameMargins());
}

QSize MdiChildFrame::RoomForChild() const
{
    const QMdiArea* area = mdiArea();
    const QSize visible = area != nullptr ? area->viewport()->size() : size();
    return visible.shrunkBy(FrameMargins()).expandedTo(QSize(0, 0));
}

void MdiChildFrame::showEvent(QShowEvent* event)
{
    QMdiSubWindow::showEvent(event);
    KeepInsideWorkspace();
}

void MdiChildFrame::FitChild()
{
    if (isMinimized() || isMaximized())
        return;
    fFitting = true;
    resize(sizeHint());
    fFitting = false;
    KeepInsideWorkspace();
}

void MdiChildFrame::KeepInsideWorkspace()
{
    const QMdiArea* area = mdiArea();
    if (area == nullptr || !isVisible() || isMinimized() || isMaximized())
        return;
    const QRect visible = area->viewport()->rect();
    const QPoint inside(std::max(visible.left(), std::min(x(), visible.right() + 1 - width())),
                        std::max(visible.top(), std::min(y(), visible.bottom() + 1 - height())));
    if (inside != pos())
        move(inside);
}

QMargins MdiChildFrame::FrameMargins() const
{
    return contentsMargins() + (layout() != nullptr ? layout()->contentsMargins() : QMargins());
}
