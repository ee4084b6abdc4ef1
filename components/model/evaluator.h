#pragma once
// The evaluator of typed numbers: every numeric entry is an arithmetic expression such as
// "2*12.5", "(3+4)/2", "sqrt(2)", "$1F" or "5!".
//
// The evaluator works on the text itself: parentheses groups, innermost first, are evaluated and
// written back into the text as numbers; the rest is split into operands and operators, and the
// operators are applied in four precedence passes ("^"; "*", "/", "%", "&"; "+", "-", "|"; "=")
// from left to right, each result written back as text with 18 significant digits. Numbers are
// read and written with the user's decimal separator, which the caller passes in.
//
// An entry that is no valid expression raises EAssignError with "Entry could not be evaluated:",
// a carriage return and the reason. A fault of the arithmetic itself raises EMathError.

#include <string_view>

namespace Misc {

// Evaluates a whole entry.
long double Evaluate(std::string_view entry, char decimalSeparator);

// Evaluates one operand: the constants "pi" and "e", a function name followed by its argument
// ("sin1", "sqrt2", "sinsin1"), a postfix "!", a "$" hexadecimal integer, or a number.
long double EvaluateTerm(std::string_view term, char decimalSeparator);

// True when the text, lower-cased, is one of the function names, "!" or "$".
bool IsFunction(std::string_view text);

// The factorial of an integral value, carrying the value's sign: Factorial(-3) is -6.
long double Factorial(long double value);

long double Sec(long double value);
long double Cosec(long double value);

}  // namespace Misc
