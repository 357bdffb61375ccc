/*
 * Computes the value of a typed expression by rewriting its text. EvaluateExpression drops blanks,
 * then evaluateGroups evaluates each innermost parenthesised group and writes its value back as
 * text. markBinaryMinus then tells subtraction from signs, and the flat text is split into
 * operands and operators. The operators are reduced one precedence pass at a time, each result
 * written with 18 digits and read again by EvaluateOperand. Every failure goes through fail, which
 * throws EAssignError with a message for the user.
 */
#include "components/entry/evaluator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "common/number_parse.h"
#include "components/entry/general_format.h"

namespace korva {
namespace {

// Marks a binary minus in the text, so that it can be told from a sign; a
// character no entry may hold, as entries are ASCII.
constexpr char kBinaryMinus = static_cast<char>(155);
// The limit applies to the text as typed, blanks included.
constexpr size_t kMaxEntryLength = 1000;
// The largest whole number whose factorial an extended real holds.
constexpr long double kMaxFactorial = 1754;
// Intermediate results are kept as text, so this is the precision each one keeps between passes.
constexpr int kIntermediateDigits = 18;

// Every message starts with the same first line, and the reason follows on the next.
[[noreturn]] void fail(std::string_view why) {
  throw EAssignError("Entry could not be evaluated:\n" + std::string(why));
}

// Arithmetic faults are the evaluator's own errors: no inf or nan gets out.
long double finite(long double value) {
  // NaN comes from a bad argument, as sqrt(-1) does; infinity comes from overflow, as in 10^5000.
  if (std::isnan(value)) fail("argument out of range");
  if (std::isinf(value)) fail("result out of range");
  return value;
}

long double divide(long double a, long double b) {
  if (b == 0) fail("division by zero");
  return finite(a / b);
}

// The range is half-open because 2^63 itself does not fit in int64, so a value that passes can
// always be cast.
bool withinInt64(long double x) { return x >= -0x1p63L && x < 0x1p63L; }
bool withinInt32(long double x) { return x >= INT32_MIN && x <= INT32_MAX; }

long double wholeWithin32Bits(long double x) {
  if (!withinInt32(x)) fail("argument out of range");
  return x;
}

// The test is written as !(x > 0) so that NaN is rejected along with zero and negative values.
long double logarithm(long double x, long double (*log)(long double)) {
  if (!(x > 0)) fail("argument out of range");
  return log(x);
}

struct Function {
  std::string_view name;
  long double (*apply)(long double);
};

// Tried in this order against the start of an operand: a longer name that
// starts with a shorter one comes first, except "cosec", read as "cos" of "ec".
constexpr Function kFunctions[] = {
    {"arctanh",
     [](long double x) {
       // ±1 is rejected, where atanh would be infinite, and so is NaN.
       if (!(std::fabs(x) < 1)) fail("argument out of range");
       return std::atanh(x);
     }},
    {"arctan", [](long double x) { return std::atan(x); }},
    {"cotan", [](long double x) { return divide(1, std::tan(x)); }},
    {"tanh", [](long double x) { return std::tanh(x); }},
    {"tan", [](long double x) { return std::tan(x); }},
    {"arccosh", [](long double x) { return std::acosh(x); }},
    {"arccos", [](long double x) { return std::acos(x); }},
    {"cosh", [](long double x) { return std::cosh(x); }},
    {"cos", [](long double x) { return std::cos(x); }},
    {"sec", [](long double x) { return divide(1, std::cos(x)); }},
    {"arcsinh", [](long double x) { return std::asinh(x); }},
    {"arcsin", [](long double x) { return std::asin(x); }},
    {"sinh", [](long double x) { return std::sinh(x); }},
    {"sin", [](long double x) { return std::sin(x); }},
    {"csc", [](long double x) { return divide(1, std::sin(x)); }},
    {"abs", [](long double x) { return std::fabs(x); }},
    {"frac", [](long double x) { return x - std::trunc(x); }},
    {"int", [](long double x) { return std::trunc(x); }},
    {"ln", [](long double x) { return logarithm(x, [](long double v) { return std::log(v); }); }},
    {"round",
     [](long double x) {
       long double r = std::nearbyint(x); // halves to even in the default rounding mode
       // The bound on rounding is int64, while ceil and floor are bound to int32.
       if (!withinInt64(r)) fail("argument out of range");
       return r;
     }},
    {"ceil", [](long double x) { return wholeWithin32Bits(std::ceil(x)); }},
    {"floor", [](long double x) { return wholeWithin32Bits(std::floor(x)); }},
    {"log", [](long double x) { return logarithm(x, [](long double v) { return std::log10(v); }); }},
    {"sqrt", [](long double x) { return std::sqrt(x); }},
};

// Used only by markBinaryMinus: a minus right after one of these exact texts is a sign, so "sin-1"
// reads as sin(-1) and "$-" is not taken as subtraction.
constexpr std::string_view kFunctionPrefixes[] = {
    "arctanh", "arctan", "cotan",  "tanh", "tan", "arccosh", "arccos", "cosh", "cos",
    "sec",     "arcsinh", "arcsin", "sinh", "sin", "cosec",   "csc",    "abs",  "frac",
    "int",     "ln",      "round",  "ceil", "floor", "log",   "sqrt",   "!",    "$"};

// Only ASCII letters change, which is enough because EvaluateExpression rejects every byte above
// 127.
std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// A plain '-' is not an operator; only a minus that markBinaryMinus has marked splits operands.
bool isOperator(char c) {
  return c == '^' || c == '*' || c == '/' || c == '%' || c == '&' || c == '+' || c == '|' || c == '=' ||
         c == kBinaryMinus;
}

bool isDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

std::string written(long double value) { return FormatGeneral(value, kIntermediateDigits); }

// Zero to a negative power is reported as a division before pow can return infinity.
long double power(long double a, long double b) {
  if (a == 0 && b < 0) fail("division by zero");
  return finite(std::pow(a, b));
}

// The integer remainder of trunc(a) by trunc(b), with the sign of a.
std::string remainder(long double a, long double b) {
  a = std::trunc(a);
  b = std::trunc(b);
  if (!withinInt64(a) || !withinInt64(b)) fail("argument out of range");
  // Both values were truncated and checked against the int64 range, so these casts are defined;
  // for example 7.9 % -2.5 becomes 7 % -2 = 1.
  auto x = static_cast<std::int64_t>(a);
  auto y = static_cast<std::int64_t>(b);
  if (y == 0) fail("division by zero");
  // x % -1 is always 0, and INT64_MIN % -1 would overflow, so that case is answered directly.
  return std::to_string(y == -1 ? 0 : x % y);
}

// Arithmetic results go back out as 18-digit text. '&', '|' and '=' give "1" or "0", with any
// non-zero value counting as true and '=' comparing exactly.
std::string apply(char op, long double a, long double b) {
  switch (op) {
    case '^': return written(power(a, b));
    case '*': return written(finite(a * b));
    case '/': return written(divide(a, b));
    case '%': return remainder(a, b);
    case '&': return (a != 0 && b != 0) ? "1" : "0";
    case '+': return written(finite(a + b));
    case kBinaryMinus: return written(finite(a - b));
    case '|': return (a != 0 || b != 0) ? "1" : "0";
    default: return a == b ? "1" : "0"; // '='
  }
}

// Replaces every parenthesised group, innermost first, by its value.
void evaluateGroups(std::string& s) {
  // The first ')' together with the nearest '(' before it is always an innermost pair. In
  // "(1+(2*3))" the group "2*3" becomes "6", leaving "(1+6)" for the next round.
  for (size_t close = s.find(')'); close != std::string::npos; close = s.find(')')) {
    // With ')' at position 0 no '(' can come before it, and the guard keeps close - 1 from
    // wrapping around.
    size_t open = close == 0 ? std::string::npos : s.rfind('(', close - 1);
    if (open == std::string::npos) fail("() (parentheses) do not match");
    // A number run into the group's value would read as one number: (2)(3) as 23.
    if ((open > 0 && isDigitOrPoint(s[open - 1])) || (close + 1 < s.size() && isDigitOrPoint(s[close + 1])))
      fail("invalid expression");
    // The group is evaluated as a whole expression, so "()" fails as blank. A negative value is
    // spliced in as a sign: "5-(1-3)" becomes "5--2", which markBinaryMinus and EvaluateOperand
    // read as 5 minus -2.
    long double value = EvaluateExpression(std::string_view(s).substr(open + 1, close - open - 1));
    s.replace(open, close - open + 1, written(value));
  }
}

// Marks each minus that is not a sign as a binary minus.
void markBinaryMinus(std::string& s) {
  // A minus is a sign after another operator, after another minus, or after 'E' or 'e', so the
  // exponent in a written value such as "1E-6" stays part of its number.
  constexpr std::string_view kBeforeSign = "%&*+/=E^e|-";
  // Marks where the current operand starts, so that the text before a minus can be checked against
  // the function names.
  size_t operandStart = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (isOperator(s[i])) operandStart = i + 1;
    if (s[i] != '-' || i == 0) continue;
    bool sign = kBeforeSign.find(s[i - 1]) != std::string_view::npos || s[i - 1] == kBinaryMinus ||
                IsFunctionPrefix(std::string_view(s).substr(operandStart, i - operandStart));
    if (!sign) {
      s[i] = kBinaryMinus;
      operandStart = i + 1;
    }
  }
}

} // namespace

bool IsFunctionPrefix(std::string_view text) {
  std::string lower = lowerCase(text);
  return std::find(std::begin(kFunctionPrefixes), std::end(kFunctionPrefixes), lower) != std::end(kFunctionPrefixes);
}

// The loop multiplies 2 through |x|, so 0! and 1! are 1, and -3! gives -6 because the sign is
// kept.
long double Factorial(long double x) {
  if (x != std::trunc(x)) fail("! (factoral) applicable to integers only");
  long double n = std::fabs(x);
  if (n > kMaxFactorial) fail("result out of range");
  long double product = 1;
  for (long double k = 2; k <= n; ++k) product *= k;
  return x < 0 ? -product : product;
}

long double EvaluateOperand(std::string_view operand) {
  std::string text;
  for (size_t i = 0; i < operand.size(); ++i) {
    // Each pair of leading minuses cancels: "--5" reads as 5 and "---5" as -5.
    if (operand[i] == '-' && i + 1 < operand.size() && operand[i + 1] == '-') {
      ++i;
      continue;
    }
    text += operand[i];
  }
  text = lowerCase(text);
  if (text == "pi") return std::numbers::pi_v<long double>;
  if (text == "-pi") return -std::numbers::pi_v<long double>;
  if (text == "e") return std::numbers::e_v<long double>;
  if (text == "-e") return -std::numbers::e_v<long double>;
  // The table is tried in order and the first name that starts the text wins. The rest of the text
  // is evaluated recursively, so "sqrt9!" is sqrt(9!) because the function is matched before the
  // "!" suffix.
  for (const Function& f : kFunctions)
    if (text.starts_with(f.name)) return finite(f.apply(EvaluateOperand(std::string_view(text).substr(f.name.size()))));
  if (text.ends_with('!')) return Factorial(EvaluateOperand(std::string_view(text).substr(0, text.size() - 1)));
  // The text is already lower case, so "$FF" gives 255. An empty "$", a sign, a non-hex character
  // or a value over 64 bits all fail.
  if (text.starts_with('$')) {
    std::uint64_t value = 0;
    const char* first = text.data() + 1;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, value, 16);
    if (first == last || ec != std::errc() || end != last) fail("invalid use of $ (hex function)");
    return static_cast<long double>(value);
  }
  long double value = 0;
  // Anything parseReal cannot read falls through to the invalid-character message.
  switch (parseReal(text, value)) {
    case ParseResult::ok: return value;
    case ParseResult::outOfRange: fail("result out of range");
    case ParseResult::invalid: break;
  }
  fail("invalid character(s) in expression");
}

long double EvaluateExpression(std::string_view text) {
  if (text.empty()) fail("entry cannot be blank");
  if (text.size() > kMaxEntryLength) fail("entry is longer than 1000 characters");
  std::string s;
  for (char c : text) {
    // Rejecting bytes above 127 also keeps the kBinaryMinus marker out of what the user types.
    if (static_cast<unsigned char>(c) > 127) fail("invalid character(s) in expression");
    if (c != ' ' && c != '\t') s += c;
  }
  evaluateGroups(s);
  markBinaryMinus(s);

  // Operands and the operators between them; a text that starts with an
  // operator has an empty first operand.
  std::vector<std::string> operands;
  std::vector<char> operators;
  // A leading operator such as "*3" gets an empty first operand, so the count check below passes
  // and that empty operand is left to EvaluateOperand.
  if (!s.empty() && isOperator(s[0])) operands.emplace_back();
  for (size_t i = 0; i < s.size();) {
    size_t start = i;
    while (i < s.size() && !isOperator(s[i])) ++i;
    // Adjacent operators leave no operand between them: "2**3" has two operands and two operators,
    // and fails the count check.
    if (i > start) operands.push_back(s.substr(start, i - start));
    if (i < s.size()) operators.push_back(s[i++]);
  }
  if (operands.size() != operators.size() + 1) fail("invalid expression");

  // Within a pass the operators apply from left to right, so "8/4/2" is 1 and "2^3^2" is (2^3)^2 =
  // 64.
  const std::string passes[] = {"^", "*/%&", std::string{'+', kBinaryMinus, '|'}, "="};
  for (const std::string& pass : passes) {
    for (size_t i = 0; i < operators.size();) {
      if (pass.find(operators[i]) == std::string::npos) {
        ++i;
        continue;
      }
      // i does not advance, because erasing the operator moves the next one into position i.
      operands[i] = apply(operators[i], EvaluateOperand(operands[i]), EvaluateOperand(operands[i + 1]));
      operands.erase(operands.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      operators.erase(operators.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Exactly one operand is left; it is read here even when the text had no operator at all, as
  // with "pi".
  return EvaluateOperand(operands[0]);
}

} // namespace korva
