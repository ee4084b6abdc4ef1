/*
 * Checks TDataEdit, a numeric entry field. DoExit commits the typed text: it evaluates the
 * expression, rewrites it in the field's format, applies the integer-only rule and the limits,
 * returns a message or none, and sets OK. Parameterised tables drive typed commits, shown values,
 * hexadecimal round trips, unit labels and key outcomes. Each row carries a name or text that
 * PrintTo and the name generator use, so a failing row is named. Separate tests cover how
 * SetMinVal and SetMaxVal settle in either order, how SetIntegerOnly and SetHex narrow the limits,
 * and how a text that is no expression makes the setters throw EAssignError.
 */
#include "assign_error.h"
#include "data_edit.h"
#include "format_settings.h"
#include "math_error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace {

// The real-field row compares the evaluator's message exactly, carriage return included, so it is
// kept as one constant.
const std::string EvaluatorMessage = "Entry could not be evaluated:\rinvalid character(s) in expression";

// One typed entry: the field's settings, what the user typed, and what committing leaves.
struct CommitCase {
    // Used as the test's name suffix through the generator lambda, so it must be a valid
    // identifier.
    std::string name;
    std::string typed;
    // Applied before the limits and the text, because turning it on narrows the default limits.
    bool integerOnly;
    long double minVal;  // 0 and 0 mean: the default limits
    long double maxVal;
    // What Text() holds after DoExit, accepted or not: a limit refusal leaves the clamped value,
    // an integer refusal leaves the typed text.
    std::string textLeft;
    // Empty when the commit is accepted; the test also expects OK() to be its negation.
    std::optional<std::string> message;
};

// GoogleTest finds this overload for the parameter type and prints only the row's name in failure
// messages, instead of the struct's bytes.
void PrintTo(const CommitCase& c, std::ostream* out)
{
    *out << c.name;
}

// Empty fixture that only binds the parameter type for TEST_P.
class CommitTest : public ::testing::TestWithParam<CommitCase> {};

TEST_P(CommitTest, LeavesTheTextAndTheMessage)
{
    const CommitCase& c = GetParam();
    TDataEdit field;
    field.SetIntegerOnly(c.integerOnly);
    // Rows with both limits zero keep the defaults; otherwise the lower limit is written first,
    // while the value is still the initial 0.
    if (c.minVal != 0 || c.maxVal != 0) {
        field.SetMinVal(c.minVal);
        field.SetMaxVal(c.maxVal);
    }
    // Only stores the raw text; nothing is evaluated until DoExit.
    field.SetText(c.typed);

    const std::optional<std::string> message = field.DoExit();

    EXPECT_EQ(field.Text(), c.textLeft);
    EXPECT_EQ(message, c.message);
    // OK is true exactly when no message came back.
    EXPECT_EQ(field.OK(), !c.message.has_value());
}

// Worked rows: "1/3" is rewritten with eight significant digits as "0.33333333", and "123456789"
// is rounded to eight digits as "1.2345679E8". With limits 10 and 500, "5" leaves "10" and is
// still refused. In an integer field "5.5" is both fractional and below 10, and the integer
// message wins with the text untouched. Text in an integer field and text in a real field get
// different messages.
INSTANTIATE_TEST_SUITE_P(
    TypedEntries, CommitTest,
    ::testing::Values(
        CommitCase{"Third", "1/3", false, 0, 0, "0.33333333", std::nullopt},
        CommitCase{"Product", "2*3", false, 0, 0, "6", std::nullopt},
        CommitCase{"SmallValueInScientificNotation", "1/100000", false, 0, 0, "1E-5", std::nullopt},
        CommitCase{"LargeValueRoundedToEightDigits", "123456789", false, 0, 0, "1.2345679E8", std::nullopt},
        CommitCase{"BelowTheLowerLimit", "5", false, 10, 500, "10", "Entry must be greater than or equal to 10"},
        CommitCase{"AboveTheUpperLimit", "600", false, 10, 500, "500", "Entry must be less than or equal to 500"},
        CommitCase{"OnTheLimits", "10", false, 10, 500, "10", std::nullopt},
        CommitCase{"FractionWhereIntegerExpected", "2.5", true, 0, 0, "2.5", "Entry must be an integer."},
        CommitCase{"FractionOfIncrements", "50.5", true, 10, 500, "50.5", "Entry must be an integer."},
        CommitCase{"IntegralExpressionInIntegerField", "100/4", true, 10, 500, "25", std::nullopt},
        CommitCase{"TextInIntegerField", "abc", true, 0, 0, "abc", "Entry must be a valid integer."},
        CommitCase{"TextInRealField", "abc", false, 0, 0, "abc", EvaluatorMessage},
        CommitCase{"IntegerCheckedBeforeLimits", "5.5", true, 10, 500, "5.5", "Entry must be an integer."}),
    [](const ::testing::TestParamInfo<CommitCase>& info) { return info.param.name; });

// Before any commit OK is false and the value is 0 within the wide default limits.
TEST(DataEdit, StartsWithZeroAndNoLimitsToSpeakOf)
{
    TDataEdit field;
    EXPECT_EQ(field.Text(), "0");
    EXPECT_EQ(field.MinVal(), -1.18973149535723176E+100L);
    EXPECT_EQ(field.MaxVal(), 1.18973149535723176E+100L);
    EXPECT_EQ(field.Units(), 1);
    EXPECT_FALSE(field.IntegerOnly());
    EXPECT_FALSE(field.Hex());
    EXPECT_FALSE(field.OK());
}

// A division by zero is not turned into a message: the evaluator's EMathError leaves DoExit, and
// the typed text stays.
TEST(DataEdit, ArithmeticFaultPassesOnAndLeavesTheEntryRefused)
{
    TDataEdit field;
    field.SetText("1/0");
    EXPECT_THROW(field.DoExit(), EMathError);
    EXPECT_FALSE(field.OK());
    EXPECT_EQ(field.Text(), "1/0");
}

// The optional message is tested as a bool: empty means accepted. "4" sets OK, and the refused
// "4+" clears it again.
TEST(DataEdit, OkIsClearedByEveryCommitUntilItSucceeds)
{
    TDataEdit field;
    field.SetText("4");
    ASSERT_FALSE(field.DoExit());
    EXPECT_TRUE(field.OK());
    field.SetText("4+");
    ASSERT_TRUE(field.DoExit());
    EXPECT_FALSE(field.OK());
}

TEST(DataEdit, CommittedTextUsesTheProgramsDecimalSeparator)
{
    // The separator is program-wide state. It is put back to the point right after the commit,
    // before any check, so later tests run with the point.
    SetDecimalSeparator(',');
    TDataEdit field;
    field.SetText("1,5*3");
    const auto message = field.DoExit();
    SetDecimalSeparator('.');
    EXPECT_FALSE(message);
    // "1,5*3" is read with the comma as separator, giving 4.5, which is written back as "4,5".
    EXPECT_EQ(field.Text(), "4,5");
}

TEST(DataEdit, SetNumberClampsToTheLimits)
{
    TDataEdit field;
    field.SetMinVal(10);
    field.SetMaxVal(500);
    // SetNumber clamps like a commit: 5 becomes the lower limit 10, and 1000 becomes 500.
    field.SetNumber(5);
    EXPECT_EQ(field.Text(), "10");
    field.SetNumber(1000);
    EXPECT_EQ(field.Text(), "500");
    field.SetNumber(50);
    EXPECT_EQ(field.Number(), 50);
}


// A value the field shows for the project is the project's, not a typed entry: no limit changes
// it, and it is given back bit for bit, also where the text shows fewer digits.
struct ShownCase {
    const char* name;
    // May lie outside the limits 10 and 500 that the test sets.
    long double value;
    bool integerOnly;
    // May show fewer digits than the value holds, as in "123.45679".
    std::string text;
};

void PrintTo(const ShownCase& c, std::ostream* out)
{
    *out << c.name;
}

class ShownValueTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownValueTest, IsKeptAsItIsUntilTheUserTypes)
{
    const ShownCase& c = GetParam();
    TDataEdit field;
    field.SetIntegerOnly(c.integerOnly);
    field.SetMinVal(10);
    field.SetMaxVal(500);
    // ShowValue bypasses the limits: 1E-10 and 600 stay as given.
    field.ShowValue(c.value);

    EXPECT_EQ(field.Text(), c.text);
    EXPECT_TRUE(field.Showing());
    // Committing a shown value returns no message and keeps the text, although the value lies
    // outside the limits.
    EXPECT_EQ(field.DoExit(), std::nullopt);
    EXPECT_TRUE(field.OK());
    EXPECT_EQ(field.Text(), c.text);
    // Number returns the exact value shown, not the value of the shorter text.
    EXPECT_EQ(field.Number(), c.value);

    // Text written again as it stands is no entry of the user.
    field.SetText(c.text);
    EXPECT_TRUE(field.Showing());
    // What the user types meets the limits.
    field.SetText(c.text + "*1000");
    EXPECT_FALSE(field.Showing());
    EXPECT_NE(field.DoExit(), std::nullopt);
    EXPECT_FALSE(field.OK());
}

INSTANTIATE_TEST_SUITE_P(Values, ShownValueTest,
                         ::testing::Values(ShownCase{"BelowTheLowerLimit", 1E-10L, false, "1E-10"},
                                           ShownCase{"AboveTheUpperLimit", 600, true, "600"},
                                           ShownCase{"MoreDigitsThanShown", 123.456789012345L, false, "123.45679"}),
                         [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

// SetNumber after ShowValue ends the shown state, and the new number is returned exactly.
TEST(DataEdit, WrittenNumberIsNoShownValue)
{
    TDataEdit field;
    field.ShowValue(0.1L);
    field.SetNumber(0.25L);
    EXPECT_FALSE(field.Showing());
    EXPECT_EQ(field.Number(), 0.25L);
}
// The limits of a field written in either order end as the pair that was asked for, and the
// value inside them.
TEST(DataEditLimits, EitherOrderGivesTheSamePair)
{
    // In both orders the initial value 0 is pulled up to the lower limit 10, so the text reads
    // "10".
    TDataEdit minFirst;
    minFirst.SetMinVal(10);
    minFirst.SetMaxVal(500);
    TDataEdit maxFirst;
    maxFirst.SetMaxVal(500);
    maxFirst.SetMinVal(10);
    for (const TDataEdit* field : {&minFirst, &maxFirst}) {
        EXPECT_EQ(field->MinVal(), 10);
        EXPECT_EQ(field->MaxVal(), 500);
        EXPECT_EQ(field->Text(), "10");
    }
}

// The limit written last gives way. The lower limit 10 set above the upper limit 5 drops to 5, and
// the upper limit 5 set below the lower limit 10 rises to 10.
TEST(DataEditLimits, ALimitNeverPassesTheOther)
{
    TDataEdit field;
    field.SetMaxVal(5);
    field.SetMinVal(10);
    EXPECT_EQ(field.MinVal(), 5);
    EXPECT_EQ(field.MaxVal(), 5);

    TDataEdit other;
    other.SetMinVal(10);
    other.SetMaxVal(5);
    EXPECT_EQ(other.MinVal(), 10);
    EXPECT_EQ(other.MaxVal(), 10);
    EXPECT_EQ(other.Text(), "10");
}

// Lowering the upper limit below the current value clamps the value to it.
TEST(DataEditLimits, UpperLimitBelowTheValueLowersTheValue)
{
    TDataEdit field;
    field.SetNumber(100);
    field.SetMaxVal(40);
    EXPECT_EQ(field.Text(), "40");
}

// Setting a limit must evaluate the text to pull the value inside. "abc" cannot be evaluated, so
// the setter throws and both limits keep their defaults.
TEST(DataEditLimits, UntypableTextLeavesTheLimitUnchanged)
{
    TDataEdit field;
    field.SetText("abc");
    EXPECT_THROW(field.SetMinVal(3), EAssignError);
    EXPECT_THROW(field.SetMaxVal(3), EAssignError);
    EXPECT_EQ(field.MinVal(), -1.18973149535723176E+100L);
    EXPECT_EQ(field.MaxVal(), 1.18973149535723176E+100L);
}

// The flags are stored whatever the text holds; only pulling the value inside the new limits
// needs the text to be an expression.
TEST(DataEditLimits, FlagsAreStoredWhileTheTextIsNoExpression)
{
    // SetIntegerOnly throws, yet the flag and the 32-bit limits are already stored and the text is
    // left as typed.
    TDataEdit integral;
    integral.SetText("abc");
    EXPECT_THROW(integral.SetIntegerOnly(true), EAssignError);
    EXPECT_TRUE(integral.IntegerOnly());
    EXPECT_EQ(integral.MinVal(), -2147483648.0L);
    EXPECT_EQ(integral.MaxVal(), 2147483647.0L);
    EXPECT_EQ(integral.Text(), "abc");

    TDataEdit hex;
    hex.SetText("abc");
    // No exception is expected from SetHex with either text, since an uncaught one would fail the
    // test.
    hex.SetHex(true);
    EXPECT_TRUE(hex.Hex());
    EXPECT_EQ(hex.MaxVal(), 2147483647.0L);
    EXPECT_EQ(hex.Text(), "abc");

    TDataEdit faulty;
    faulty.SetText("1/0");
    faulty.SetHex(true);
    EXPECT_TRUE(faulty.Hex());
    EXPECT_EQ(faulty.Text(), "1/0");
}

TEST(DataEditLimits, IntegerOnlyBringsTheDefaultLimitsIntoThe32BitRange)
{
    TDataEdit field;
    field.SetIntegerOnly(true);
    EXPECT_EQ(field.MinVal(), -2147483648.0L);
    EXPECT_EQ(field.MaxVal(), 2147483647.0L);
}

// Both limits above the 32-bit range are clamped to its top, so they end equal, and the value is
// pulled down with them.
TEST(DataEditLimits, IntegerOnlyKeepsTheLimitsOrderedWhenBothLieAboveThe32BitRange)
{
    TDataEdit field;
    field.SetMaxVal(6e9L);
    field.SetMinVal(5e9L);
    field.SetIntegerOnly(true);
    EXPECT_EQ(field.MinVal(), 2147483647.0L);
    EXPECT_EQ(field.MaxVal(), 2147483647.0L);
    EXPECT_LE(field.Number(), field.MaxVal());
}

// A limit beyond the 32-bit range is clamped to it before being compared with the other limit, so
// the pair stays ordered.
TEST(DataEditLimits, IntegerLimitsAreClampedBeforeTheyAreCompared)
{
    TDataEdit field;
    field.SetIntegerOnly(true);
    field.SetMinVal(1e12L);
    EXPECT_EQ(field.MinVal(), 2147483647.0L);
    EXPECT_LE(field.MinVal(), field.MaxVal());
    field.SetMaxVal(-1e12L);
    EXPECT_LE(field.MinVal(), field.MaxVal());
}

// A number and the text a hexadecimal field shows for it.
struct HexCase {
    long double number;
    // A dollar sign then uppercase digits, at least four: 255 gives "$00FF", and 65536 gives five
    // digits.
    std::string text;
};

void PrintTo(const HexCase& c, std::ostream* out)
{
    *out << c.text;
}

class HexTest : public ::testing::TestWithParam<HexCase> {};

// Every value a hexadecimal field can hold is shown so that the evaluator reads the same value back.
TEST_P(HexTest, TextRoundTrips)
{
    TDataEdit field;
    field.SetHex(true);
    // Negative values appear as 32-bit two's complement: -1 is "$FFFFFFFF", and -2147483648 is
    // "$80000000".
    field.SetNumber(GetParam().number);
    EXPECT_EQ(field.Text(), GetParam().text);
    EXPECT_EQ(field.Number(), GetParam().number);
    // Committing the hex text must read it back to the same value and leave the text unchanged.
    EXPECT_FALSE(field.DoExit());
    EXPECT_EQ(field.Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, HexTest,
                         ::testing::Values(HexCase{255, "$00FF"}, HexCase{65536, "$10000"}, HexCase{0, "$0000"},
                                           HexCase{-1, "$FFFFFFFF"}, HexCase{2147483647, "$7FFFFFFF"},
                                           HexCase{-2147483648.0L, "$80000000"}));

// FormatNumber rounds half to even: 2.5 becomes 2 and 3.5 becomes 4.
TEST(DataEditHex, RoundsHalvesToEven)
{
    TDataEdit field;
    field.SetHex(true);
    EXPECT_EQ(field.FormatNumber(2.5L), "$0002");
    EXPECT_EQ(field.FormatNumber(3.5L), "$0004");
}

// A hex field's upper limit is the 32-bit maximum, so 1e12 is clamped there.
TEST(DataEditHex, KeepsTheValueWithinTheRangeItCanReadBack)
{
    TDataEdit field;
    field.SetHex(true);
    field.SetNumber(1e12L);
    EXPECT_EQ(field.Text(), "$7FFFFFFF");
    EXPECT_EQ(field.Number(), 2147483647.0L);
}

struct LabelCase {
    // The code string before translation, such as "F/L^2".
    std::string units;
    // The number given to SetUnits.
    int system;
    std::string label;
};

void PrintTo(const LabelCase& c, std::ostream* out)
{
    *out << c.units << " in system " << c.system;
}

class UnitsLabelTest : public ::testing::TestWithParam<LabelCase> {};

// The code is written first and the system second; UnitsLabel translates the code for the current
// system.
TEST_P(UnitsLabelTest, TranslatesOneForceAndOneLengthCode)
{
    TDataEdit field;
    field.SetUnitsString(GetParam().units);
    field.SetUnits(GetParam().system);
    EXPECT_EQ(field.UnitsLabel(), GetParam().label);
}

// System 1 gives inch and kip labels, and system 2 metric ones. In systems 3 and 7 the code stays
// as written, and system 0 gives the same labels as system 1. In "F1*F2" only F2 is translated, so
// "F1" stays literal.
INSTANTIATE_TEST_SUITE_P(
    Codes, UnitsLabelTest,
    ::testing::Values(LabelCase{"L²", 1, "in²"}, LabelCase{"L²", 2, "m²"}, LabelCase{"L²", 3, "L²"},
                      LabelCase{"F1", 1, "kips"}, LabelCase{"F1", 2, "kN"}, LabelCase{"F/L^2", 1, "lbs/in^2"},
                      LabelCase{"F/L^2", 2, "kN/m^2"}, LabelCase{"F1/L2^2", 1, "kips/ft^2"},
                      LabelCase{"L1", 2, "mm"}, LabelCase{"F4", 1, "lb-sec2/in"},
                      // One force code is translated, searched in the order F6, F5, F4, F2, F1.
                      LabelCase{"F1*F2", 1, "F1*tons"}, LabelCase{"L", 7, "L"}, LabelCase{"L", 0, "in"}));

// The unit is added in parentheses only once a units code is set, and it follows a change of
// system from "in" to "m".
TEST(DataEditLabel, CaptionCarriesTheUnitOnlyWhenThereIsOne)
{
    TDataEdit field;
    field.SetCaption("Total Pile Length");
    EXPECT_EQ(field.LabelCaption(), "Total Pile Length");
    field.SetUnitsString("L");
    EXPECT_EQ(field.LabelCaption(), "Total Pile Length (in)");
    field.SetUnits(2);
    EXPECT_EQ(field.LabelCaption(), "Total Pile Length (m)");
}

struct KeyCase {
    std::string name;
    char32_t key;
    // Number of characters selected when the key arrives.
    int selectionLength;
    int textLength;
    bool commit;
    // Expected when an operator lands on a selection of the whole text: the operator continues the
    // expression instead of replacing it.
    bool caretToEnd;
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeyPressTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyPressTest, Outcome)
{
    const KeyCase& c = GetParam();
    // KeyPress is static and needs no field, only the key, the selection length and the text
    // length.
    const TDataEdit::KeyOutcome outcome = TDataEdit::KeyPress(c.key, c.selectionLength, c.textLength);
    EXPECT_EQ(outcome.commit, c.commit);
    EXPECT_EQ(outcome.caretToEnd, c.caretToEnd);
}

// An operator on a selection of the whole text continues the expression, while a digit replaces
// it. A minus on a partial selection replaces what is selected, and Enter commits.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyPressTest,
    ::testing::Values(KeyCase{"EnterCommits", U'\r', 0, 2, true, false},
                      KeyCase{"MinusOnWholeSelectionContinues", U'-', 2, 2, false, true},
                      KeyCase{"StarOnWholeSelectionContinues", U'*', 2, 2, false, true},
                      KeyCase{"FactorialOnWholeSelectionContinues", U'!', 3, 3, false, true},
                      KeyCase{"DigitOnWholeSelectionReplaces", U'7', 2, 2, false, false},
                      KeyCase{"MinusOnPartialSelectionReplacesIt", U'-', 1, 2, false, false},
                      KeyCase{"LetterTypedAsUsual", U'a', 0, 2, false, false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

}  // namespace
