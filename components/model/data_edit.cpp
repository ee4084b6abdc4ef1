#include "data_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "assign_error.h"
#include "dax_string.h"
#include "evaluator.h"
#include "format_settings.h"
#include "general_format.h"
#include "math_error.h"
#include "unit_codes.h"

namespace {

// In effect no limit: the default of a field whose limits are not set.
constexpr long double NoLimit = 1.18973149535723176E+100L;
constexpr int Digits = 8;
constexpr long double Int32Min = -2147483648.0L;
constexpr long double Int32Max = 2147483647.0L;
constexpr int MinimumHexDigits = 4;

std::string HexDigits(std::uint64_t value, int minimumDigits)
{
    static constexpr char Digit[] = "0123456789ABCDEF";
    std::string digits;
    do {
        digits.insert(digits.begin(), Digit[value % 16]);
        value /= 16;
    } while (value != 0);
    if (static_cast<int>(digits.size()) < minimumDigits)
        digits.insert(0, static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
    return digits;
}

// Rounded to the nearest integer, halves to even, saturated at the 64-bit range.
std::int64_t RoundToInt64(long double value)
{
    const long double rounded = std::nearbyint(value);
    if (std::isnan(rounded))
        return 0;
    if (rounded >= 9223372036854775807.0L)
        return INT64_MAX;
    if (rounded <= -9223372036854775808.0L)
        return INT64_MIN;
    return static_cast<std::int64_t>(rounded);
}

// Only one force code and one length code are translated: the first of the given codes that
// occurs, every occurrence of it, or else every plain letter.
std::string TranslateFirst(std::string text, std::initializer_list<std::string_view> codes, std::string_view letter,
                           int units)
{
    for (std::string_view code : codes) {
        if (text.find(code) != std::string::npos)
            return DaxString::ReplaceAll(text, code, UnitLabels(code, units, UnitCodeSet::Full));
    }
    return DaxString::ReplaceAll(text, letter, UnitLabels(letter, units, UnitCodeSet::Full));
}

}  // namespace

TDataEdit::TDataEdit() : fMinVal(-NoLimit), fMaxVal(NoLimit) {}

void TDataEdit::SetText(std::string text)
{
    if (text == fText)
        return;
    fText = std::move(text);
    fShown.reset();
}

long double TDataEdit::Number() const
{
    if (fShown)
        return *fShown;
    return Misc::Evaluate(fText, DecimalSeparator());
}

void TDataEdit::SetNumber(long double value)
{
    if (value < fMinVal)
        value = fMinVal;
    else if (value > fMaxVal)
        value = fMaxVal;
    fText = FormatNumber(value);
    fShown.reset();
}

void TDataEdit::ShowValue(long double value)
{
    fText = FormatNumber(value);
    fShown = value;
}

std::string TDataEdit::FormatNumber(long double value) const
{
    if (!fHex)
        return FormatGeneral(value, Digits, DecimalSeparator());
    const std::int64_t integer = RoundToInt64(value);
    if (integer >= 0)
        return "$" + HexDigits(static_cast<std::uint64_t>(integer), MinimumHexDigits);
    // The evaluator reads eight hexadecimal digits with the top bit set as a negative 32-bit
    // integer, so a value of that range is written that way and reads back unchanged.
    if (integer >= INT32_MIN)
        return "$" + HexDigits(static_cast<std::uint32_t>(static_cast<std::int32_t>(integer)), 8);
    return "$" + HexDigits(static_cast<std::uint64_t>(integer), 16);
}

long double TDataEdit::IntegralLimit(long double value) const
{
    if (fIntegerOnly || fHex)
        return std::clamp(value, Int32Min, Int32Max);
    return value;
}

void TDataEdit::SetMinVal(long double value)
{
    // Clamped first and compared afterwards, so that the pair stays ordered whatever the order
    // of the writes.
    value = std::min(IntegralLimit(value), fMaxVal);
    const long double current = Number();
    fMinVal = value;
    if (value > current)
        SetNumber(value);
}

void TDataEdit::SetMaxVal(long double value)
{
    value = std::max(IntegralLimit(value), fMinVal);
    const long double current = Number();
    fMaxVal = value;
    if (value < current)
        SetNumber(value);
}

void TDataEdit::SetIntegerOnly(bool integerOnly)
{
    if (!integerOnly) {
        fIntegerOnly = false;
        return;
    }
    fIntegerOnly = true;
    // Clamping both limits into one range keeps their order. Pulling the value inside them reads
    // the text, which raises the evaluator's error when it is no expression.
    fMinVal = IntegralLimit(fMinVal);
    fMaxVal = IntegralLimit(fMaxVal);
    const long double current = Number();
    if (current < fMinVal || current > fMaxVal)
        SetNumber(current);
}

void TDataEdit::SetHex(bool hex)
{
    if (!hex) {
        fHex = false;
        return;
    }
    fHex = true;
    fMinVal = IntegralLimit(fMinVal);
    fMaxVal = IntegralLimit(fMaxVal);
    // A text that is no expression stays as it is; committing it will refuse it.
    long double current;
    try {
        current = Number();
    } catch (const EAssignError&) {
        return;
    } catch (const EMathError&) {
        return;
    }
    if (current < fMinVal || current > fMaxVal)
        SetNumber(current);
}

void TDataEdit::SetUnits(int units)
{
    fUnits = std::clamp(units, 1, 3);
}

std::string TDataEdit::UnitsLabel() const
{
    if (fUnits == 3)
        return fUnitsString;
    const std::string forceDone = TranslateFirst(fUnitsString, {"F6", "F5", "F4", "F2", "F1"}, "F", fUnits);
    return TranslateFirst(forceDone, {"L2", "L1", "L3"}, "L", fUnits);
}

std::string TDataEdit::LabelCaption() const
{
    if (fUnitsString.empty())
        return fCaption;
    return fCaption + " (" + UnitsLabel() + ")";
}

std::optional<std::string> TDataEdit::DoExit()
{
    fOK = false;
    if (fShown) {
        fOK = true;
        return std::nullopt;
    }
    long double value;
    try {
        value = Number();
    } catch (const EAssignError& error) {
        if (fIntegerOnly)
            return "Entry must be a valid integer.";
        return std::string(error.what());
    }
    if (fIntegerOnly && value != std::trunc(value))
        return "Entry must be an integer.";
    if (value < fMinVal) {
        SetNumber(fMinVal);
        return "Entry must be greater than or equal to " + FormatNumber(fMinVal);
    }
    if (value > fMaxVal) {
        SetNumber(fMaxVal);
        return "Entry must be less than or equal to " + FormatNumber(fMaxVal);
    }
    fText = FormatNumber(value);
    fOK = true;
    return std::nullopt;
}

TDataEdit::KeyOutcome TDataEdit::KeyPress(char32_t key, int selectionLength, int textLength)
{
    KeyOutcome outcome;
    if (key == U'\r') {
        outcome.commit = true;
        return outcome;
    }
    static constexpr std::u32string_view Operators = U"+-/*^=%!";
    outcome.caretToEnd = selectionLength == textLength && Operators.find(key) != std::u32string_view::npos;
    return outcome;
}
