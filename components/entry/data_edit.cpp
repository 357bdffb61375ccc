/*
 * Holds a numeric field's text and turns it into a checked number. Number evaluates the typed
 * expression. The range setters keep the minimum at or below the maximum, keep integer fields
 * within 32 bits, and pull the current value into range; the loading flag suspends all of this.
 * KeyPress builds the text, and Enter runs Validate, which maps each exception from CheckedNumber
 * to a message and a recovery. SetRule records the text at that moment so a value refused from the
 * start can pass unchanged.
 */
#include "components/entry/data_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "components/entry/evaluator.h"
#include "components/entry/general_format.h"
#include "components/entry/units.h"

namespace korva {
namespace {

constexpr long double kMinInt32 = INT32_MIN;
constexpr long double kMaxInt32 = INT32_MAX;
// Typed over the selected text, these extend the number instead of replacing it.
constexpr std::string_view kOperatorKeys = "+-/*^=%!";
constexpr char kEnter = '\r';

// Examples: 255 gives "00FF", 4096 gives "1000", and -1 gives sixteen F digits.
std::string hexDigits(long double x) {
  long double r = std::nearbyint(x); // halves to even, as the display rounds
  // Beyond 64 bits the nearest 64-bit value is shown; negative values in two's complement.
  r = std::clamp(r, -0x1p63L, 0x1p63L - 1);
  auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(r));
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789ABCDEF"[bits % 16]);
    bits /= 16;
  } while (bits != 0);
  // Pads to at least four digits.
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return digits;
}

} // namespace

long double TDataEdit::Number() const { return EvaluateExpression(text_); }

// Only an evaluation failure is turned into false.
bool TDataEdit::CurrentNumber(long double& x) const {
  try {
    x = Number();
    return true;
  } catch (const EAssignError&) {
    return false;
  }
}

void TDataEdit::SetNumber(long double x) {
  // Example: with range 0 to 10, SetNumber(12) writes "10"; while loading it writes "12".
  if (!loading_) x = std::clamp(x, minVal_, maxVal_);
  SetText(Format(x));
}

void TDataEdit::SetMaxVal(long double x) {
  if (!loading_) {
    // Example: with a minimum of 5, SetMaxVal(3) stores 5.
    x = std::max(x, minVal_);
    if (integerOnly_) x = std::clamp(x, kMinInt32, kMaxInt32);
  }
  maxVal_ = x;
  long double current = 0;
  // A current value above the new maximum is pulled down; text that does not evaluate is left as
  // it is.
  if (!loading_ && CurrentNumber(current) && current > x) SetNumber(x);
}

void TDataEdit::SetMinVal(long double x) {
  if (!loading_) {
    x = std::min(x, maxVal_);
    if (integerOnly_) x = std::clamp(x, kMinInt32, kMaxInt32);
  }
  minVal_ = x;
  long double current = 0;
  if (!loading_ && CurrentNumber(current) && current < x) SetNumber(x);
}

void TDataEdit::SetIntegerOnly(bool on) {
  integerOnly_ = on;
  if (on && !loading_) {
    // Runs the range through the setters again so that both bounds are limited to 32 bits and the
    // current value moves into range.
    SetMaxVal(maxVal_);
    SetMinVal(minVal_);
  }
}

void TDataEdit::SetRule(Rule rule) {
  rule_ = std::move(rule);
  // If the text does not evaluate, givenRefused_ stays false and the exemption never applies.
  givenText_ = text_;
  givenRefused_ = false;
  long double given = 0;
  if (!rule_ || !CurrentNumber(given)) return;
  try {
    CheckedNumber();
  } catch (const std::runtime_error&) {
    givenRefused_ = true;
  }
}

// Out-of-range systems snap to the nearest end.
void TDataEdit::SetUnits(int system) { units_ = std::clamp(system, kEnglishUnits, kDimensionUnits); }

std::string TDataEdit::LabelText() const {
  if (unitsString_.empty()) return caption_;
  return caption_ + " (" + EditLabel(unitsString_, units_) + ")";
}

void TDataEdit::SetText(std::string text) {
  text_ = std::move(text);
  // Clears the selection, so the next key appends instead of replacing the text.
  allSelected_ = false;
}

std::string TDataEdit::Format(long double x) const {
  return hex_ ? "$" + hexDigits(x) : FormatGeneral(x, kFieldDigits);
}

bool TDataEdit::KeyPress(char key) {
  if (key == kEnter) {
    Validate();
    SelectAll();
    return false;
  }
  // Example: with "12" selected, typing 5 gives "5" but typing * gives "12*".
  if (allSelected_ && kOperatorKeys.find(key) == std::string_view::npos) text_.clear();
  allSelected_ = false; // the caret at the end of the text
  text_ += key;
  return true;
}

long double TDataEdit::CheckedNumber() const {
  long double n = Number();
  if (givenRefused_ && text_ == givenText_) return n; // the field came with it
  if (integerOnly_ && n != std::trunc(n)) throw EIntError("Entry must be an integer.");
  if (n < minVal_) throw EMinError("Entry must be greater than or equal to " + Format(minVal_));
  // Written negated so that a NaN result is refused as well.
  if (!(n <= maxVal_)) throw EMaxError("Entry must be less than or equal to " + Format(maxVal_));
  if (rule_)
    if (std::string refusal = rule_(n); !refusal.empty()) throw ERuleError(refusal);
  return n;
}

std::string TDataEdit::Named(const std::string& message) const {
  return name_.empty() ? message : name_ + ": " + message;
}

bool TDataEdit::Validate() {
  valid_ = false;
  message_.clear();
  try {
    // Rewrites the text as the plain value: "2*3" becomes "6", or "$0006" in a hex field.
    SetText(Format(CheckedNumber()));
    valid_ = true;
  } catch (const EAssignError& e) {
    // Integer fields replace the evaluator's message with a fixed one.
    message_ = integerOnly_ ? "Entry must be a valid integer." : e.what();
  } catch (const EIntError& e) {
    message_ = Named(e.what());
  } catch (const EMinError& e) {
    message_ = Named(e.what());
    // Example: with a minimum of 1, entering "0" leaves the text "1" and the field still invalid.
    SetNumber(minVal_);
  } catch (const EMaxError& e) {
    message_ = Named(e.what());
    SetNumber(maxVal_);
  } catch (const ERuleError& e) {
    message_ = Named(e.what());
  }
  return valid_;
}

} // namespace korva
