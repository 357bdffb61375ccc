// The numeric edit field's logic, without the widget: a value range, an
// integer-only switch, a hexadecimal display, and the label it writes itself
// (the caption and the units of the current system in parentheses). The
// user types a number or an expression; the exit check, run when the field
// loses the focus, on Enter and before a dialog accepts its values,
// evaluates it, checks the range and writes it back as a plain number.
#pragma once

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace korva {

// Raised by the exit check and shown to the user as their messages.
class EIntError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EMinError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EMaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// A value within the range that the field's rule refuses.
class ERuleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TDataEdit {
 public:
  // The value of the text; throws EAssignError when it does not evaluate.
  long double Number() const;
  // Limited to [MinVal, MaxVal] (not while loading), then written as the text.
  void SetNumber(long double x);

  long double MinVal() const { return minVal_; }
  void SetMinVal(long double x);
  long double MaxVal() const { return maxVal_; }
  void SetMaxVal(long double x);
  bool IntegerOnly() const { return integerOnly_; }
  void SetIntegerOnly(bool on);
  bool Hex() const { return hex_; }
  void SetHex(bool on) { hex_ = on; }

  // The label: Caption, and the units of UnitsString in system Units.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  const std::string& UnitsString() const { return unitsString_; }
  void SetUnitsString(std::string dimension) { unitsString_ = std::move(dimension); }
  int Units() const { return units_; }
  void SetUnits(int system); // limited to 1 to 3
  // The field's name in the messages that refuse a number ("Outer Diameter,
  // OD: Entry must be ..."); without one they are the bare messages.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // A rule beyond the range (the program's input check): the message that
  // refuses a value, empty when it takes it. The exit check holds an entry
  // against it after the range; a refused entry keeps its text. A text left
  // as it was when the rule was given is refused only when the range and
  // the rule took it then: a problem the field came with (a stored value out
  // of its range) is not the user's entry.
  using Rule = std::function<std::string(long double value)>;
  void SetRule(Rule rule);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  std::string LabelText() const;
  bool LabelEnabled() const { return enabled_; }

  // While the form is read from its resource the range setters and SetNumber
  // store their values as given, so the stored order does not matter.
  void BeginLoading() { loading_ = true; }
  void EndLoading() { loading_ = false; }

  // The text as typed, and the selection of the whole of it.
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  void SelectAll() { allSelected_ = true; }
  bool AllSelected() const { return allSelected_; }
  // A typed character. Enter runs the exit check, selects the whole text and
  // is swallowed (returns false); an operator typed over the selected text
  // extends it instead of replacing it.
  bool KeyPress(char key);

  // The exit check: true when the entry is valid, the text then rewritten as
  // the plain number. Otherwise Message() says why for an information box,
  // the text holds MinVal or MaxVal after a range failure, and the widget
  // takes the focus back.
  bool Validate();
  bool Valid() const { return valid_; }
  const std::string& Message() const { return message_; }

  // A value as the field shows it: "$" and at least four hexadecimal digits
  // with Hex, else the general format with up to 10 significant digits (as
  // the project file writes it).
  std::string Format(long double x) const;

 private:
  // The value of the text within the rules; throws EAssignError, EIntError,
  // EMinError or EMaxError.
  long double CheckedNumber() const;
  // The current value, unless the text does not evaluate.
  bool CurrentNumber(long double& x) const;
  // A refusal's message with the field's name.
  std::string Named(const std::string& message) const;

  std::string text_ = "0";
  long double minVal_ = std::numeric_limits<long double>::lowest();
  long double maxVal_ = std::numeric_limits<long double>::max();
  bool integerOnly_ = false;
  bool hex_ = false;
  std::string caption_;
  std::string name_;
  Rule rule_;
  std::string givenText_;     // the text when the rule was given
  bool givenRefused_ = false; // by the range or the rule
  std::string unitsString_;
  int units_ = 1;
  bool enabled_ = true;
  bool loading_ = false;
  bool allSelected_ = false;
  bool valid_ = false;
  std::string message_;
};

} // namespace korva
