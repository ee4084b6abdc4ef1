#include "focused_wheel.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPointer>
#include <QWheelEvent>

namespace {

// Passes the wheel over a control on to the view's viewport, where it would have gone without
// the control. What the view leaves unused (at the end of its rows) goes on from the control to
// the windows around it, as it would from the view.
class WheelToView : public QObject {
public:
    WheelToView(QWidget& control, QAbstractScrollArea& view, bool whileFocused)
        : QObject(&control), fView(&view), fWhileFocused(whileFocused)
    {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool keptByControl = !fWhileFocused && static_cast<QWidget*>(watched)->hasFocus();
        if (event->type() != QEvent::Wheel || keptByControl || fView == nullptr)
            return QObject::eventFilter(watched, event);
        auto* wheel = static_cast<QWheelEvent*>(event);
        QWidget* viewport = fView->viewport();
        QWheelEvent passed(viewport->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                           wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                           wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
        QCoreApplication::sendEvent(viewport, &passed);
        wheel->setAccepted(passed.isAccepted());
        return true;
    }

private:
    QPointer<QAbstractScrollArea> fView;
    bool fWhileFocused;
};

}  // namespace

void TakeWheelOnlyWhenFocused(QWidget& box, QAbstractScrollArea& view)
{
    // A box that the wheel focuses would be focused by the very notch that passes over it.
    box.setFocusPolicy(Qt::StrongFocus);
    new WheelToView(box, view, false);
}

void PassWheelToView(QWidget& control, QAbstractScrollArea& view)
{
    new WheelToView(control, view, true);
}
