#include "evaluator.h"

#include "assign_error.h"
#include "checked_math.h"
#include "decimal_text.h"
#include "general_format.h"
#include "math_error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace Misc {

namespace {

constexpr int ResultDigits = 18;

constexpr const char* BlankReason = "entry cannot be blank";
constexpr const char* ParenthesesReason = "() (parentheses) do not match";
constexpr const char* InvalidExpressionReason = "invalid expression";
constexpr const char* HexReason = "invalid use of $ (hex function)";
constexpr const char* InvalidCharactersReason = "invalid character(s) in expression";
constexpr const char* FactorialReason = "! (factoral) applicable to integers only";

[[noreturn]] void Fail(const char* reason)
{
    throw EAssignError(std::string("Entry could not be evaluated:\r") + reason);
}

using Function = long double (*)(long double);

struct NamedFunction {
    std::string_view name;
    Function apply;
};

long double Cotan(long double x) { return CheckedDivide(1, std::tan(x)); }
long double ArcTanh(long double x)
{
    if (std::fabs(x) == 1)
        throw EMathError(DivisionByZeroText);
    return std::atanh(x);
}
long double Frac(long double x) { return x - std::trunc(x); }
long double Round(long double x) { return static_cast<long double>(IntegralToInt64(std::nearbyint(x))); }
long double Ceil(long double x) { return static_cast<long double>(IntegralToInt32(std::ceil(x))); }
long double Floor(long double x) { return static_cast<long double>(IntegralToInt32(std::floor(x))); }

// A longer name comes before a shorter one that begins it, so the first name a term begins with
// is the one meant ("tanh2" is tanh 2, "cosec2" is cosec 2).
constexpr std::array<NamedFunction, 25> Functions{{
    {"arctanh", ArcTanh},
    {"arctan", [](long double x) { return std::atan(x); }},
    {"cotan", Cotan},
    {"tanh", [](long double x) { return std::tanh(x); }},
    {"tan", [](long double x) { return std::tan(x); }},
    {"arccosh", [](long double x) { return std::acosh(x); }},
    {"arccos", [](long double x) { return std::acos(x); }},
    {"cosh", [](long double x) { return std::cosh(x); }},
    {"cosec", Cosec},
    {"cos", [](long double x) { return std::cos(x); }},
    {"sec", Sec},
    {"arcsinh", [](long double x) { return std::asinh(x); }},
    {"arcsin", [](long double x) { return std::asin(x); }},
    {"sinh", [](long double x) { return std::sinh(x); }},
    {"sin", [](long double x) { return std::sin(x); }},
    {"csc", Cosec},
    {"abs", [](long double x) { return std::fabs(x); }},
    {"frac", Frac},
    {"int", [](long double x) { return std::trunc(x); }},
    {"ln", CheckedLn},
    {"round", Round},
    {"ceil", Ceil},
    {"floor", Floor},
    {"log", CheckedLog10},
    {"sqrt", [](long double x) { return std::sqrt(x); }},
}};

constexpr std::size_t LongestFunctionName = 7;

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// Every pair "--" removed: an even run of minus signs vanishes, an odd run leaves one.
std::string WithoutDoubleMinus(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        if (text[position] != '-') {
            result.push_back(text[position++]);
            continue;
        }
        std::size_t run = 0;
        while (position < text.size() && text[position] == '-') {
            ++run;
            ++position;
        }
        if (run % 2 == 1)
            result.push_back('-');
    }
    return result;
}

// "$" followed by hexadecimal digits (lower case) read as a 32-bit integer; up to eight digits
// after leading zeros, the top bit giving a negative value as in two's complement.
long double HexValue(std::string_view term)
{
    const std::string_view digits = term.substr(1);
    if (digits.empty())
        Fail(HexReason);
    std::uint64_t value = 0;
    for (char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            Fail(HexReason);
        value = value * 16 + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFu)
            Fail(HexReason);
    }
    return static_cast<long double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

long double NumberValue(std::string_view term, char decimalSeparator)
{
    const std::optional<long double> value = ParseDecimal(term, decimalSeparator);
    if (!value)
        Fail(InvalidCharactersReason);
    return CheckedResult(*value);
}

// A minus sign is unary, and stays part of its operand, at the start of the entry, after a text
// that is one function name ("sin-1"), and after an operator character, an exponent mark or
// another minus sign ("2^-1", "2e-3", "5--3").
bool IsUnaryMinus(std::string_view text, std::size_t position)
{
    if (position == 0)
        return true;
    if (IsFunction(text.substr(0, position)))
        return true;
    constexpr std::string_view before = "%&*+/=E^e|~-";
    return before.find(text[position - 1]) != std::string_view::npos;
}

bool IsOperator(std::string_view text, std::size_t position)
{
    constexpr std::string_view operators = "^*/%+=|&";
    const char c = text[position];
    if (c == '-')
        return !IsUnaryMinus(text, position);
    return operators.find(c) != std::string_view::npos;
}

// One operator applied to its two operand texts; the result as text.
std::string Apply(char op, const std::string& left, const std::string& right, char decimalSeparator)
{
    const long double a = EvaluateTerm(left, decimalSeparator);
    if (op == '|') {
        // The right operand is not looked at once the left one decides.
        if (a != 0)
            return "1";
        return EvaluateTerm(right, decimalSeparator) != 0 ? "1" : "0";
    }
    const long double b = EvaluateTerm(right, decimalSeparator);
    long double value = 0;
    switch (op) {
    case '^': value = CheckedPower(a, b); break;
    case '*': value = CheckedResult(a * b); break;
    case '/': value = CheckedDivide(a, b); break;
    case '%': return std::to_string(CheckedRemainder(a, b));
    case '&': return a != 0 && b != 0 ? "1" : "0";
    case '+': value = CheckedResult(a + b); break;
    case '-': value = CheckedResult(a - b); break;
    case '=': return a == b ? "1" : "0";
    }
    return FormatGeneral(value, ResultDigits, decimalSeparator);
}

// Applies every operator of one precedence pass, left to right: operand i and operand i+1 become
// the result text, so chains such as "2^3^2" are (2^3)^2.
void ApplyPass(std::vector<std::string>& operands, std::vector<char>& operators, std::string_view pass,
               char decimalSeparator)
{
    std::vector<std::string> keptOperands;
    std::vector<char> keptOperators;
    keptOperands.reserve(operands.size());
    keptOperators.reserve(operators.size());
    keptOperands.push_back(std::move(operands.front()));
    for (std::size_t i = 0; i < operators.size(); ++i) {
        if (pass.find(operators[i]) != std::string_view::npos) {
            keptOperands.back() = Apply(operators[i], keptOperands.back(), operands[i + 1], decimalSeparator);
        } else {
            keptOperators.push_back(operators[i]);
            keptOperands.push_back(std::move(operands[i + 1]));
        }
    }
    operands = std::move(keptOperands);
    operators = std::move(keptOperators);
}

}  // namespace

bool IsFunction(std::string_view text)
{
    if (text.size() > LongestFunctionName)
        return false;
    const std::string lower = LowerCase(text);
    if (lower == "!" || lower == "$")
        return true;
    return std::any_of(Functions.begin(), Functions.end(),
                       [&](const NamedFunction& function) { return function.name == lower; });
}

long double Evaluate(std::string_view entry, char decimalSeparator)
{
    if (entry.empty())
        Fail(BlankReason);

    std::string text;
    text.reserve(entry.size());
    std::copy_if(entry.begin(), entry.end(), std::back_inserter(text), [](char c) { return c != ' ' && c != '\t'; });

    // Innermost groups first: the group ending at the first ")" is replaced by its value. A "("
    // left without its ")" stays and makes its operand invalid.
    for (std::size_t close = text.find(')'); close != std::string::npos; close = text.find(')')) {
        const std::size_t open = text.rfind('(', close);
        if (open == std::string::npos)
            Fail(ParenthesesReason);
        const long double inner = Evaluate(std::string_view(text).substr(open + 1, close - open - 1), decimalSeparator);
        text.replace(open, close - open + 1, FormatGeneral(inner, ResultDigits, decimalSeparator));
    }

    // Operand i and operand i+1 are the operands of operator i. An empty run before an operator
    // is an operand ("+5" has an empty first operand); nothing after the last operator is none
    // ("5+" lacks its last operand).
    std::vector<std::string> operands;
    std::vector<char> operators;
    std::size_t start = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (IsOperator(text, position)) {
            operands.push_back(text.substr(start, position - start));
            operators.push_back(text[position]);
            start = position + 1;
        }
    }
    if (start < text.size())
        operands.push_back(text.substr(start));
    if (operands.size() != operators.size() + 1)
        Fail(InvalidExpressionReason);

    ApplyPass(operands, operators, "^", decimalSeparator);
    ApplyPass(operands, operators, "*/%&", decimalSeparator);
    ApplyPass(operands, operators, "+-|", decimalSeparator);
    ApplyPass(operands, operators, "=", decimalSeparator);
    return EvaluateTerm(operands.front(), decimalSeparator);
}

long double EvaluateTerm(std::string_view term, char decimalSeparator)
{
    // A term is a chain of prefixes (function names) and suffixes ("!") around a core value; the
    // chain is taken apart in a loop and applied from the inside out, so that no text, however
    // long, can exhaust the stack. Dropping "--" once covers every level, as no level brings in
    // a new pair.
    const std::string lower = LowerCase(WithoutDoubleMinus(term));
    std::string_view rest = lower;
    std::vector<Function> applied;
    long double value = 0;
    for (;;) {
        if (rest == "pi" || rest == "-pi") {
            value = rest[0] == '-' ? -std::numbers::pi_v<long double> : std::numbers::pi_v<long double>;
            break;
        }
        if (rest == "e" || rest == "-e") {
            value = rest[0] == '-' ? -std::numbers::e_v<long double> : std::numbers::e_v<long double>;
            break;
        }
        const auto function = std::find_if(Functions.begin(), Functions.end(),
                                           [&](const NamedFunction& named) { return rest.starts_with(named.name); });
        if (function != Functions.end()) {
            applied.push_back(function->apply);
            rest.remove_prefix(function->name.size());
            continue;
        }
        if (!rest.empty() && rest.back() == '!') {
            applied.push_back(Factorial);
            rest.remove_suffix(1);
            continue;
        }
        value = !rest.empty() && rest.front() == '$' ? HexValue(rest) : NumberValue(rest, decimalSeparator);
        break;
    }
    for (auto function = applied.rbegin(); function != applied.rend(); ++function)
        value = CheckedResult((*function)(value));
    return value;
}

long double Factorial(long double value)
{
    if (value != std::trunc(value))
        Fail(FactorialReason);
    // n * (n-1) * ... * 1, stopped by the first product beyond the range: from n = 1755 on the
    // product overflows before it reaches 1, so the loop is short for every n.
    long double result = 1;
    for (long double factor = std::fabs(value); factor > 1; factor -= 1)
        result = CheckedResult(result * factor);
    return value < 0 ? -result : result;
}

long double Sec(long double value)
{
    return CheckedDivide(1, std::cos(value));
}

long double Cosec(long double value)
{
    return CheckedDivide(1, std::sin(value));
}

}  // namespace Misc
