/*
 * Tests the editor that sits over a grid table: its add, insert and delete buttons against the row
 * limits, row groups, committing typed text with the column's messages, Enter navigation, headers
 * and widths, and how editor and table detach from each other. Each fixture test sets up columns
 * and rows on the shared table first and only then calls Open, so the editor sees the finished
 * table. Members are destroyed in reverse order, so the editor goes before the table and the table
 * before the registry.
 */
#include "components/entry/table_editor.h"

#include <gtest/gtest.h>

#include "components/entry/column_types.h"
#include "components/entry/grid_table.h"
#include "components/entry/table_errors.h"
#include "components/entry/table_registry.h"

namespace korva {
namespace {

class TableEditor : public ::testing::Test {
 protected:
  // emplace destroys any editor already in the optional before building a new one on the same
  // table, and returns a reference into the optional.
  TTableEditor& Open() { return editor.emplace(table); }
  TTableRegistry registry;
  TGridTable table{registry};
  // Kept in an optional so ClosingDetachesTheEditor can end the editor while the table lives on.
  std::optional<TTableEditor> editor;
};

TEST_F(TableEditor, ButtonsFollowTheRowLimits) {
  struct Case {
    int minRows, maxRows, rows;
    bool visible, add, remove;
  };
  // A row count below MinRows is raised to it, so the first case ends with 2 rows. A MaxRows of 0
  // puts no cap on 57 rows. The last two cases sit on the upper and lower limit, which disables
  // adding or deleting in turn.
  const Case cases[] = {
      {2, 2, 0, false, false, false},  // fixed size: raised to 2, no buttons
      {1, 0, 57, true, true, true},    // no upper limit
      {1, 40, 40, true, false, true},
      {1, 40, 1, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minRows << " " << c.maxRows << " " << c.rows);
    // Each case builds its own table on the fixture's registry and leaves the fixture's table
    // unused.
    TGridTable t(registry);
    t.SetMinRows(c.minRows);
    t.SetMaxRows(c.maxRows);
    t.SetRowCount(c.rows);
    TTableEditor e(t);
    EXPECT_EQ(t.RowCount(), std::max(c.rows, c.minRows));
    EXPECT_EQ(e.ButtonsVisible(), c.visible);
    EXPECT_EQ(e.AddEnabled(), c.add);
    // Inserting grows the table just as adding does, so it is enabled under the same condition.
    EXPECT_EQ(e.InsertEnabled(), c.add);
    EXPECT_EQ(e.DeleteEnabled(), c.remove);
  }
}

TEST_F(TableEditor, RowGroupsLabelAndDeleteTogether) {
  table.SetRowGroup(2);
  table.AddColumn(std::make_unique<TIntColumn>(table));
  table.SetRowCount(6);
  for (int r = 0; r < 6; ++r) table.Cell(0, r).SetInteger(r + 1);
  TTableEditor& e = Open();
  std::vector<std::string> labels;
  for (int r = 0; r < 6; ++r) labels.push_back(e.RowLabel(r));
  EXPECT_EQ(labels, (std::vector<std::string>{"1", "1", "2", "2", "3", "3"}));
  // Row 4 lies in the third group, so rows 4 and 5 both go. Six rows become four, still holding 1
  // to 4.
  e.DeleteRow(4);
  ASSERT_EQ(table.RowCount(), 4);
  EXPECT_EQ(table.Cell(0, 3).AsInteger(), 4);
  EXPECT_TRUE(table.Modified());
  // Adding appends a whole group and returns the index of its first row, 4, taking the count from
  // 4 to 6.
  EXPECT_EQ(e.AddRow(), 4);
  EXPECT_EQ(table.RowCount(), 6);
  // Row 1 is in the group of rows 0 and 1, so two new rows go in at 0. They read 0, and the old
  // value 1 moves down to row 2.
  e.InsertRow(1);
  EXPECT_EQ(table.Cell(0, 0).AsInteger(), 0);
  EXPECT_EQ(table.Cell(0, 2).AsInteger(), 1);
  // try and catch rather than EXPECT_THROW so the exact message can be compared. FAIL marks the
  // case where nothing was thrown.
  try {
    e.DeleteRow(8);
    FAIL();
  } catch (const ETableError& error) {
    EXPECT_STREQ(error.what(), "Grid.Row not in valid range");
  }
  EXPECT_THROW(e.InsertRow(-1), ETableError);
}

TEST_F(TableEditor, CommitShowsTheColumnMessageAndKeepsTheValue) {
  table.AddColumn(std::make_unique<TFloatColumn>(table, "L2", 3));
  table.AddColumn(std::make_unique<TIntColumn>(table, 0, 0, 100));
  table.AddColumn(std::make_unique<TEnumColumn>(table, std::vector<std::string>{"sand", "clay"}));
  TTableEditor& e = Open();
  // A new table holds a single row, so row 1 is out of range in the last commit.
  ASSERT_EQ(table.RowCount(), 1);

  const auto refused = e.CommitCell(0, 0, "abc");
  ASSERT_TRUE(refused.has_value());
  // rfind at position 0 checks only that the message begins with this prefix.
  EXPECT_EQ(refused->rfind("Entry could not be evaluated:", 0), 0u) << *refused;
  // The refused text leaves the column's default of 3 in place.
  EXPECT_EQ(table.Cell(0, 0).AsFloat(), 3);
  EXPECT_EQ(e.CommitCell(1, 0, "101"), "Entry must be between 0 and 100.");
  EXPECT_EQ(e.CommitCell(1, 0, "-2.5"), "Entry must be an integer.");
  EXPECT_EQ(e.CommitCell(0, 0, "12.5"), std::nullopt);
  EXPECT_EQ(e.CellText(0, 0), "12.5");
  EXPECT_TRUE(table.Modified());
  // A drop-down column takes no typed text.
  EXPECT_EQ(e.CommitCell(2, 0, "7"), std::nullopt);
  // Choices read from 1, so the value stays on sand.
  EXPECT_EQ(table.Cell(2, 0).AsInteger(), 1);
  EXPECT_THROW(e.CommitCell(0, 1, "1"), ETableError);
}

// Added and inserted rows (a whole group each) take what the table proposes for them.
TEST_F(TableEditor, AddedAndInsertedRowsTakeTheTablesProposal) {
  auto& depth = table.AddColumn(std::make_unique<TFloatColumn>(table, "L2"));
  table.SetRowGroup(2);
  table.SetRowCount(4);
  for (int row = 0; row < 4; ++row) depth.SetFloat(row, 10.0L * (row + 1));
  std::vector<int> proposed;
  // The proposal is called with each new row's index and here writes 100 plus that index.
  table.SetRowProposal([&](int row) {
    proposed.push_back(row);
    depth.SetFloat(row, 100 + row);
  });
  TTableEditor& e = Open();
  EXPECT_EQ(e.AddRow(), 4);
  EXPECT_EQ(proposed, (std::vector<int>{4, 5}));
  e.InsertRow(3); // the group of rows 2 and 3
  EXPECT_EQ(proposed, (std::vector<int>{4, 5, 2, 3}));
  // The inserted group pushes the old rows 2 to 5 down by two. 30 and 40 land on rows 4 and 5, and
  // the added 104 and 105 on rows 6 and 7, keeping the values proposed when they were rows 4 and
  // 5.
  const std::vector<long double> expected{10, 20, 102, 103, 30, 40, 104, 105};
  for (int row = 0; row < table.RowCount(); ++row) EXPECT_EQ(depth.AsFloat(row), expected[row]) << row;
}

// Editor columns count only shown columns, so the hidden middle one leaves two. Enter moves down,
// then from the last row to the top of the next column, and from the last cell back to the first.
TEST_F(TableEditor, EnterMovesDownThenToTheNextColumn) {
  table.AddColumn(std::make_unique<TFloatColumn>(table));
  table.AddColumn(std::make_unique<TFloatColumn>(table)).SetShown(false);
  table.AddColumn(std::make_unique<TFloatColumn>(table));
  table.SetRowCount(2);
  TTableEditor& e = Open();
  using P = TTableEditor::CellPosition;
  const auto next = [&e](P p) {
    P n = e.NextOnEnter(p);
    // Returned as a pair so EXPECT_EQ can compare and print it.
    return std::pair{n.column, n.row};
  };
  EXPECT_EQ(next({0, 0}), std::pair(0, 1));
  EXPECT_EQ(next({0, 1}), std::pair(1, 0));
  EXPECT_EQ(next({1, 1}), std::pair(0, 0));
}

TEST_F(TableEditor, CaptionHeadersAndWidths) {
  table.SetCaption("Sand Layer Data");
  table.SetTopLeft("Location, 1=Top, 2=Bottom");
  table.AddColumn(std::make_unique<TFloatColumn>(table, "F/L2^3")).SetHeaders({"Effective Unit ", "Weight,"});
  table.AddColumn(std::make_unique<TFloatColumn>(table)).SetHeaders({"Ko  "});
  auto& hidden = table.AddColumn(std::make_unique<TFloatColumn>(table));
  hidden.SetHeaders({"a", "b", "c"});
  hidden.SetShown(false);
  table.SetNumber(3);
  TTableEditor& e = Open();
  // The window caption is the table caption, two spaces, then the table number.
  EXPECT_EQ(e.WindowCaption(), "Sand Layer Data  3");
  EXPECT_EQ(e.ColumnCount(), 2);
  // The header row count comes from the shown columns only; the hidden column's three lines do not
  // count.
  EXPECT_EQ(e.HeaderRowCount(), 2);
  EXPECT_EQ(e.HeaderText(0, 1), "Weight, (lbs/ft^3)  ");
  EXPECT_EQ(e.HeaderText(1, 1), "");
  EXPECT_FALSE(e.CommentsVisible());
  // Every character is 6 pixels wide at 96 dpi, so expected widths can be counted by hand.
  const TextMeasure measure{96, [](std::string_view text) { return 6 * static_cast<int>(text.size()); }};
  EXPECT_EQ(e.FixedColumnWidth(measure), 6 * 27);
  // At 96 dpi a third of an inch is only 32 pixels, so the measured 162 wins above. At 600 dpi the
  // floor of 200 is larger.
  EXPECT_EQ(e.FixedColumnWidth({600, measure.textWidth}), 200);  // at least a third of an inch
  EXPECT_EQ(e.ColumnWidth(1, measure), 48);
  table.SetRowCount(25);
  EXPECT_EQ(e.VisibleRowCount(), 10);
}

TEST_F(TableEditor, ClosingDetachesTheEditor) {
  Open();
  EXPECT_EQ(table.Editor(), &*editor);
  // Resetting the optional runs the editor's destructor, which has to clear the table's pointer
  // back to it.
  editor.reset();
  EXPECT_EQ(table.Editor(), nullptr);
}

TEST_F(TableEditor, OnlyANewTextOrChoiceMarksTheTableModified) {
  table.AddColumn(std::make_unique<TFloatColumn>(table, "", 2.5L));
  table.AddColumn(std::make_unique<TEnumColumn>(table, std::vector<std::string>{"sand", "clay"}));
  TTableEditor& e = Open();
  struct Step {
    const char* text;
    bool modified;
  };
  // The cell shows 2.5; "2.50" is another text for the same value.
  const Step steps[] = {{"2.5", false}, {"2.50", true}, {"5/2", true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.text);
    // Clearing the flag before each step lets every commit be judged on its own.
    table.ResetChanged();
    EXPECT_EQ(e.CommitCell(0, 0, step.text), std::nullopt);
    EXPECT_EQ(table.Modified(), step.modified);
    EXPECT_EQ(table.Cell(0, 0).AsFloat(), 2.5L);
  }
  table.ResetChanged();
  // Choosing the choice already held, 1, leaves the table unmodified.
  e.Choose(1, 0, 1);
  EXPECT_FALSE(table.Modified());
  e.Choose(1, 0, 2);
  EXPECT_TRUE(table.Modified());
  EXPECT_EQ(table.Cell(1, 0).AsInteger(), 2);
}

TEST(TableEditorLifetime, ATableThatGoesDetachesItsEditor) {
  TTableRegistry registry;
  auto table = std::make_unique<TGridTable>(registry);
  TTableEditor editor(*table);
  int told = 0;
  editor.SetTableGoneHandler([&told] { ++told; });
  // Destroying the table calls the handler exactly once and leaves the editor detached before its
  // own destructor runs.
  table.reset();
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(editor.Attached());
}  // the editor's end touches no table

} // namespace
} // namespace korva
