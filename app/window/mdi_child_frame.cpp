#include "mdi_child_frame.h"

#include "child_deactivation.h"

#include <QEvent>
#include <QLayout>
#include <QMdiArea>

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

void MdiChildFrame::FitChild()
{
    if (isMinimized() || isMaximized())
        return;
    fFitting = true;
    resize(sizeHint());
    fFitting = false;
}

QMargins MdiChildFrame::FrameMargins() const
{
    return contentsMargins() + (layout() != nullptr ? layout()->contentsMargins() : QMargins());
}
