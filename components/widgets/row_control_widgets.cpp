/*
 * Wraps a Qt combo box and push button as row controls for the table model. Each widget is created
 * hidden on the given parent, and its user callbacks run through RunGuarded. The fields are
 * QPointers, which become null once Qt deletes the widget, so every method checks them before use.
 * Destruction hides the widget and defers its deletion through Discard.
 */
#include "row_control_widgets.h"

#include <QEvent>

#include "focused_wheel.h"
#include "guarded_handler.h"

namespace {

// Calls a function when its widget receives the focus.
class FocusInWatcher : public QObject {
public:
    // The watcher is parented to the watched object, so it is deleted along with it and needs no
    // owner.
    FocusInWatcher(QObject* watched, std::function<void()> onFocusIn) : QObject(watched), fOnFocusIn(std::move(onFocusIn))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            RunGuarded(fOnFocusIn);
        // The base filter returns false, so the focus event still reaches the widget after the
        // callback has run.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> fOnFocusIn;
};

// A control may be freed by the model from inside its own signal; the widget goes when the
// event loop next runs.
void Discard(QWidget* widget)
{
    if (widget == nullptr)
        return;
    // Hiding now takes the widget off the screen at once, while the deletion waits for the event
    // loop.
    widget->hide();
    widget->deleteLater();
}

}  // namespace

QtDropDownBox::QtDropDownBox(QWidget* parent, QAbstractScrollArea& grid, const std::vector<std::string>& items,
                             int dropDownCount, std::function<void(int item)> onChange, std::function<void()> onEnter)
    : fBox(new QComboBox(parent))
{
    // The box starts hidden; the window places and shows it later.
    fBox->hide();
    fBox->setEditable(false);
    TakeWheelOnlyWhenFocused(*fBox, grid);
    for (const std::string& item : items)
        fBox->addItem(QString::fromStdString(item));
    // dropDownCount caps how many items the popup list shows before it scrolls.
    fBox->setMaxVisibleItems(dropDownCount);
    // Only the user's choices count as changes, not the window showing a stored value.
    QObject::connect(fBox, &QComboBox::activated, fBox,
                     [onChange = std::move(onChange)](int item) { RunGuarded([&] { onChange(item); }); });
    // The watcher is parented to the box, so no pointer to it is kept.
    new FocusInWatcher(fBox, std::move(onEnter));
}

QtDropDownBox::~QtDropDownBox()
{
    Discard(fBox);
}

void QtDropDownBox::Hide()
{
    // fBox is null once Qt has deleted the combo box, so the call is skipped.
    if (fBox)
        fBox->hide();
}

void QtDropDownBox::BringToFront()
{
    if (fBox)
        fBox->raise();
}

void QtDropDownBox::SetItemIndex(int index)
{
    if (fBox)
        fBox->setCurrentIndex(index);
}

QtRowButton::QtRowButton(QWidget* parent, QAbstractScrollArea& grid, std::function<void()> onClick)
    : fButton(new QPushButton(parent))
{
    // The button starts hidden until the window places it.
    fButton->hide();
    PassWheelToView(*fButton, grid);
    QObject::connect(fButton, &QPushButton::clicked, fButton,
                     [onClick = std::move(onClick)] { RunGuarded(onClick); });
}

QtRowButton::~QtRowButton()
{
    Discard(fButton);
}

void QtRowButton::Hide()
{
    if (fButton)
        fButton->hide();
}

void QtRowButton::BringToFront()
{
    if (fButton)
        fButton->raise();
}

void QtRowButton::SetCaption(const std::string& caption)
{
    // A null fButton means Qt has already deleted the button, and the caption is dropped.
    if (fButton)
        fButton->setText(QString::fromStdString(caption));
}
