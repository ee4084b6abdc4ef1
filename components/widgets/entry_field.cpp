#include "entry_field.h"

#include <QFocusEvent>

namespace {

// The ways of reaching a field that select its whole text.
bool SelectsWholeTextOnEntry(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    // A window opening or coming back to the front gives the focus without a key.
    case Qt::ActiveWindowFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}

}  // namespace

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {}

void EntryField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The line edit itself selects the text only when it is reached from the keyboard, and then
    // only when nothing of it is selected already.
    if (SelectsWholeTextOnEntry(event->reason()))
        selectAll();
}
