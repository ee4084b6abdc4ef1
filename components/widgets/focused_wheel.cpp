#include "focused_wheel.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPointer>
#include <QWheelEvent>

namespace {

// Passes the wheel over an unfocused box on to the view's viewport, where it would have gone
// without the box. What the view leaves unused (at the end of its rows) goes on from the box to
// the windows around it, as it would from the view.
class WheelToView : public QObject {
public:
    WheelToView(QWidget& box, QAbstractScrollArea& view) : QObject(&box), fView(&view)
    {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus() || fView == nullptr)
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
};

}  // namespace

void TakeWheelOnlyWhenFocused(QWidget& box, QAbstractScrollArea& view)
{
    // A box that the wheel focuses would be focused by the very notch that passes over it.
    box.setFocusPolicy(Qt::StrongFocus);
    new WheelToView(box, view);
}
