#include "components/entry/data_edit.h"

#include <gtest/gtest.h>

#include <string>

namespace korva {
namespace {

// Types `text` into the field and leaves it.
bool enter(TDataEdit& edit, const std::string& text) {
  edit.SetText(text);
  return edit.Validate();
}

TEST(DataEdit, ExpressionBecomesItsValue) {
  TDataEdit edit;
  EXPECT_EQ(edit.Text(), "0");
  EXPECT_TRUE(enter(edit, "2*3"));
  EXPECT_EQ(edit.Text(), "6");
  EXPECT_EQ(edit.Number(), 6);
  EXPECT_TRUE(edit.Valid());
  EXPECT_EQ(edit.Message(), "");
}

TEST(DataEdit, ExitCheckMessages) {
  struct Case {
    bool integerOnly;
    const char* typed;
    const char* message;
    const char* textAfter;
  };
  const Case cases[] = {
      {false, "-1", "Entry must be greater than or equal to 0", "0"},
      {false, "0-0.5", "Entry must be greater than or equal to 0", "0"},
      {false, "100.5", "Entry must be less than or equal to 100", "100"},
      {false, "abc", "Entry could not be evaluated:\ninvalid character(s) in expression", "abc"},
      {false, "1/0", "Entry could not be evaluated:\ndivision by zero", "1/0"},
      {false, "", "Entry could not be evaluated:\nentry cannot be blank", ""},
      {true, "2.5", "Entry must be an integer.", "2.5"},
      {true, "abc", "Entry must be a valid integer.", "abc"},
      {true, "1/0", "Entry must be a valid integer.", "1/0"},
      {true, "101", "Entry must be less than or equal to 100", "100"},
  };
  for (const Case& c : cases) {
    TDataEdit edit;
    edit.SetMinVal(0);
    edit.SetMaxVal(100);
    edit.SetIntegerOnly(c.integerOnly);
    EXPECT_FALSE(enter(edit, c.typed)) << c.typed;
    EXPECT_FALSE(edit.Valid());
    EXPECT_EQ(edit.Message(), c.message) << c.typed;
    EXPECT_EQ(edit.Text(), c.textAfter) << c.typed;
  }
}

// A named field with a rule beyond its range (a diameter above 0 and below
// 24): each refusal names the field; the rule's keeps the typed text.
TEST(DataEdit, RuleAndNameOfTheField) {
  const auto belowTwentyFour = [](long double x) {
    return x > 0 && x < 24 ? std::string() : std::string("Entry must be above 0 and below 24.");
  };
  struct Case {
    const char* typed;
    const char* message;
    const char* textAfter;
  };
  const Case cases[] = {
      {"30", "Inner Diameter, ID: Entry must be above 0 and below 24.", "30"},
      {"0", "Inner Diameter, ID: Entry must be above 0 and below 24.", "0"},
      {"-1", "Inner Diameter, ID: Entry must be greater than or equal to 0", "0"},
      {"1e6", "Inner Diameter, ID: Entry must be less than or equal to 1000", "1000"},
      {"x", "Entry could not be evaluated:\ninvalid character(s) in expression", "x"}, // not a number: no name
      {"2*11", "", "22"},
  };
  for (const Case& c : cases) {
    TDataEdit edit;
    edit.SetMinVal(0);
    edit.SetMaxVal(1000);
    edit.SetName("Inner Diameter, ID");
    edit.SetNumber(22.5);
    edit.SetRule(belowTwentyFour);
    EXPECT_EQ(enter(edit, c.typed), *c.message == 0) << c.typed;
    EXPECT_EQ(edit.Message(), c.message) << c.typed;
    EXPECT_EQ(edit.Text(), c.textAfter) << c.typed;
  }
}

// A value the range or the rule refused when the rule was given (a stored
// problem) passes while its text is left as it was; typed again, it is held
// against them. A
// value the rule took when given is held against it whenever the rule's
// other values change (an inside diameter left as it was, the outside one
// made smaller).
TEST(DataEdit, RuleLeavesOnlyAProblemTheFieldCameWith) {
  TDataEdit stored;
  stored.SetNumber(0);
  stored.SetRule([](long double x) { return x > 0 ? std::string() : std::string("Entry must be greater than 0."); });
  EXPECT_TRUE(stored.Validate());
  EXPECT_FALSE(enter(stored, "0-0"));
  EXPECT_EQ(stored.Message(), "Entry must be greater than 0.");
  EXPECT_TRUE(enter(stored, "5"));

  long double outside = 24;
  TDataEdit inside;
  inside.SetNumber(22.5);
  inside.SetRule([&outside](long double x) {
    return x < outside ? std::string() : std::string("Entry must be smaller than the outside diameter.");
  });
  EXPECT_TRUE(inside.Validate());
  outside = 20;
  EXPECT_FALSE(inside.Validate());
  EXPECT_EQ(inside.Text(), "22.5");

  // A stored value below the range passes as it is, not moved to the range's
  // end; another entry below it is refused and moved.
  TDataEdit below;
  below.BeginLoading();
  below.SetMinVal(0);
  below.SetNumber(-1);
  below.EndLoading();
  below.SetRule([](long double) { return std::string(); });
  EXPECT_TRUE(below.Validate());
  EXPECT_EQ(below.Text(), "-1");
  EXPECT_FALSE(enter(below, "-2"));
  EXPECT_EQ(below.Message(), "Entry must be greater than or equal to 0");
  EXPECT_EQ(below.Text(), "0");
}

TEST(DataEdit, BoundsThemselvesAreValid) {
  TDataEdit edit;
  edit.SetMinVal(0.5);
  edit.SetMaxVal(2.5);
  EXPECT_TRUE(enter(edit, "1/2"));
  EXPECT_TRUE(enter(edit, "5/2"));
  EXPECT_EQ(edit.Text(), "2.5");
}

TEST(DataEdit, OperatorTypedOverTheSelectionExtendsTheNumber) {
  TDataEdit edit;
  edit.SetText("12");
  edit.SelectAll();
  EXPECT_TRUE(edit.KeyPress('*'));
  EXPECT_TRUE(edit.KeyPress('2'));
  EXPECT_FALSE(edit.KeyPress('\r')); // swallowed
  EXPECT_EQ(edit.Text(), "24");
  EXPECT_TRUE(edit.AllSelected());
  // A digit replaces the selected text.
  edit.KeyPress('5');
  EXPECT_EQ(edit.Text(), "5");
}

TEST(DataEdit, LabelCarriesTheUnits) {
  TDataEdit edit;
  edit.SetCaption("&Outer Diameter, OD");
  EXPECT_EQ(edit.LabelText(), "&Outer Diameter, OD");
  edit.SetUnitsString("L1");
  edit.SetUnits(2);
  EXPECT_EQ(edit.LabelText(), "&Outer Diameter, OD (mm)");
  edit.SetUnits(1);
  EXPECT_EQ(edit.LabelText(), "&Outer Diameter, OD (in)");
  edit.SetUnits(7);
  EXPECT_EQ(edit.Units(), 3);
  EXPECT_EQ(edit.LabelText(), "&Outer Diameter, OD (L1)");
  edit.SetUnits(0);
  EXPECT_EQ(edit.Units(), 1);
  edit.SetUnitsString("F/L2^2");
  EXPECT_EQ(edit.LabelText(), "&Outer Diameter, OD (lbs/ft^2)");
  edit.SetEnabled(false);
  EXPECT_FALSE(edit.LabelEnabled());
}

TEST(DataEdit, RangeSettersMoveTheValue) {
  TDataEdit edit;
  edit.SetNumber(50);
  edit.SetMaxVal(20);
  EXPECT_EQ(edit.Text(), "20");
  edit.SetMinVal(30); // above the maximum: lowered to it
  EXPECT_EQ(edit.MinVal(), 20);
  edit.SetMinVal(5);
  edit.SetMaxVal(1); // below the minimum: raised to it
  EXPECT_EQ(edit.MaxVal(), 5);
  EXPECT_EQ(edit.Text(), "5");

  TDataEdit raised;
  raised.SetMinVal(3);
  EXPECT_EQ(raised.Text(), "3");
  raised.SetNumber(-10);
  EXPECT_EQ(raised.Text(), "3");
  raised.SetNumber(1e30L);
  EXPECT_EQ(raised.Text(), "1E30");
}

TEST(DataEdit, IntegerOnlyKeepsTheRangeWithin32Bits) {
  TDataEdit edit;
  edit.SetIntegerOnly(true);
  EXPECT_EQ(edit.MaxVal(), 2147483647);
  EXPECT_EQ(edit.MinVal(), -2147483648.0L);
  edit.SetMaxVal(1e12L);
  EXPECT_EQ(edit.MaxVal(), 2147483647);
  EXPECT_FALSE(enter(edit, "2147483648"));
  EXPECT_EQ(edit.Message(), "Entry must be less than or equal to 2147483647");
}

TEST(DataEdit, LoadingStoresValuesAsGiven) {
  TDataEdit edit;
  edit.BeginLoading();
  edit.SetNumber(50);
  edit.SetMaxVal(10);
  edit.SetMinVal(20);
  edit.SetIntegerOnly(true);
  edit.EndLoading();
  EXPECT_EQ(edit.Text(), "50");
  EXPECT_EQ(edit.MaxVal(), 10);
  EXPECT_EQ(edit.MinVal(), 20);
}

TEST(DataEdit, HexadecimalDisplay) {
  TDataEdit edit;
  edit.SetHex(true);
  edit.SetNumber(255);
  EXPECT_EQ(edit.Text(), "$00FF");
  EXPECT_EQ(edit.Number(), 255);
  EXPECT_TRUE(enter(edit, "$1f+0.4"));
  EXPECT_EQ(edit.Text(), "$001F");
  edit.SetNumber(70000);
  EXPECT_EQ(edit.Text(), "$11170");
  edit.SetMinVal(16);
  EXPECT_FALSE(enter(edit, "$5"));
  EXPECT_EQ(edit.Message(), "Entry must be greater than or equal to $0010");
  EXPECT_EQ(edit.Text(), "$0010");
}

} // namespace
} // namespace korva
