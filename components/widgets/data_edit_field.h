#pragma once
// The numeric entry field on screen: a single-line edit over the field model. The entry is
// committed when the focus leaves the field for another control, on Enter, and when a dialog asks
// before it takes the values. A refused entry is reported in a message box and the field takes the
// focus back, so the user corrects it where it was typed.
//
// The message box and the refocusing themselves move the focus. While a commit runs, and until
// the events of a refusal have been handled, the field neither validates again nor shows a second
// message: a refusal is reported once and never loops. Losing the focus because the whole window
// became inactive (another program, a message box, a menu), or because the field is hidden with its
// closing window, is no leaving of the field.
//
// It is entered as every entry field is: with its whole text selected when it is reached from the
// keyboard or its dialog opens or comes back to the front, with the caret where the user clicked.

#include <QLabel>
#include <QPointer>

#include <string>

#include "data_edit.h"
#include "entry_field.h"


class DataEditField : public EntryField {
public:
    explicit DataEditField(QWidget* parent = nullptr);

    const TDataEdit& Model() const { return fModel; }

    // The evaluated text; raises EAssignError or EMathError as the model does.
    long double Number() const { return fModel.Number(); }
    void SetNumber(long double value);
    // Shows a value of the project as it is stored, whatever the limits; the field gives it back
    // bit for bit until the user changes the text.
    void ShowValue(long double value);
    // The limits read the current value and raise the evaluator's error when it is no expression.
    void SetMinVal(long double value);
    void SetMaxVal(long double value);
    void SetIntegerOnly(bool integerOnly);
    void SetHex(bool hex);
    void SetCaption(const std::string& caption);
    void SetUnitsString(const std::string& units);
    void SetUnits(int units);
    // The label that names the field: it shows the caption with the unit, is enabled with the
    // field, and moves the focus here with its access key.
    void SetEditLabel(QLabel* label);
    QLabel* EditLabel() const { return fEditLabel; }

    // Commits the entry as leaving the field does; true when it was taken.
    bool CloseQuery();
    // Commits the entry; the outcome is in OK.
    void Evaluate() { CloseQuery(); }
    bool OK() const { return fModel.OK(); }
    // A refusal has been reported and the field has not yet taken the focus back: the entry
    // stands refused, even while another control holds the focus for the moment.
    bool RefusalPending() const { return fRefusalPending; }

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Shows the model's text and the label's caption.
    void ShowModel();
    void UpdateLabel();
    // After a refusal, once the events of the moment are handled: a menu opened by the gesture that
    // left the field closes, the field's window becomes the active one again and the field takes
    // the focus with its text selected.
    void TakeFocusBack();

    TDataEdit fModel;
    QPointer<QLabel> fEditLabel;
    bool fCommitting = false;
    bool fRefusalPending = false;
};
