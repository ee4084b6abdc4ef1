/*
 * Checks Misc::Evaluate, which reads a typed arithmetic entry, in three parameterised suites. The
 * first holds entries with their expected long double value under both decimal separators. The
 * second holds entries refused with an EAssignError whose text is Message(reason). The third holds
 * arithmetic faults raised as an EMathError with a fixed text. Value cases are written with '.'
 * and rewritten by Typed before evaluation, and their expected transcendental values pass through
 * At so that both sides come from the run-time library. Plain tests then cover IsFunction,
 * Factorial, Sec and Cosec, EvaluateTerm, and very long or deeply nested entries.
 */
#include "assign_error.h"
#include "evaluator.h"
#include "math_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

namespace {

// Full long double precision is needed here because the value cases compare with EXPECT_EQ, so the
// expected pi and e must equal the evaluator's result bit for bit.
constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr long double E = std::numbers::e_v<long double>;

// The refusal tables list only the reason, and this adds the fixed prefix and the carriage return
// that every EAssignError text from Evaluate is expected to begin with.
std::string Message(const std::string& reason)
{
    return "Entry could not be evaluated:\r" + reason;
}

// The entry is always written with '.' as its decimal separator, and Typed adapts it to the
// separator under test.
struct ValueCase {
    std::string entry;
    long double expected;
};

// gtest uses this overload to name a failing parameter, so a failure shows the entry text rather
// than the raw bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << '"' << c.entry << '"';
}

// Each entry is typed with the user's decimal separator: the table writes ".", which becomes ","
// for a user whose separator is ",".
class EvaluateValueTest : public ::testing::TestWithParam<std::tuple<ValueCase, char>> {};

// The entry is taken by value so the table stays untouched. With ',' the entry "2*12.5" becomes
// "2*12,5", and with '.' it comes back unchanged.
std::string Typed(std::string entry, char separator)
{
    std::replace(entry.begin(), entry.end(), '.', separator);
    return entry;
}

// The argument as the evaluator sees it: read at run time, so that the expected values of the
// transcendental functions come from the same library functions rather than the compiler's own.
long double At(long double value)
{
    volatile long double copy = value;
    return copy;
}

TEST_P(EvaluateValueTest, GivesTheValue)
{
    // Each parameter pairs one ValueCase with one separator. The entry is rewritten and then
    // evaluated with that same separator, so a mismatch between the typed text and the separator
    // never arises here.
    const auto& [c, separator] = GetParam();
    const std::string entry = Typed(c.entry, separator);
    const long double value = Misc::Evaluate(entry, separator);
    EXPECT_EQ(value, c.expected) << '"' << entry << '"';
}

// Combine crosses every value case with both separators, so each entry runs twice. The table fixes
// the grammar by example. 2^3^2 gives 64, so ^ groups from the left as (2^3)^2. -5^2 gives 25, the
// sign staying with the 5. -7%3 gives -1 and 7.9%2 gives 1, the remainder of the integer parts
// with the dividend's sign. round2.5 and round-2.5 give 2 and -2, so halves go to the even
// integer. 1|abc gives 1 although 0|abc is refused, so the right side is not read once the left is
// nonzero.
INSTANTIATE_TEST_SUITE_P(
    BothSeparators, EvaluateValueTest,
    ::testing::Combine(
        ::testing::Values(
            ValueCase{"2+3*4", 14},
            ValueCase{"2*12.5", 25},
            ValueCase{"1.5*2", 3},
            ValueCase{"(1.5)", 1.5L},
            ValueCase{"-.5", -0.5L},
            ValueCase{"(3+4)/2", 3.5L},
            ValueCase{"2^3^2", 64},
            ValueCase{"-5^2", 25},
            ValueCase{"2^-1", 0.5L},
            ValueCase{"2e-3", 0.002L},
            ValueCase{"1e-5*1", 0.00001L},
            ValueCase{"10%3", 1},
            ValueCase{"-7%3", -1},
            ValueCase{"7.9%2", 1},
            ValueCase{"5--3", 8},
            ValueCase{"2-(0-3)", 5},
            ValueCase{"(0-1)-2", -3},
            ValueCase{"2*(0-1)", -2},
            ValueCase{"--4", 4},
            ValueCase{"---4", -4},
            ValueCase{"0-1-1", -2},
            ValueCase{"1=1", 1},
            ValueCase{"1=2", 0},
            ValueCase{"2+2=4", 1},
            ValueCase{"1|0", 1},
            ValueCase{"0|3", 1},
            ValueCase{"0|0", 0},
            ValueCase{"0&5", 0},
            ValueCase{"3&5", 1},
            ValueCase{"1|abc", 1},
            ValueCase{"sin-1", std::sin(At(-1))},
            ValueCase{"SIN-1", std::sin(At(-1))},
            ValueCase{"sinsin1", std::sin(std::sin(At(1)))},
            ValueCase{"sin3!", std::sin(At(6))},
            ValueCase{"sin(0-1)", std::sin(At(-1))},
            ValueCase{"tanh2", std::tanh(At(2))},
            ValueCase{"tan2", std::tan(At(2))},
            ValueCase{"cosec2", 1 / std::sin(At(2))},
            ValueCase{"csc2", 1 / std::sin(At(2))},
            ValueCase{"sec2", 1 / std::cos(At(2))},
            ValueCase{"cotan2", 1 / std::tan(At(2))},
            ValueCase{"arcsinh2", std::asinh(At(2))},
            ValueCase{"arctan1", std::atan(At(1))},
            ValueCase{"PI", Pi},
            ValueCase{"-pi", -Pi},
            ValueCase{"e", E},
            ValueCase{"-E", -E},
            ValueCase{"sinpi", std::sin(At(Pi))},
            ValueCase{"e+1", 3.71828182845904524L},
            ValueCase{"abs-3", 3},
            ValueCase{"int-2.75", -2},
            ValueCase{"frac-2.75", -0.75L},
            ValueCase{"round2.5", 2},
            ValueCase{"round3.5", 4},
            ValueCase{"round-2.5", -2},
            ValueCase{"ceil1.2", 2},
            ValueCase{"floor-1.2", -2},
            ValueCase{"ceil2147483647", 2147483647},
            ValueCase{"sqrt16", 4},
            ValueCase{"ln1", 0},
            ValueCase{"log1000", std::log10(At(1000))},
            ValueCase{"$FF", 255},
            ValueCase{"$ff", 255},
            ValueCase{"$7FFFFFFF", 2147483647},
            ValueCase{"$FFFFFFFF", -1},
            ValueCase{"$000000001", 1},
            ValueCase{"$5!", 120},
            ValueCase{"3!", 6},
            ValueCase{"0!", 1},
            ValueCase{"(-3)!", -6},
            ValueCase{"3!!", 720},
            ValueCase{"20!", 2432902008176640000.0L},
            ValueCase{"2(3)", 23},
            ValueCase{"(2)(3)", 23},
            ValueCase{"1 000", 1000},
            ValueCase{" 2 *\t3 ", 6},
            ValueCase{"((((7))))", 7},
            ValueCase{"(-2)^3", -8},
            ValueCase{"0^0", 1},
            ValueCase{"10^-5000", 0},
            ValueCase{"1e-4000/1e4000", 0},
            // Every result of an operator is written back with 18 significant digits, with the
            // user's separator ("1/4+0" reads the text 0.25 or 0,25 back).
            ValueCase{"1/4+0", 0.25L},
            ValueCase{"1/3*3", 0.999999999999999999L},
            ValueCase{"2^0.5", 1.41421356237309505L}),
        ::testing::Values('.', ',')));

// The separator is fixed per case here rather than crossed, because some refusals, such as "1,5"
// with '.', depend on which separator is in force.
struct ReasonCase {
    std::string entry;
    char separator;
    std::string reason;
};

void PrintTo(const ReasonCase& c, std::ostream* out)
{
    *out << '"' << c.entry << "\" with " << c.separator;
}

class EvaluateReasonTest : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(EvaluateReasonTest, RefusesTheEntry)
{
    const ReasonCase& c = GetParam();
    // Only EAssignError is caught. An EMathError or any other exception escapes and gtest fails
    // the test for the uncaught exception.
    try {
        Misc::Evaluate(c.entry, c.separator);
        FAIL() << '"' << c.entry << "\" gave a value";
    } catch (const EAssignError& error) {
        EXPECT_EQ(error.what(), Message(c.reason)) << '"' << c.entry << '"';
    }
}

// Several reasons are grouped by the evaluator rather than by the visible fault. "(5" is reported
// as invalid characters, while only "5)" and ")(" are reported as unmatched parentheses. "sin-1"
// and "e+1" are valid, but "-sin1", "e-1" and "1e+5" are refused. Only the given separator counts
// as a decimal point: "1,5" with '.' and "1.5" with ',' are both refused, and so is "1 000,5" with
// '.'. Blank text, "()" and "2*( )" all share the blank message, while whitespace alone is an
// invalid expression.
INSTANTIATE_TEST_SUITE_P(
    Reasons, EvaluateReasonTest,
    ::testing::Values(
        ReasonCase{"", '.', "entry cannot be blank"},
        ReasonCase{"()", '.', "entry cannot be blank"},
        ReasonCase{"2*( )", '.', "entry cannot be blank"},
        ReasonCase{"5)", '.', "() (parentheses) do not match"},
        ReasonCase{")(", '.', "() (parentheses) do not match"},
        ReasonCase{"(5", '.', "invalid character(s) in expression"},
        ReasonCase{"5+", '.', "invalid expression"},
        ReasonCase{"5*+", '.', "invalid expression"},
        ReasonCase{"5+*3", '.', "invalid character(s) in expression"},
        ReasonCase{"   ", '.', "invalid expression"},
        ReasonCase{"\t", ',', "invalid expression"},
        ReasonCase{"+5", '.', "invalid character(s) in expression"},
        ReasonCase{"5++3", '.', "invalid character(s) in expression"},
        ReasonCase{"$", '.', "invalid use of $ (hex function)"},
        ReasonCase{"$G", '.', "invalid use of $ (hex function)"},
        ReasonCase{"$1.5", '.', "invalid use of $ (hex function)"},
        ReasonCase{"$100000000", '.', "invalid use of $ (hex function)"},
        ReasonCase{"2.5!", '.', "! (factoral) applicable to integers only"},
        ReasonCase{"2,5!", ',', "! (factoral) applicable to integers only"},
        ReasonCase{"pi!", '.', "! (factoral) applicable to integers only"},
        ReasonCase{"!", '.', "invalid character(s) in expression"},
        ReasonCase{"2pi", '.', "invalid character(s) in expression"},
        ReasonCase{"e-1", '.', "invalid character(s) in expression"},
        ReasonCase{"-sin1", '.', "invalid character(s) in expression"},
        ReasonCase{"2+sin-1", '.', "invalid character(s) in expression"},
        ReasonCase{"1e+5", '.', "invalid character(s) in expression"},
        ReasonCase{"abc", '.', "invalid character(s) in expression"},
        ReasonCase{"0|abc", '.', "invalid character(s) in expression"},
        ReasonCase{"abc|1", '.', "invalid character(s) in expression"},
        ReasonCase{"exp1", '.', "invalid character(s) in expression"},
        ReasonCase{"inf", '.', "invalid character(s) in expression"},
        ReasonCase{"nan", '.', "invalid character(s) in expression"},
        ReasonCase{"1,5", '.', "invalid character(s) in expression"},
        ReasonCase{"1.5", ',', "invalid character(s) in expression"},
        ReasonCase{"1 000,5", '.', "invalid character(s) in expression"}));

// The text is compared exactly against the shared constants DivisionByZeroText, OverflowText and
// InvalidOperationText.
struct FaultCase {
    std::string entry;
    std::string text;
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << '"' << c.entry << '"';
}

class EvaluateFaultTest : public ::testing::TestWithParam<FaultCase> {};

// Faults of the arithmetic are errors, never an infinite or not-a-number value; the huge powers
// and factorials among them stop at the first product beyond the range.
TEST_P(EvaluateFaultTest, RaisesTheFault)
{
    const FaultCase& c = GetParam();
    try {
        const long double value = Misc::Evaluate(c.entry, '.');
        FAIL() << '"' << c.entry << "\" gave " << static_cast<double>(value);
    } catch (const EMathError& error) {
        EXPECT_EQ(error.what(), c.text) << '"' << c.entry << '"';
    }
}

// Only three texts occur. Division by zero also covers 0/0, 0^-1, ln0, log0, arctanh1, the
// reciprocal functions at zero, and 5%0.5, whose divisor has integer part zero. Overflow covers
// sums, products, powers and factorials beyond the long double range, including a negative
// factorial argument. Invalid operation covers domain errors and integral results the evaluator
// refuses: ceil2147483647 is accepted in the value table, but ceil2147483647.5 is not.
INSTANTIATE_TEST_SUITE_P(
    ArithmeticFaults, EvaluateFaultTest,
    ::testing::Values(
        FaultCase{"1/0", DivisionByZeroText},
        FaultCase{"0/0", DivisionByZeroText},
        FaultCase{"1/(1-1)", DivisionByZeroText},
        FaultCase{"5%0", DivisionByZeroText},
        FaultCase{"5%0.5", DivisionByZeroText},
        FaultCase{"0^-1", DivisionByZeroText},
        FaultCase{"0^-0.5", DivisionByZeroText},
        FaultCase{"ln0", DivisionByZeroText},
        FaultCase{"log0", DivisionByZeroText},
        FaultCase{"arctanh1", DivisionByZeroText},
        FaultCase{"cotan0", DivisionByZeroText},
        FaultCase{"cosec0", DivisionByZeroText},
        FaultCase{"csc0", DivisionByZeroText},
        FaultCase{"1e4000*1e4000", OverflowText},
        FaultCase{"1e4932*10", OverflowText},
        FaultCase{"1e4932+1e4932", OverflowText},
        FaultCase{"-1e4932-1e4932", OverflowText},
        FaultCase{"1e5000", OverflowText},
        FaultCase{"cosh20000", OverflowText},
        FaultCase{"sinh20000", OverflowText},
        FaultCase{"2^20000", OverflowText},
        FaultCase{"10^2147483647", OverflowText},
        FaultCase{"2^2147483648", OverflowText},
        FaultCase{"(1e-3000)^-2", OverflowText},
        FaultCase{"1755!", OverflowText},
        FaultCase{"99999999999!", OverflowText},
        FaultCase{"1e4000!", OverflowText},
        FaultCase{"(0-1e4000)!", OverflowText},
        FaultCase{"sqrt-1", InvalidOperationText},
        FaultCase{"ln-1", InvalidOperationText},
        FaultCase{"log-1", InvalidOperationText},
        FaultCase{"arcsin2", InvalidOperationText},
        FaultCase{"arccos-2", InvalidOperationText},
        FaultCase{"arccosh0.5", InvalidOperationText},
        FaultCase{"arctanh2", InvalidOperationText},
        FaultCase{"(0-8)^0.5", InvalidOperationText},
        FaultCase{"1e19%3", InvalidOperationText},
        FaultCase{"round1e19", InvalidOperationText},
        FaultCase{"ceil2147483647.5", InvalidOperationText},
        FaultCase{"floor-3e9", InvalidOperationText}));

// Together with 1755! in the fault table, this pins 1754 as the largest factorial argument that
// still gives a finite result.
TEST(Evaluate, LargestFactorialWithinTheRange)
{
    const long double value = Misc::Evaluate("1754!", '.');
    EXPECT_GT(value, 1E4930L);
    EXPECT_TRUE(std::isfinite(value));
}

TEST(IsFunction, KnowsTheNamesInAnyCase)
{
    // Names match in any case, and "!" and "$" count as function names too.
    for (const char* name : {"arctanh", "SIN", "Cosec", "csc", "sec", "round", "sqrt", "!", "$"})
        EXPECT_TRUE(Misc::IsFunction(name)) << name;
    // Only whole names match. A name with its argument attached ("sin1"), a longer word
    // ("arctanhh", "sine") and the constants pi and e are all rejected.
    for (const char* text : {"", "sine", "exp", "si", "pi", "e", "sin1", "arctanhh"})
        EXPECT_FALSE(Misc::IsFunction(text)) << text;
}

// For a negative integer, the factorial of its magnitude is returned with the minus sign, so -3
// gives -6. A fraction gives the same EAssignError text that Evaluate gives for "2.5!".
TEST(Factorial, CarriesTheSignAndRefusesFractions)
{
    EXPECT_EQ(Misc::Factorial(0), 1);
    EXPECT_EQ(Misc::Factorial(5), 120);
    EXPECT_EQ(Misc::Factorial(-3), -6);
    try {
        Misc::Factorial(-2.5L);
        FAIL();
    } catch (const EAssignError& error) {
        EXPECT_EQ(error.what(), Message("! (factoral) applicable to integers only"));
    }
}

TEST(SecCosec, AreTheReciprocalsOfCosineAndSine)
{
    EXPECT_EQ(Misc::Sec(0), 1);
    EXPECT_EQ(Misc::Cosec(Pi / 2), 1);
    // Cosec at zero raises an EMathError rather than returning an infinite value.
    EXPECT_THROW(Misc::Cosec(0), EMathError);
}

TEST(EvaluateTerm, ReadsOneOperandWithoutRounding)
{
    // The two minus signs cancel, and the ',' separator is honoured, so "--1,25" reads as 1.25.
    EXPECT_EQ(Misc::EvaluateTerm("--1,25", ','), 1.25L);
    // The exact equality with std::sqrt shows that a single term is not rounded to 18 digits.
    EXPECT_EQ(Misc::EvaluateTerm("sqrt2", '.'), std::sqrt(2.0L));
    // An operator between terms is outside what EvaluateTerm reads, so "1+1" is refused.
    EXPECT_THROW(Misc::EvaluateTerm("1+1", '.'), EAssignError);
}

// Each part checks that the work stays bounded, whatever its size.
TEST(Evaluate, LongChainsAndNestingsNeitherHangNorExhaustTheStack)
{
    std::string sum = "1";
    for (int i = 0; i < 20000; ++i)
        sum += "+1";
    EXPECT_EQ(Misc::Evaluate(sum, '.'), 20001);

    std::string nested;
    for (int i = 0; i < 100000; ++i)
        nested += "abs";
    EXPECT_EQ(Misc::Evaluate(nested + "2", '.'), 2);

    std::string factorials = "3";
    factorials.append(100000, '!');
    // 3! is 6 and 6! is 720, and 720! is finite because 720 does not exceed 1754. The fourth '!'
    // then takes a factorial of a value above 1754 and overflows, so the error comes long before
    // the 100000th sign.
    EXPECT_THROW(Misc::Evaluate(factorials, '.'), EMathError);
}

}  // namespace
