#include "data_edit_field.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>

#include <exception>
#include <optional>

#include "flag_scope.h"
#include "prompter.h"

namespace {

// Closes the open menus, the innermost first.
void CloseMenus()
{
    while (QWidget* menu = QApplication::activePopupWidget()) {
        menu->close();
        if (QApplication::activePopupWidget() == menu)
            return;
    }
}

}  // namespace

DataEditField::DataEditField(QWidget* parent) : EntryField(parent)
{
    ShowModel();
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { fModel.SetText(text.toStdString()); });
}

void DataEditField::SetNumber(long double value)
{
    fModel.SetNumber(value);
    ShowModel();
}

void DataEditField::ShowValue(long double value)
{
    fModel.ShowValue(value);
    ShowModel();
}

void DataEditField::SetMinVal(long double value)
{
    fModel.SetMinVal(value);
    ShowModel();
}

void DataEditField::SetMaxVal(long double value)
{
    fModel.SetMaxVal(value);
    ShowModel();
}

void DataEditField::SetIntegerOnly(bool integerOnly)
{
    fModel.SetIntegerOnly(integerOnly);
    ShowModel();
}

void DataEditField::SetHex(bool hex)
{
    fModel.SetHex(hex);
    ShowModel();
}

void DataEditField::SetCaption(const std::string& caption)
{
    fModel.SetCaption(caption);
    UpdateLabel();
}

void DataEditField::SetUnitsString(const std::string& units)
{
    fModel.SetUnitsString(units);
    UpdateLabel();
}

void DataEditField::SetUnits(int units)
{
    fModel.SetUnits(units);
    UpdateLabel();
}

void DataEditField::SetEditLabel(QLabel* label)
{
    fEditLabel = label;
    if (label != nullptr)
        label->setBuddy(this);
    UpdateLabel();
}

bool DataEditField::CloseQuery()
{
    // A commit that the message box of a refusal, or the refocusing after it, would start again.
    if (fCommitting || fRefusalPending)
        return false;
    FlagScope committing(fCommitting);
    std::optional<std::string> refusal;
    try {
        refusal = fModel.DoExit();
    } catch (const std::exception& error) {
        // An arithmetic fault of the entry ("1/0") is refused like any other bad entry.
        refusal = error.what();
    }
    ShowModel();
    if (!refusal)
        return true;
    fRefusalPending = true;
    prompter().information(QString::fromStdString(*refusal));
    TakeFocusBack();
    return false;
}

void DataEditField::focusOutEvent(QFocusEvent* event)
{
    EntryField::focusOutEvent(event);
    // A field hidden with its closing window is not left by the user either.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason || !isVisible())
        return;
    CloseQuery();
}

void DataEditField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        CloseQuery();
        selectAll();
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.size() == 1) {
        const TDataEdit::KeyOutcome outcome =
            TDataEdit::KeyPress(typed.at(0).unicode(), static_cast<int>(selectionLength()), static_cast<int>(text().size()));
        if (outcome.caretToEnd) {
            deselect();
            setCursorPosition(static_cast<int>(text().size()));
        }
    }
    EntryField::keyPressEvent(event);
}

void DataEditField::changeEvent(QEvent* event)
{
    EntryField::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        UpdateLabel();
}

void DataEditField::ShowModel()
{
    const QString shown = QString::fromStdString(fModel.Text());
    if (shown != text())
        setText(shown);
}

void DataEditField::UpdateLabel()
{
    if (fEditLabel == nullptr)
        return;
    fEditLabel->setEnabled(isEnabled());
    fEditLabel->setText(QString::fromStdString(fModel.LabelCaption()));
}

void DataEditField::TakeFocusBack()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            fRefusalPending = false;
            if (!isVisible() || !isEnabled())
                return;
            // A menu opened by the gesture that left the field has nothing to offer while the entry
            // stands refused: each of its commands would ask the field first and be refused again.
            // Left open, it would hold the keys, and on closing give them to no one: the message
            // box has taken the activation from the field's window in the meantime.
            CloseMenus();
            if (!isActiveWindow())
                activateWindow();
            // With its window not yet active again, the field is the one that gets the focus as
            // the window becomes active.
            setFocus(Qt::OtherFocusReason);
            selectAll();
        },
        Qt::QueuedConnection);
}
