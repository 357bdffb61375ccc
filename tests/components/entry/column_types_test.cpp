/*
 * Tests the typed columns of a TGridTable: enum, integer, float, string and table columns, each
 * handed to the table by unique_ptr through AddColumn. Cell text enters by SetCellText, which
 * refuses with EAssignError and keeps the stored value. While a TTableEditor is open, entries are
 * checked more strictly, and an entry check set on a column replaces the integer column's range
 * message. The table's unit system converts float columns that carry units and their header lines.
 * Row groups, top and bottom depth pairs, and column widths are covered as well.
 */
#include "components/entry/column_types.h"

#include <gtest/gtest.h>

#include "components/entry/evaluator.h"
#include "components/entry/grid_table.h"
#include "components/entry/table_editor.h"
#include "components/entry/table_errors.h"
#include "components/entry/table_registry.h"

namespace korva {
namespace {

// The message a cell entry is refused with, or "" when it is stored.
std::string Entry(TColumn& column, int row, std::string_view text) {
  // Catches only EAssignError. Any other exception, such as EInvalidCast, passes through and fails
  // the test.
  try {
    column.SetCellText(row, text);
  } catch (const EAssignError& refused) {
    return refused.what();
  }
  return "";
}

// The table stores a reference to the registry, so the registry is declared first and thus built
// before the table.
class ColumnTypes : public ::testing::Test {
 protected:
  // Registry shared by every table made in a test, the copy made in the entry check test included.
  TTableRegistry registry;
  // Table under test; each test adds its own columns to it.
  TGridTable table{registry};
};

TEST_F(ColumnTypes, EnumColumnHoldsTheChoiceFromOneAndRefusesOthers) {
  // Choices are numbered from 1, so "sand" is 1 and "clay" is 2.
  auto& soil = static_cast<TEnumColumn&>(table.AddColumn(std::make_unique<TEnumColumn>(table, std::vector<std::string>{"sand", "clay"})));
  table.SetRowCount(2);
  // New rows take choice 1, and the cell text is the number rather than the choice's name.
  EXPECT_EQ(soil.AsInteger(0), 1);
  EXPECT_EQ(soil.CellText(1), "1");

  struct Case {
    const char* text;
    const char* message;
    int stored;
  };
  // The enum column refuses out-of-range and non-integer entries even without an editor open.
  // Every refusal keeps the last stored value, so the column ends at 1.
  const Case cases[] = {
      {"2", "", 2},
      {"1", "", 1},
      {"2.5", "Value must be an integer.", 1},
      {"3", "Entry must be between 1 and 2.", 1},
      {"0", "Entry must be between 1 and 2.", 1},
      {"-1", "Entry must be between 1 and 2.", 1},
      {"1E10", "Value must be an integer.", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Entry(soil, 0, c.text), c.message);
    EXPECT_EQ(soil.AsInteger(0), c.stored);
  }
  // A direct SetInteger outside the choices is refused as well.
  EXPECT_THROW(soil.SetInteger(0, 3), EAssignError);
}

// The arguments are the default and the bounds 0 to 100. With the editor open, "7.00000000001"
// counts as the whole number 7 while "7.4" does not.
TEST_F(ColumnTypes, IntColumnChecksWholeNumbersAndRangeWhileTheEditorIsOpen) {
  auto& count = table.AddColumn(std::make_unique<TIntColumn>(table, 0, 0, 100));
  TTableEditor editor(table);
  struct Case {
    const char* text;
    const char* message;
    int stored;
  };
  const Case cases[] = {
      {"7.4", "Entry must be an integer.", 0},
      {"7.00000000001", "", 7},
      {"101", "Entry must be between 0 and 100.", 7},
      {"-2.5", "Entry must be an integer.", 7},
      {"-1", "Entry must be between 0 and 100.", 7},
      {"100", "", 100},
      {"0", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Entry(count, 0, c.text), c.message);
    EXPECT_EQ(count.AsInteger(0), c.stored);
  }
}

// The program's check of an entry: asked only while the editor is open, with
// the row and the value; kept by a clone; in an integer column in place of
// the column's own range.
TEST_F(ColumnTypes, EntryCheckRefusesWhileTheEditorIsOpen) {
  // The float column checks the entry only while an editor is open. Entries are evaluated first,
  // so "2*6" is checked as 12.
  auto& depth = table.AddColumn(std::make_unique<TFloatColumn>(table, "L2"));
  auto& count = table.AddColumn(std::make_unique<TIntColumn>(table, 0, 0, 100));
  // Returns "" to accept the value, or a message that SetCellText throws.
  const TColumn::EntryCheck belowTen = [](const TColumn&, int row, long double value) {
    return value < 10 ? std::string() : "Row " + std::to_string(row + 1) + ": Entry must be below 10.";
  };
  depth.SetEntryCheck(belowTen);
  count.SetEntryCheck(belowTen);
  table.SetRowCount(2);
  EXPECT_EQ(Entry(depth, 1, "12"), ""); // no editor: stored as typed
  EXPECT_EQ(depth.AsFloat(1), 12);
  {
    TTableEditor editor(table);
    EXPECT_EQ(Entry(depth, 1, "2*6"), "Row 2: Entry must be below 10.");
    EXPECT_EQ(depth.AsFloat(1), 12);
    EXPECT_EQ(Entry(depth, 1, "9.5"), "");
    // For an integer column, the entry check's message replaces the range message. "2.5" still
    // gets the whole-number message, so that check comes first.
    EXPECT_EQ(Entry(count, 0, "101"), "Row 1: Entry must be below 10."); // not the column's own words
    EXPECT_EQ(Entry(count, 0, "2.5"), "Entry must be an integer.");
    EXPECT_EQ(Entry(count, 0, "7"), "");
  }
  // Clone carries the entry check into the copied table, where it refuses 10 in row 1.
  TGridTable copy(registry);
  copy.AddColumn(depth.Clone(copy));
  copy.SetRowCount(1);
  TTableEditor editor(copy);
  EXPECT_EQ(Entry(copy.Column(0), 0, "10"), "Row 1: Entry must be below 10.");
}

// Without an editor the range 0 to 100 is not applied. Non-integers round half to even: 2.5 → 2,
// 3.5 → 4, -2.5 → -2.
TEST_F(ColumnTypes, IntColumnWithoutEditorRoundsHalvesToEvenButStaysWithin32Bits) {
  auto& count = table.AddColumn(std::make_unique<TIntColumn>(table, 5, 0, 100));
  table.SetRowCount(1);
  EXPECT_EQ(count.AsInteger(0), 5);
  struct Case {
    const char* text;
    int stored;
  };
  const Case cases[] = {{"7.4", 7}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"-3.5", -4}, {"101", 101}, {"2147483647", 2147483647}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Entry(count, 0, c.text), "");
    EXPECT_EQ(count.AsInteger(0), c.stored);
  }
  // Values beyond a 32-bit int are refused with the range message, and the last stored value,
  // 2147483647, stays.
  EXPECT_EQ(Entry(count, 0, "2147483648"), "Entry must be between 0 and 100.");
  EXPECT_EQ(Entry(count, 0, "-3E9"), "Entry must be between 0 and 100.");
  EXPECT_EQ(count.AsInteger(0), 2147483647);
}

// The default here is 2.5. CellText shows 8 significant digits, so 0.123456789 is stored in full
// but shown as 0.12345679.
TEST_F(ColumnTypes, FloatColumnShowsEightDigitsAndPassesEvaluatorErrorsThrough) {
  auto& depth = table.AddColumn(std::make_unique<TFloatColumn>(table, "L2", 2.5L));
  table.SetRowCount(1);
  EXPECT_EQ(depth.AsFloat(0), 2.5L);
  EXPECT_EQ(Entry(depth, 0, "0.123456789"), "");
  EXPECT_EQ(depth.AsFloat(0), 0.123456789L);
  EXPECT_EQ(depth.CellText(0), "0.12345679");
  EXPECT_EQ(Entry(depth, 0, "1E20"), "");
  EXPECT_EQ(depth.CellText(0), "1E20");

  // An entry the evaluator cannot read is refused with the evaluator's message after the prefix,
  // and the stored 1E20 stays.
  std::string message = Entry(depth, 0, "abc");
  EXPECT_EQ(message.rfind("Entry could not be evaluated:", 0), 0u) << message;
  EXPECT_EQ(depth.AsFloat(0), 1E20L);
}

TEST_F(ColumnTypes, FloatColumnHeaderCarriesTheUnitsOfTheTable) {
  auto& stress = table.AddColumn(std::make_unique<TFloatColumn>(table, "F/L2^2"));
  stress.SetHeaders({"Max. Side Friction", ""});
  auto& factor = table.AddColumn(std::make_unique<TFloatColumn>(table));
  factor.SetHeaders({"Reduction/Resistance ", "Factors on Side Friction"});
  // The unit column's second header line is replaced by the unit text of the table's initial
  // system. A column without units gives its headers unchanged.
  EXPECT_EQ(stress.HeaderList(), (std::vector<std::string>{"Max. Side Friction", " (lbs/ft^2)  "}));
  EXPECT_EQ(factor.HeaderList(), factor.Headers());
  // Switching to system 2 gives the SI unit text.
  table.SetUnitSystem(2);
  EXPECT_EQ(stress.HeaderList().back(), " (kN/m^2)  ");
}

// 20.885 psf is stored, so after the switch to system 2 the stress column reads 1.0. The column
// without units keeps 7, setting system 2 again changes nothing, and system 1 gives back 20.885.
TEST_F(ColumnTypes, FloatColumnConvertsWithTheUnitSystem) {
  auto& stress = table.AddColumn(std::make_unique<TFloatColumn>(table, "F/L2^2"));
  auto& plain = table.AddColumn(std::make_unique<TFloatColumn>(table));
  table.SetRowCount(1);
  // 1 kPa = 1 kN/m^2 = (1000 / 4.4482216152605) lbf / (1 / 0.3048)^2 ft^2 = 20.885 psf.
  const long double psfPerKPa = 0.3048L * 0.3048L / 4.4482216152605e-3L;
  stress.SetFloat(0, psfPerKPa);
  plain.SetFloat(0, 7);
  table.SetUnitSystem(2);
  EXPECT_NEAR(static_cast<double>(stress.AsFloat(0)), 1.0, 1e-15);
  EXPECT_EQ(plain.AsFloat(0), 7);
  table.SetUnitSystem(2);  // already SI: nothing changes
  EXPECT_NEAR(static_cast<double>(stress.AsFloat(0)), 1.0, 1e-15);
  table.SetUnitSystem(1);
  EXPECT_NEAR(static_cast<double>(stress.AsFloat(0) / psfPerKPa), 1.0, 1e-15);
}

// The default text is "none". Text is stored as typed, spaces included, with no evaluation, and
// numeric access throws EInvalidCast.
TEST_F(ColumnTypes, StringColumnStoresTheTextAsTyped) {
  auto& name = table.AddColumn(std::make_unique<TStringColumn>(table, "none", 1.25L));
  table.SetRowCount(2);
  EXPECT_EQ(name.CellText(1), "none");
  name.SetCellText(1, " 1/0 ");
  EXPECT_EQ(name.CellText(1), " 1/0 ");
  EXPECT_THROW(name.AsFloat(0), EInvalidCast);
}

// Access of another type throws EInvalidCast with "Data of wrong type".
TEST_F(ColumnTypes, TypedAccessOfAnotherTypeIsDataOfWrongType) {
  auto& text = table.AddColumn(std::make_unique<TStringColumn>(table));
  auto& number = table.AddColumn(std::make_unique<TFloatColumn>(table));
  table.SetRowCount(1);
  try {
    number.AsInteger(0);
    FAIL();
  } catch (const EInvalidCast& e) {
    EXPECT_STREQ(e.what(), "Data of wrong type");
  }
  EXPECT_THROW(text.SetInteger(0, 1), EInvalidCast);
  EXPECT_THROW(number.AsTable(0), EInvalidCast);
  EXPECT_THROW(text.SetFloat(0, 1), EInvalidCast);
  // Row 1 is past the single row, so AsFloat throws EListError even though the type matches.
  EXPECT_THROW(number.AsFloat(1), EListError);
}

// Groups of 2 rows give groups {0,1}, {2,3} and {4}. Setting row 3 of the grouped column stores
// into rows 2 and 3, and the hook fires twice. The single column's set fires once, for 3 notices
// in all.
TEST_F(ColumnTypes, GroupColumnStoresIntoEveryRowOfTheGroup) {
  table.SetRowGroup(2);
  auto& grouped = table.AddColumn(std::make_unique<TFloatColumn>(table));
  grouped.SetGroup(true);
  auto& single = table.AddColumn(std::make_unique<TIntColumn>(table));
  table.SetRowCount(5);
  int notices = 0;
  table.SetChangeHook([&notices] { ++notices; });
  grouped.SetFloat(3, 4.5L);
  single.SetInteger(3, 9);
  EXPECT_EQ(notices, 3);  // each row stored is notified
  const long double expected[] = {0, 0, 4.5L, 4.5L, 0};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(grouped.AsFloat(r), expected[r]) << r;
  EXPECT_EQ(single.AsInteger(2), 0);
  // Row 4 is alone in its group, so setting it leaves row 3 at 4.5.
  grouped.SetCellText(4, "1");  // the last group is short
  EXPECT_EQ(grouped.AsFloat(4), 1);
  EXPECT_EQ(grouped.AsFloat(3), 4.5L);
}

// Top and bottom depth of consecutive layers stay continuous.
class TopDepthPair : public ColumnTypes {
 protected:
  // Column 0 is the top-depth column, marked by the true flag, with default 0. Column 1 is its
  // bottom with default 99.
  void SetUp() override {
    table.AddColumn(std::make_unique<TFloatColumn>(table, "L2", 0, true));
    table.AddColumn(std::make_unique<TFloatColumn>(table, "L2", 99));
    table.SetRowCount(3);
  }
  TColumn& top() { return table.Column(0); }
  TColumn& bottom() { return table.Column(1); }
  // Top and bottom interleaved row by row: {top0, bottom0, top1, …}.
  std::vector<long double> Depths() {
    std::vector<long double> d;
    for (int r = 0; r < table.RowCount(); ++r) d.insert(d.end(), {top().AsFloat(r), bottom().AsFloat(r)});
    return d;
  }
};

TEST_F(TopDepthPair, NewRowsContinueFromTheRowAbove) {
  // Row 0: default top 0; each bottom the next top; the last bottom the default.
  EXPECT_EQ(Depths(), (std::vector<long double>{0, 0, 0, 0, 0, 99}));
  bottom().SetFloat(0, 10);
  bottom().SetFloat(1, 20);
  bottom().SetFloat(2, 30);
  EXPECT_EQ(Depths(), (std::vector<long double>{0, 10, 10, 20, 20, 30}));
  // Setting a top also moves the bottom of the row above: row 0's bottom follows to 12.
  top().SetFloat(1, 12);
  EXPECT_EQ(Depths(), (std::vector<long double>{0, 12, 12, 20, 20, 30}));
  // The new last row starts at the previous bottom, 30, and takes the default bottom, 99.
  table.SetRowCount(4);
  EXPECT_EQ(Depths(), (std::vector<long double>{0, 12, 12, 20, 20, 30, 30, 99}));
  // The group inserted before row 1 starts and ends at 12, the bottom above it, so it has no
  // thickness and the depths stay continuous.
  table.InsertGroup(1);
  EXPECT_EQ(Depths(), (std::vector<long double>{0, 12, 12, 12, 12, 20, 20, 30, 30, 99}));
}

// Deleting the 10–20 row makes the next row's top 10, the bottom above it, so the layers run 0–10
// and 10–30.
TEST_F(TopDepthPair, DeletingAnInteriorRowJoinsItsNeighbours) {
  bottom().SetFloat(0, 10);
  bottom().SetFloat(1, 20);
  bottom().SetFloat(2, 30);
  table.DeleteGroup(1);
  EXPECT_EQ(Depths(), (std::vector<long double>{0, 10, 10, 30}));
}

// A top-depth column followed by an integer column makes SetRowCount throw ETableError with the
// message as written.
TEST_F(ColumnTypes, TopDepthColumnNeedsAFloatColumnAfterIt) {
  table.AddColumn(std::make_unique<TFloatColumn>(table, "", 0, true));
  table.AddColumn(std::make_unique<TIntColumn>(table));
  try {
    table.SetRowCount(1);
    FAIL();
  } catch (const ETableError& e) {
    EXPECT_STREQ(e.what(), "If column if a topdepth then the next column must be a float column");
  }
  // The check runs before any column grows, so the table and every column stay at 0 rows.
  EXPECT_EQ(table.RowCount(), 0);
  EXPECT_EQ(table.Column(1).RowCount(), 0);  // no column took rows
}

// The measure counts 7 units per character. Columns with empty headers take their type's minimum
// width.
TEST_F(ColumnTypes, WidthsAreTheTypeMinimumOrTheWidestHeaderLine) {
  const TextMeasure measure{96, [](std::string_view text) { return 7 * static_cast<int>(text.size()); }};
  auto& choice = table.AddColumn(std::make_unique<TEnumColumn>(table, std::vector<std::string>{"a"}));
  auto& number = table.AddColumn(std::make_unique<TIntColumn>(table));
  auto& real = table.AddColumn(std::make_unique<TFloatColumn>(table, "F/L2^2"));
  auto& text = table.AddColumn(std::make_unique<TStringColumn>(table, "", 1.25L));
  auto& tables = table.AddColumn(std::make_unique<TTableColumn>(table, std::vector<int>{}));
  EXPECT_EQ(choice.Width(measure), 144);
  EXPECT_EQ(number.Width(measure), 48);
  EXPECT_EQ(text.Width(measure), 120);
  EXPECT_EQ(tables.Width(measure), 192);
  // The unit text is appended to the second header line, and the widest line plus two blanks sets
  // the width. Here that is 33 characters × 7 = 231, wider than the first line's 20.
  real.SetHeaders({"Unit Skin Friction", "(user specified), "});
  // "(user specified),  (lbs/ft^2)  " plus two blanks: 33 characters.
  EXPECT_EQ(real.Width(measure), 7 * 33);
}

} // namespace
} // namespace korva
