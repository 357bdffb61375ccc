// The expression evaluator behind every numeric field: 12*3.5, sqrt(2)/2 or
// (10-2)^2 give their value. It rewrites the text: parenthesised groups are
// evaluated first and replaced by their value written in the general format,
// the flat text is split at operator characters, and the operators are
// applied pass by pass: "^"; then "*", "/", "%", "&"; then "+", "-", "|";
// then "=". Each intermediate result is written back with 18 significant
// digits and read again.
#pragma once

#include <stdexcept>
#include <string_view>

namespace korva {

// An entry that cannot be evaluated; the message is for the user, its first
// line "Entry could not be evaluated:".
class EAssignError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value of an expression; throws EAssignError.
long double EvaluateExpression(std::string_view text);

// One operand: a number, pi or e, a "$" hexadecimal integer, a function name
// followed by an operand, or an operand followed by "!".
long double EvaluateOperand(std::string_view text);

// Whether the lower-cased text is exactly one of the function names, "!" or "$".
bool IsFunctionPrefix(std::string_view text);

// |x|! with the sign of x; x must be a whole number of at most 1754.
long double Factorial(long double x);

} // namespace korva
