/*
 * Checks EvaluateExpression against exact values and against the exact text of the EAssignError it
 * throws. Every such message is "Entry could not be evaluated:" followed by one line that names
 * the cause. The value cases fix precedence and grouping ("^" left to right, a sign bound to its
 * operand, "=" lowest), the named functions, "$" hex and the constants. Other tests bound the
 * entry at 1000 characters and check nesting depth, the factorial's range, which names count as
 * function prefixes, and that "." is the decimal point under a comma locale. Only the locale test
 * changes global state, and it resets the locale to "C" before checking.
 */
#include "components/entry/evaluator.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <numbers>
#include <string>

namespace korva {
namespace {

// An entry and the long double it must give; the comparison is exact, so each expected value must
// match the evaluator's result bit for bit.
struct ValueCase {
  const char* text;
  long double value;
};

TEST(Evaluator, Values) {
  // Some derived cases: "2^0.5^2" is (2^0.5)^2 = 2; "7.9%2" = 1 and "-7%2" = -1 show "%" truncates
  // its operands and keeps the dividend's sign; "2&3" = 1 shows the logical operators give 0 or 1
  // with any nonzero as true; "3---5" reads as 3 - (--5) = 3 - 5 = -2.
  const ValueCase cases[] = {
      {"2^3^2", 64}, // left to right
      {"2+3*4", 14},
      {"2*3^2", 18},
      {"-2^2", 4}, // the sign belongs to the operand
      {"12*3.5", 42},
      {"(10-2)^2", 64},
      {" 1 +\t2 ", 3},
      {"10%3", 1},
      {"-7%2", -1},
      {"7.9%2", 1},
      {"1&0", 0},
      {"2&3", 1},
      {"0|0", 0},
      {"0|2", 1},
      {"3=3", 1},
      {"3=4", 0},
      {"1+2=3", 1}, // "=" last
      {"5!", 120},
      {"0!", 1},
      {"-5!", -120},
      {"3!!", 720},
      {"sqrt(16)+1", 5},
      {"$FF", 255},
      {"$1f", 31},
      {"1.5e3", 1500},
      {"2E-3", 0.002L},
      {"5*-3", -15},
      {"3--5", 8},
      {"3---5", -2},
      {"2-(0-3)", 5},
      {"(0-3)^2", 9},
      {"(0.000001)*2", 0.000002L}, // the group's value is written 1E-6
      {"1E20*10", 1e21L},
      {"0.1+0.2", 0.3L},          // each result written with 18 digits and read again
      {"round(2.5)", 2},          // halves to even
      {"round(3.5)", 4},
      {"ROUND(-2.5)", -2},
      {"ceil(1.2)", 2},
      {"floor(0-1.2)", -2},
      {"int(0-2.7)", -2},
      {"abs(0-3)", 3},
      {"2^0.5^2", 2},
      {"sin(0)", 0},
      {"cos(0)", 1},
      {"sec(0)", 1},
      {"arctan(0)", 0},
      {"tanh(0)", 0},
      {"arccosh(1)", 0},
      {"arcsinh(0)", 0},
      {"arctanh(0)", 0},
      {"PI", std::numbers::pi_v<long double>},
      {"-pi", -std::numbers::pi_v<long double>},
      {"e", std::numbers::e_v<long double>},
      {"2*4000000000/2", 4000000000.0L},
      {"9000000000000000000%7", 2}, // within 64 bits
  };
  // The streamed entry names the failing case in the report.
  for (const ValueCase& c : cases) EXPECT_EQ(EvaluateExpression(c.text), c.value) << c.text;
}

// These results go through double and are compared with a tolerance near double's precision, since
// only the cast value is checked.
TEST(Evaluator, FunctionsOfExpressions) {
  const long double sin1 = 0.841470984807896506652502321630L;
  // The negative is written "0-sin(1)" because a leading "-sin(1)" is refused (see the Messages
  // cases).
  EXPECT_NEAR(static_cast<double>(EvaluateExpression("0-sin(1)")), -static_cast<double>(sin1), 1e-17);
  EXPECT_NEAR(static_cast<double>(EvaluateExpression("sin(0-1)")), -static_cast<double>(sin1), 1e-17);
  // A function of a negative value inside a longer expression.
  EXPECT_NEAR(static_cast<double>(EvaluateExpression("2*sin(0-1)")), -2 * static_cast<double>(sin1), 1e-16);
  EXPECT_NEAR(static_cast<double>(EvaluateExpression("1+sqrt(2)/2")), 1.70710678118654752, 1e-16);
  // The fractional part keeps the sign of its argument: frac(-2.7) = -0.7.
  EXPECT_NEAR(static_cast<double>(EvaluateExpression("frac(0-2.7)")), -0.7, 1e-17);
  EXPECT_NEAR(static_cast<double>(EvaluateExpression("ln(e)")), 1, 1e-17);
  EXPECT_NEAR(static_cast<double>(EvaluateExpression("log(1000)")), 3, 1e-17);
}

// A std::string, so that cases can hold a raw non-ASCII byte or be built 1001 characters long.
struct ErrorCase {
  std::string text;
  const char* message; // the line after "Entry could not be evaluated:"
};

// "()" counts as blank while "   " is an invalid expression; a group next to a number or another
// group is refused rather than multiplied; functions that give an integer refuse arguments past
// their integer range.
TEST(Evaluator, Messages) {
  const ErrorCase cases[] = {
      {"", "entry cannot be blank"},
      {"()", "entry cannot be blank"},
      {"   ", "invalid expression"},
      {"2+", "invalid expression"},
      {"2**3", "invalid expression"},
      {"(2)(3)", "invalid expression"}, // would run together as 23
      {"2(3)", "invalid expression"},
      {"(3)2", "invalid expression"},
      {"(3).5", "invalid expression"},
      {"*5", "invalid character(s) in expression"}, // an empty first operand
      {"-sin(1)", "invalid character(s) in expression"},
      {"(2+3", "invalid character(s) in expression"},
      {"1E+3", "invalid character(s) in expression"},
      {"cosec(1)", "invalid character(s) in expression"}, // read as cos of "ec1"
      {"abc", "invalid character(s) in expression"},
      {"inf", "invalid character(s) in expression"},
      {"nan", "invalid character(s) in expression"},
      {"0x10", "invalid character(s) in expression"},
      {"1,5", "invalid character(s) in expression"},
      {"2\xc3\xa9", "invalid character(s) in expression"},
      {std::string("2") + static_cast<char>(155) + "1", "invalid character(s) in expression"},
      {"2+3)", "() (parentheses) do not match"},
      {")", "() (parentheses) do not match"},
      {"$FG", "invalid use of $ (hex function)"},
      {"$", "invalid use of $ (hex function)"},
      {"$-1", "invalid use of $ (hex function)"},
      {"$10000000000000000", "invalid use of $ (hex function)"},
      {"2.5!", "! (factoral) applicable to integers only"},
      {"1/0", "division by zero"},
      {"1/(1-1)", "division by zero"},
      {"5%0", "division by zero"},
      {"5%0.5", "division by zero"},
      {"0^(0-1)", "division by zero"},
      {"cotan(0)", "division by zero"},
      {"csc(0)", "division by zero"},
      {"sqrt(0-1)", "argument out of range"},
      {"ln(0)", "argument out of range"},
      {"log(0-1)", "argument out of range"},
      {"arcsin(2)", "argument out of range"},
      {"arccos(2)", "argument out of range"},
      {"arccosh(0.5)", "argument out of range"},
      {"arctanh(1)", "argument out of range"},
      {"(0-8)^0.5", "argument out of range"},
      {"round(1E19)", "argument out of range"},
      {"ceil(3E9)", "argument out of range"},
      {"floor(0-3E9)", "argument out of range"},
      {"1E19%7", "argument out of range"},
      {"10^5000", "result out of range"},
      {"1E4000*1E4000", "result out of range"},
      {"cosh(100000)", "result out of range"},
      {"1755!", "result out of range"},
      {"1E5000", "result out of range"},
      {std::string(1001, '1'), "entry is longer than 1000 characters"},
  };
  // Any returned value is a failure; an exception of another type escapes and fails the test as
  // well.
  for (const ErrorCase& c : cases) {
    try {
      long double value = EvaluateExpression(c.text);
      ADD_FAILURE() << c.text << " gave " << static_cast<double>(value);
    } catch (const EAssignError& e) {
      EXPECT_EQ(e.what(), "Entry could not be evaluated:\n" + std::string(c.message)) << c.text;
    }
  }
}

// 1754! is still finite in long double while 1755! is out of range (see Messages). The sum is "1"
// plus 499 "+1" (999 characters) plus one space, 1000 characters, the most accepted; the
// 1001-character case is refused.
TEST(Evaluator, LimitsOfFactorialAndLength) {
  EXPECT_GT(EvaluateExpression("1754!"), 1e4930L);
  EXPECT_LT(EvaluateExpression("0-1754!"), -1e4930L);
  // The longest entry: 500 ones added.
  std::string sum = "1";
  for (int i = 1; i < 500; ++i) sum += "+1";
  sum += " ";
  ASSERT_EQ(sum.size(), 1000u);
  EXPECT_EQ(EvaluateExpression(sum), 500);
}

// Ten thousand nested calls must end in an EAssignError, not in a crash.
TEST(Evaluator, DeepNestingGivesAMessage) {
  std::string nested;
  for (int i = 0; i < 10000; ++i) nested += "sin(";
  nested += "1";
  nested += std::string(10000, ')');
  EXPECT_THROW(EvaluateExpression(nested), EAssignError);
  // Within the length, as deep as an entry can go.
  std::string deep;
  // 199 "abs(" (796 characters), "2" and 199 ")" make 996 characters, within the limit; 998 signs
  // and "2" make 999, and the even number of signs leaves +2.
  for (int i = 0; i < 199; ++i) deep += "abs(";
  deep += "2" + std::string(199, ')');
  EXPECT_EQ(EvaluateExpression(deep), 2);
  EXPECT_EQ(EvaluateExpression(std::string(998, '-') + "2"), 2);
}

TEST(Evaluator, FunctionPrefixes) {
  // Full names in any case and the symbols "!" and "$" are accepted; a partial name, a longer
  // word, an unlisted name, a digit or an empty string is not.
  for (const char* name : {"arctanh", "cosec", "SIN", "sqrt", "!", "$"}) EXPECT_TRUE(IsFunctionPrefix(name)) << name;
  for (const char* name : {"", "si", "sine", "exp", "2"}) EXPECT_FALSE(IsFunctionPrefix(name)) << name;
}

TEST(Evaluator, DecimalPointWhateverTheLocale) {
  // The locale is global, so the test is skipped if the comma locale is missing.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  long double value = 0;
  std::string message;
  try {
    value = EvaluateExpression("1.5*(1/4)");
    // This must throw, so message is set after value has been taken from the first entry.
    EvaluateExpression("1,5");
  } catch (const EAssignError& e) {
    message = e.what();
  }
  // Reset before the checks so that a failing check does not leave later tests in the comma
  // locale.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(value, 0.375L);
  EXPECT_EQ(message, "Entry could not be evaluated:\ninvalid character(s) in expression");
}

} // namespace
} // namespace korva
