/*
 * Checks TGridTable and the TTableRegistry that every table joins on construction and leaves on
 * destruction. The registry gives out identifiers from a growing count and swaps them when one is
 * taken. TGridTableList stores positions and identifiers and resolves them each time it is read.
 * Further tests cover row counts and whole row groups, the change hook, hidden columns and
 * sub-tables. A row's sub-table is a copy of the template table whose identifier its TEnumColumn
 * choice selects from the TTableColumn's list.
 */
#include "components/entry/grid_table.h"

#include <gtest/gtest.h>

#include "components/entry/column_types.h"
#include "components/entry/table_errors.h"
#include "components/entry/table_registry.h"

namespace korva {
namespace {

// A new table takes the next count value that no table holds: after a and b the count is at 2,
// which b now holds, so c gets 3 although 1 is free.
TEST(GridTable, NewTablesTakeTheNextIdentifierNoTableHolds) {
  TTableRegistry registry;
  TGridTable a(registry), b(registry);
  EXPECT_EQ(a.Identifier(), 0);
  EXPECT_EQ(b.Identifier(), 1);
  b.SetIdentifier(2);  // b gives up 1 ... which no table holds now
  TGridTable c(registry);
  EXPECT_EQ(c.Identifier(), 3);  // the count goes on past 2, which b holds
  TGridTable d(registry);
  EXPECT_EQ(d.Identifier(), 4);
}

// a gives up 0 for 46; b then takes 46 from a, and a receives b's old 1; a negative identifier
// changes nothing.
TEST(GridTable, SettingAnIdentifierGivesItsHolderTheOldOne) {
  TTableRegistry registry;
  TGridTable a(registry), b(registry);
  a.SetIdentifier(46);
  b.SetIdentifier(46);
  EXPECT_EQ(b.Identifier(), 46);
  EXPECT_EQ(a.Identifier(), 1);  // b's old identifier
  b.SetIdentifier(-5);           // ignored
  EXPECT_EQ(b.Identifier(), 46);
  EXPECT_EQ(registry.Find(46), &b);
  EXPECT_EQ(registry.Find(1), &a);
  EXPECT_EQ(registry.Find(-1), nullptr);
}

// Destroying b frees identifier 1 and leaves a alone at position 0.
TEST(GridTable, TablesLeaveTheRegistryWhenDestroyed) {
  TTableRegistry registry;
  TGridTable a(registry);
  {
    TGridTable b(registry);
    EXPECT_EQ(registry.Count(), 2);
  }
  EXPECT_EQ(registry.Count(), 1);
  EXPECT_EQ(registry.Find(1), nullptr);
  EXPECT_EQ(registry.At(0), &a);
}

// Entries resolve on every read: identifier 1 is b, position 0 is a, identifier 7 is null until c
// takes it, and -1 or position 5 give null. Identifier reports -1 while unresolved, and At(5) past
// the five entries throws.
TEST(GridTableList, ResolvesPositionsAndIdentifiersWhenUsed) {
  TTableRegistry registry;
  TGridTable a(registry), b(registry);
  TGridTableList list(registry);
  list.AddIdentifier(1);
  list.AddPosition(0);
  list.AddIdentifier(7);
  list.AddIdentifier(-1);
  list.AddPosition(5);
  EXPECT_EQ(list.Table(0), &b);
  EXPECT_EQ(list.Table(1), &a);
  EXPECT_EQ(list.Table(2), nullptr);
  EXPECT_EQ(list.Table(3), nullptr);
  EXPECT_EQ(list.Table(4), nullptr);
  EXPECT_EQ(list.Identifier(2), -1);
  TGridTable c(registry);
  c.SetIdentifier(7);
  EXPECT_EQ(list.Table(2), &c);
  EXPECT_EQ(list.Identifier(2), 7);
  EXPECT_THROW(list.At(5), EListError);
}

// SetMinRows(0) throws and keeps 1. While loading, a non-positive value is dropped without an
// exception, and RowGroup(0) likewise leaves 1.
TEST(GridTable, MinRowsMustBePositiveExceptWhileLoading) {
  TTableRegistry registry;
  TGridTable table(registry);
  try {
    table.SetMinRows(0);
    FAIL();
  } catch (const ETableError& e) {
    EXPECT_STREQ(e.what(), "Value must be greater than 0");
  }
  EXPECT_EQ(table.MinRows(), 1);
  table.SetLoading(true);
  table.SetMinRows(-3);
  EXPECT_EQ(table.MinRows(), 1);
  table.SetRowGroup(0);
  EXPECT_EQ(table.RowGroup(), 1);
}

// Six rows of one integer column in groups of two: {1,2}, {3,4}, {5,6}.
class RowGroups : public ::testing::Test {
 protected:
  void SetUp() override {
    table.SetRowGroup(2);
    table.AddColumn(std::make_unique<TIntColumn>(table));
    table.SetRowCount(6);
    for (int r = 0; r < 6; ++r) table.Cell(0, r).SetInteger(r + 1);
  }
  std::vector<int> Values() {
    std::vector<int> v;
    for (int r = 0; r < table.RowCount(); ++r) v.push_back(table.Cell(0, r).AsInteger());
    return v;
  }
  TTableRegistry registry;
  TGridTable table{registry};
};

// DeleteGroup and InsertGroup take a row index and act on that row's whole group, so
// InsertGroup(3) puts two zero rows before row 2, the start of {3,4}. After SetRowCount(3) the
// last group holds one row, and DeleteGroup(2) removes it; row 2 then no longer exists, so the
// next call throws.
TEST_F(RowGroups, AddInsertAndDeleteWholeGroups) {
  table.DeleteGroup(4);  // the fifth row: rows 5 and 6 go
  EXPECT_EQ(Values(), (std::vector<int>{1, 2, 3, 4}));
  table.InsertGroup(3);  // before the group of the fourth row
  EXPECT_EQ(Values(), (std::vector<int>{1, 2, 0, 0, 3, 4}));
  table.AddGroup();
  EXPECT_EQ(Values(), (std::vector<int>{1, 2, 0, 0, 3, 4, 0, 0}));
  table.SetRowCount(3);
  EXPECT_EQ(Values(), (std::vector<int>{1, 2, 0}));
  table.DeleteGroup(2);  // a short last group
  EXPECT_EQ(Values(), (std::vector<int>{1, 2}));
  EXPECT_THROW(table.DeleteGroup(2), EListError);
  EXPECT_THROW(table.InsertGroup(-1), EListError);
}

// One hook call for each of the five changes, SetUnitSystem included.
TEST_F(RowGroups, EveryRowChangeCallsTheHook) {
  int calls = 0;
  table.SetChangeHook([&calls] { ++calls; });
  table.AddGroup();
  table.InsertGroup(0);
  table.DeleteGroup(0);
  table.SetRowCount(0);
  table.SetUnitSystem(2);
  EXPECT_EQ(calls, 5);
}

// ShownColumn counts only shown columns, so index 1 is the third column; Column(3) is past the
// three columns.
TEST(GridTable, ShownColumnsSkipHiddenOnes) {
  TTableRegistry registry;
  TGridTable table(registry);
  table.AddColumn(std::make_unique<TIntColumn>(table));
  table.AddColumn(std::make_unique<TFloatColumn>(table)).SetShown(false);
  TColumn& last = table.AddColumn(std::make_unique<TStringColumn>(table));
  EXPECT_EQ(table.ShownColumnCount(), 2);
  EXPECT_EQ(&table.ShownColumn(1), &last);
  try {
    table.ShownColumn(2);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "Index out of bounds");
  }
  EXPECT_THROW(table.ShownColumn(-1), EListError);
  EXPECT_THROW(table.Column(3), EListError);
}

// A layer table: a choice of template in column 0, a table column after it.
class SubTables : public ::testing::Test {
 protected:
  // Identifiers 1 and 2 match the table column's list, so the choice in column 0 picks the sand or
  // clay template.
  void SetUp() override {
    sand.SetIdentifier(1);
    sand.SetCaption("Sand Layer Data");
    sand.SetComments("sand notes");
    sand.SetTopLeft("Location");
    sand.SetMinRows(2);
    sand.SetMaxRows(2);
    sand.SetRowGroup(2);
    sand.AddColumn(std::make_unique<TFloatColumn>(sand, "F/L2^3")).SetHeaders({"Effective Unit ", "Weight,"});
    clay.SetIdentifier(2);
    clay.SetCaption("Clay Layer Data");
    clay.SetMinRows(2);
    clay.AddColumn(std::make_unique<TFloatColumn>(clay, "F/L2^2"));
    clay.AddColumn(std::make_unique<TFloatColumn>(clay, "F/L2^2"));
    layers.AddColumn(std::make_unique<TEnumColumn>(layers, std::vector<std::string>{"sand", "clay"}));
    layers.AddColumn(std::make_unique<TTableColumn>(layers, std::vector<int>{1, 2}));
  }
  // Column 1 of a row holds that row's sub-table, or null when no template is found.
  TGridTable* Sub(int row) { return layers.Cell(1, row).AsTable(); }

  TTableRegistry registry;
  TGridTable sand{registry}, clay{registry}, layers{registry};
};

// The copy keeps the texts, row limits and columns, but RowGroup stays 1 and it gets its own
// identifier. Number is the 1-based row, and the button caption joins that number to the caption.
TEST_F(SubTables, NewRowsHoldACopyOfTheTemplateOfTheirChoice) {
  layers.SetRowCount(2);
  TGridTable* first = Sub(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Caption(), "Sand Layer Data");
  EXPECT_EQ(first->Comments(), "sand notes");
  EXPECT_EQ(first->TopLeft(), "Location");
  EXPECT_EQ(first->MinRows(), 2);
  EXPECT_EQ(first->MaxRows(), 2);
  EXPECT_EQ(first->RowGroup(), 1);  // not copied
  EXPECT_EQ(first->RowCount(), 2);
  EXPECT_EQ(first->ColumnCount(), 1);
  EXPECT_EQ(first->Column(0).Headers(), sand.Column(0).Headers());
  EXPECT_EQ(first->Number(), 1);
  EXPECT_EQ(Sub(1)->Number(), 2);
  EXPECT_EQ(Sub(1)->Parent(), &layers);
  EXPECT_NE(first->Identifier(), sand.Identifier());
  auto& tables = static_cast<TTableColumn&>(layers.Column(1));
  EXPECT_EQ(tables.ButtonCaption(1), "2: Sand Layer Data");
}

// Setting the same choice keeps the sub-table; a different one replaces it, and going back builds
// a fresh copy.
TEST_F(SubTables, ANewChoiceReplacesTheSubTableAndTheSameChoiceKeepsIt) {
  layers.SetRowCount(1);
  Sub(0)->Cell(0, 0).SetFloat(120);
  layers.Cell(0, 0).SetInteger(1);
  EXPECT_EQ(Sub(0)->Cell(0, 0).AsFloat(), 120);  // same choice: untouched
  layers.Cell(0, 0).SetInteger(2);
  EXPECT_EQ(Sub(0)->Caption(), "Clay Layer Data");
  EXPECT_EQ(Sub(0)->ColumnCount(), 2);
  layers.Cell(0, 0).SetInteger(1);
  EXPECT_EQ(Sub(0)->Cell(0, 0).AsFloat(), 0);  // a fresh sand table: the earlier entry is gone
}

// layers has groups of one row, so InsertGroup(0) moves the last sub-table from row 2 to row 3,
// number 4. Two deletions bring it to row 1, number 2, and the top table's chain is empty.
TEST_F(SubTables, RowsAfterAnInsertOrDeleteAreRenumbered) {
  layers.SetRowCount(3);
  TGridTable* last = Sub(2);
  layers.InsertGroup(0);
  EXPECT_EQ(Sub(3), last);
  EXPECT_EQ(last->Number(), 4);
  EXPECT_EQ(last->NumberChain(), " 4");
  layers.DeleteGroup(0);
  layers.DeleteGroup(0);
  EXPECT_EQ(last->Number(), 2);
  EXPECT_EQ(layers.NumberChain(), "");
}

// Sand has one column and two rows, so Cell(0, 1) is its second row.
TEST_F(SubTables, UnitsAndChangedFlagsReachEverySubTable) {
  layers.SetRowCount(1);
  // 1 kN/m^3 in lbf/ft^3: 0.3048^3 / 4.4482216152605e-3 = 6.366.
  const long double pcfPerKNm3 = 0.3048L * 0.3048L * 0.3048L / 4.4482216152605e-3L;
  Sub(0)->Cell(0, 1).SetFloat(pcfPerKNm3);
  layers.SetUnitSystem(2);
  EXPECT_EQ(Sub(0)->UnitSystem(), 2);
  EXPECT_NEAR(static_cast<double>(Sub(0)->Cell(0, 1).AsFloat()), 1.0, 1e-15);
  layers.Cell(0, 0).SetInteger(2);
  EXPECT_EQ(Sub(0)->UnitSystem(), 2);  // a new copy takes the parent's system

  // Changed reports a sub-table's Modified flag, and ResetChanged clears it in the sub-tables too.
  EXPECT_FALSE(layers.Changed());
  Sub(0)->SetModified(true);
  EXPECT_TRUE(layers.Changed());
  layers.ResetChanged();
  EXPECT_FALSE(Sub(0)->Modified());
  EXPECT_FALSE(layers.Changed());
}

TEST_F(SubTables, AMissingTemplateGivesRowsWithoutSubTable) {
  // No table holds identifier 2 now, so choosing clay finds no template: the cell is null and the
  // button caption is only "1: ".
  clay.SetIdentifier(9);
  layers.SetRowCount(1);
  layers.Cell(0, 0).SetInteger(2);
  EXPECT_EQ(Sub(0), nullptr);
  EXPECT_EQ(static_cast<TTableColumn&>(layers.Column(1)).ButtonCaption(0), "1: ");
}

TEST(GridTable, ATemplateIsNeverCopiedIntoItself) {
  TTableRegistry registry;
  TGridTable table(registry);
  // The column lists the table's own identifier, yet no row gets a copy of the table itself.
  table.AddColumn(std::make_unique<TTableColumn>(table, std::vector<int>{table.Identifier()}));
  table.SetRowCount(2);
  EXPECT_EQ(table.Cell(0, 0).AsTable(), nullptr);
}

} // namespace
} // namespace korva
