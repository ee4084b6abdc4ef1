#pragma once
// The numeric entry field of the dialogs, without its window: the text the user typed, the limits
// and integer rule it is checked against, how a committed value is written back as text, and the
// label that names the field with the unit of the current unit system.
//
// Every entry is an expression of the evaluator ("2*3", "1/3", "sqrt(2)"). Committing it (leaving
// the field, Enter, or a dialog asking before it takes the values) evaluates the text, checks it
// and rewrites it as the plain number with 8 significant digits. A refused entry yields the message
// for the user; the window keeps the focus in the field.
//
// A value the field shows on behalf of its owner (a value of the project) is no entry of the user:
// it is shown as it is, beyond the limits if so, and given back bit for bit, although the text
// shows only 8 digits of it, until the user changes the text. The limits apply to what the user
// types.
//
// The limits always form a consistent pair, MinVal <= MaxVal, and every write of a limit pulls the
// current value inside it. Integer and hexadecimal fields keep their limits within the 32-bit
// range, because the evaluator reads back hexadecimal text as a 32-bit integer.

#include <optional>
#include <string>

class TDataEdit {
public:
    // Text "0", no limits to speak of (+-1.18973149535723176E+100), not integer-only, decimal,
    // unit system 1, no caption and no unit.
    TDataEdit();

    const std::string& Text() const { return fText; }
    // The user's text, taken as typed; it is checked when the entry is committed. The text that
    // stands already is no new entry: a shown value stays shown.
    void SetText(std::string text);

    // The shown value while there is one, else the evaluated text. Raises EAssignError when the
    // text is no valid expression and EMathError when its arithmetic fails (a division by zero).
    long double Number() const;
    // The value clamped to the limits, written as text.
    void SetNumber(long double value);
    // The value written as text as it is, without limits, and kept as the field's value until
    // the user changes the text.
    void ShowValue(long double value);
    // The field still shows the value given to ShowValue: the user has not changed it.
    bool Showing() const { return fShown.has_value(); }
    // With Hex, "$" and at least four upper-case hexadecimal digits of the value rounded to an
    // integer (halves to even; a negative value in 32-bit two's complement, as the evaluator
    // reads it back). Otherwise the general format with 8 significant digits and the program's
    // decimal separator ("0.33333333", "1E-5", "1.2345679E8").
    std::string FormatNumber(long double value) const;

    long double MinVal() const { return fMinVal; }
    long double MaxVal() const { return fMaxVal; }
    // The limit is kept within the 32-bit range for integer and hexadecimal fields and never
    // passes the other limit; the value is pulled inside. Both read the current value first: a
    // text that is no valid expression raises the evaluator's error and leaves the limit as it was.
    void SetMinVal(long double value);
    void SetMaxVal(long double value);

    bool IntegerOnly() const { return fIntegerOnly; }
    // Setting it brings both limits into the 32-bit range and then pulls the value inside them;
    // a text that is no valid expression raises the evaluator's error after the flag is set.
    void SetIntegerOnly(bool integerOnly);
    bool Hex() const { return fHex; }
    // Setting it brings both limits into the 32-bit range and pulls a readable value inside
    // them; the value shows in hexadecimal from its next write or commit.
    void SetHex(bool hex);

    const std::string& Caption() const { return fCaption; }
    void SetCaption(std::string caption) { fCaption = std::move(caption); }
    // The unit code of the value ("L", "F/L^2", "L²"); empty for a dimensionless value.
    const std::string& UnitsString() const { return fUnitsString; }
    void SetUnitsString(std::string units) { fUnitsString = std::move(units); }
    // 1 English, 2 SI, 3 the unit code itself; other values are clamped into 1..3.
    int Units() const { return fUnits; }
    void SetUnits(int units);

    // The unit of the value in the field's unit system: one force code and one length code of the
    // units string are translated ("L²" gives "in²" in English units, "m²" in SI units).
    std::string UnitsLabel() const;
    // What the attached label shows: the caption, followed by the unit in parentheses when the
    // value has one ("Total Pile Length (in)").
    std::string LabelCaption() const;

    // Commits the entry: evaluates the text, checks it and rewrites it as the plain number. Gives
    // nothing when the entry is taken, else the message for the user; a value beyond a limit is
    // replaced by that limit. A shown value is taken as it is. An arithmetic fault of the
    // evaluation (EMathError) is raised and leaves OK false.
    std::optional<std::string> DoExit();
    // Whether the last commit took the entry.
    bool OK() const { return fOK; }

    // What a typed character does. Enter commits the entry and selects the whole text; it never
    // reaches the text itself. An operator typed while the whole text is selected continues the
    // entry instead of replacing it: the caret goes to the end first ("12" selected, "*" typed,
    // gives "12*").
    struct KeyOutcome {
        bool commit = false;
        bool caretToEnd = false;
    };
    static KeyOutcome KeyPress(char32_t key, int selectionLength, int textLength);

private:
    // The limit within the 32-bit range when the field takes only integers.
    long double IntegralLimit(long double value) const;

    std::string fText = "0";
    std::optional<long double> fShown;
    std::string fCaption;
    std::string fUnitsString;
    long double fMinVal;
    long double fMaxVal;
    int fUnits = 1;
    bool fIntegerOnly = false;
    bool fHex = false;
    bool fOK = false;
};
