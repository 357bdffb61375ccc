/*
 * Tests reading and writing grid tables in a text object format. Each object block names a table
 * and lists its properties. Col holds a column count and one entry per column, whose first number
 * selects the column class, followed by headers, the Shown and Group flags, and class-specific
 * values. The helpers wrap property lines in an object block and turn a read failure into its
 * message, so cases can state the expected text directly. Reading resolves table-column templates
 * by the Identifier of tables read alongside, converts older column forms, and reports errors with
 * a line number and, inside Col, the column index.
 */
#include "components/entry/table_stream.h"

#include <gtest/gtest.h>

#include "components/entry/column_types.h"
#include "components/entry/grid_table.h"
#include "components/entry/table_errors.h"
#include "components/entry/table_registry.h"

namespace korva {
namespace {

// Wraps property lines in an object T of class TGridTable. The properties must end in a newline so
// that end starts its own line.
std::string Object(const std::string& properties) {
  return "object T: TGridTable\n" + properties + "end\n";
}

// The message reading text fails with, or "" when it reads.
std::string ReadError(const std::string& text) {
  // A fresh registry per call keeps each case apart from the others.
  TTableRegistry registry;
  try {
    ReadTables(text, registry);
  } catch (const EReadError& e) {
    return e.what();
  }
  return "";
}

TEST(TableStream, EveryColumnTypeAndPropertyReadsAndWritesBack) {
  // Entries by class: 0 lists choices; 1 gives default, minimum and maximum; 2 gives a top-depth
  // flag, marker, dimension and default; 3 lists template identifiers; 4 gives default text and
  // width in inches. A doubled quote inside a string stands for one quote.
  const std::string text =
      "object Layers: TGridTable\n"
      "  Caption = 'It''s a table'\n"
      "  Comments = 'first'#13 +\n"
      "    #183' second'\n"
      "  Identifier = 10\n"
      "  MinRows = 2\n"
      "  MaxRows = 40\n"
      "  RowGroup = 2\n"
      "  TopLeft = 'Layer'\n"
      "  HardwiredButton = True\n"
      "  Col = (\n"
      "    5\n"
      "    0 ('Soil Type') True False ('sand' 'clay')\n"
      "    1 ('Blow Counts ' '(optional)') False True 3 0 100\n"
      "    2 ('Depth' '') True False True 'FLOATCOLUMN2' 'L2' 0.125\n"
      "    3 ('Layer Data') True False 'FLEXCOLUMN2' (1 -1)\n"
      "    4 () True False 'none' 1.5\n"
      "  )\n"
      "end\n";
  TTableRegistry registry;
  auto tables = ReadTables(text, registry);
  ASSERT_EQ(tables.size(), 1u);
  const TGridTable& t = *tables[0];
  EXPECT_EQ(t.Name(), "Layers");
  EXPECT_EQ(t.Caption(), "It's a table");
  // #13 and #183 are character codes joined directly to the quoted pieces. The + carries the text
  // on to the next line.
  EXPECT_EQ(t.Comments(), "first\r\xB7 second");
  EXPECT_EQ(t.Identifier(), 10);
  EXPECT_EQ(t.MinRows(), 2);
  EXPECT_EQ(t.MaxRows(), 40);
  EXPECT_EQ(t.RowGroup(), 2);
  EXPECT_EQ(t.TopLeft(), "Layer");
  EXPECT_TRUE(t.HardwiredButton());
  ASSERT_EQ(t.ColumnCount(), 5);
  const auto& choice = dynamic_cast<const TEnumColumn&>(t.Column(0));
  EXPECT_EQ(choice.Choices(), (std::vector<std::string>{"sand", "clay"}));
  const auto& count = dynamic_cast<const TIntColumn&>(t.Column(1));
  EXPECT_FALSE(count.Shown());
  EXPECT_TRUE(count.Group());
  EXPECT_EQ(count.Default(), 3);
  EXPECT_EQ(count.Maximum(), 100);
  const auto& depth = dynamic_cast<const TFloatColumn&>(t.Column(2));
  EXPECT_TRUE(depth.TopDepth());
  EXPECT_EQ(depth.Dimension(), "L2");
  EXPECT_EQ(depth.Default(), 0.125L);
  EXPECT_EQ(depth.Headers(), (std::vector<std::string>{"Depth", ""}));
  const auto& layerData = dynamic_cast<const TTableColumn&>(t.Column(3));
  EXPECT_EQ(layerData.Templates().Count(), 2);
  EXPECT_EQ(layerData.Templates().At(1).value, -1);
  const auto& name = dynamic_cast<const TStringColumn&>(t.Column(4));
  EXPECT_TRUE(name.Headers().empty());
  EXPECT_EQ(name.DefaultText(), "none");
  EXPECT_EQ(name.WidthInches(), 1.5L);

  // The template identifiers are written as the tables they give: none here.
  std::string expected = text;
  // The six characters of (1 -1) become (-1 -1), since identifier 1 matches no table read here.
  // Every other character must come back as read, spacing and quote doubling included.
  expected.replace(expected.find("(1 -1)"), 6, "(-1 -1)");
  EXPECT_EQ(WriteTables({&t}), expected);
}

TEST(TableStream, OlderFloatFormTakesTheStringAsDimension) {
  TTableRegistry registry;
  // Without the FLOATCOLUMN2 marker, the string after the top-depth flag is taken as the dimension
  // and no default follows, leaving 0.
  auto tables = ReadTables(Object("  Col = (1 2 ('Depth') True False False 'F/L2^2')\n"), registry);
  const auto& column = dynamic_cast<const TFloatColumn&>(tables[0]->Column(0));
  EXPECT_EQ(column.Dimension(), "F/L2^2");
  EXPECT_EQ(column.Default(), 0);
}

// The older table-column form: one identifier instead of the list.
TEST(TableStream, OlderTableFormGivesOneTemplatePerChoice) {
  struct Case {
    const char* name;
    const char* properties;
    std::vector<int> templates;
  };
  // The template count follows the number of choices in the choice column, or one when there is
  // none. With HardwiredButton the single old identifier repeats for each choice; without it the
  // choices get 1, 2 and 3. A FLEXCOLUMN2 list is cut or padded with -1 to fit.
  const Case cases[] = {
      {"hardwired", "  HardwiredButton = True\n  Col = (2 0 () True False ('a' 'b' 'c') 3 () True False 'FLEXCOLUMN' 7)\n",
       {7, 7, 7}},
      {"not hardwired", "  Col = (2 0 () True False ('a' 'b' 'c') 3 () True False 'FLEXCOLUMN' 7)\n", {1, 2, 3}},
      {"no choice column", "  Col = (2 1 () True False 0 0 1 3 () True False 'FLEXCOLUMN' 7)\n", {7}},
      {"list fitted to the choices", "  Col = (2 0 () True False ('a' 'b') 3 () True False 'FLEXCOLUMN2' (1 2 3))\n",
       {1, 2}},
      {"list without choices fitted to one", "  Col = (1 3 () True False 'FLEXCOLUMN2' (4 5))\n", {4}},
      {"short list extended with none", "  Col = (2 0 () True False ('a' 'b') 3 () True False 'FLEXCOLUMN2' (4))\n",
       {4, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTableRegistry registry;
    auto tables = ReadTables(Object(c.properties), registry);
    const TGridTable& t = *tables[0];
    // In every case the table column is the last one.
    const auto& column = dynamic_cast<const TTableColumn&>(t.Column(t.ColumnCount() - 1));
    std::vector<int> identifiers;
    for (int i = 0; i < column.Templates().Count(); ++i) identifiers.push_back(column.Templates().At(i).value);
    EXPECT_EQ(identifiers, c.templates);
  }
}

TEST(TableStream, FlexListResolvesTemplatesByIdentifier) {
  TTableRegistry registry;
  auto tables = ReadTables(
      "object A: TGridTable\n  Identifier = 1\nend\n"
      "object B: TGridTable\n  Identifier = 2\nend\n" +
          Object("  Col = (2 0 () True False ('a' 'b') 3 () True False 'FLEXCOLUMN2' (1 2))\n"),
      registry);
  // Identifiers 1 and 2 in the list resolve to the tables A and B read earlier in the same text.
  const auto& column = dynamic_cast<const TTableColumn&>(tables[2]->Column(1));
  EXPECT_EQ(column.Templates().Table(0), tables[0].get());
  EXPECT_EQ(column.Templates().Table(1), tables[1].get());
}

TEST(TableStream, MessagesNameTheColumnAndTheLine) {
  struct Case {
    const char* properties;
    const char* message;
  };
  // Lines count from 1 at the object line and name the line of the failing token. Errors inside a
  // column entry carry its 0-based index, while a surplus value after the last entry gives a bare
  // ")" expected. 2147483648 is one past 2147483647 and 1E5000 lies beyond long double, so both
  // are refused as numbers.
  const Case cases[] = {
      {"  Col = (1\n9 ('x') True False)\n", "Line 3: Error occured when creating column 0: Error Column Class not defined"},
      {"  Col = (x)\n", "Line 2: Error reading column count"},
      {"  Col = (-1)\n", "Line 2: Error reading column count"},
      {"  Col = (2\n 4 () True False '' 1\n 2 ('a') True False False 'FLOATCOLUMN2' 'L2' abc)\n",
       "Line 4: Error occured when creating column 1: number expected"},
      {"  Col = (1 1 () True False 0 0 2147483648)\n", "Line 2: Error occured when creating column 0: integer expected"},
      {"  Col = (1 2 () True False False 'FLOATCOLUMN2' 'L2' 1E5000)\n",
       "Line 2: Error occured when creating column 0: number expected"},
      {"  Col = (1 4 () True False '' 1 5)\n", "Line 2: \")\" expected"},
      {"  Col = (1 4 () True False 'abc\n", "Line 2: Error occured when creating column 0: text not closed"},
      {"  Col = (1 0 ('a' True False ())\n", "Line 2: Error occured when creating column 0: text expected"},
      {"  Col = (1 0 ('a') Yes False ())\n", "Line 2: Error occured when creating column 0: True or False expected"},
      {"  Col = (1 0 ('a') True False ('a'\n", "Line 3: Error occured when creating column 0: text expected"},
      {"  MinRows = 0\n  Caption = #300\n", "Line 3: character code expected"},
      {"  Colour = 1\n", "Line 2: unknown property Colour"},
      {"  Caption 'x'\n", "Line 2: \"=\" expected"},
      {"  Identifier = '1'\n", "Line 2: integer expected"},
      {"  Caption = 'a' +\n", "Line 3: text expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.properties);
    EXPECT_EQ(ReadError(Object(c.properties)), c.message);
  }
  EXPECT_EQ(ReadError("object T: TGridTable\n"), "Line 2: name expected");
  EXPECT_EQ(ReadError("object T: TForm\nend\n"), "Line 1: unknown class TForm");
  EXPECT_EQ(ReadError("table T\n"), "Line 1: object expected");
  // Input ending inside an open entry reports the line of its last token.
  EXPECT_EQ(ReadError("object T: TGridTable\n  Col = (1 0 ('a') True False ('a'"),
            "Line 2: Error occured when creating column 0: \")\" expected");
}

TEST(TableStream, MinRowsOfZeroReadsAsOne) {
  TTableRegistry registry;
  auto tables = ReadTables(Object("  MinRows = 0\n"), registry);
  EXPECT_EQ(tables[0]->MinRows(), 1);
  // Loading is cleared once reading ends, so the table does not stay in its reading state.
  EXPECT_FALSE(tables[0]->Loading());
}

TEST(TableStream, ReadingTheColumnsCallsTheChangeHook) {
  TTableRegistry registry;
  TGridTable table(registry);
  int calls = 0;
  table.SetChangeHook([&calls] { ++calls; });
  // The reader gets the contents of Col alone, without parentheses: a count of 1, then a class 4
  // entry.
  TStreamReader reader("1 4 ('Name') True False '' 1");
  ReadColumns(table, reader);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(table.ColumnCount(), 1);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(TableStream, ExtendedValuesRoundTripExactly) {
  TTableRegistry registry;
  TGridTable table(registry);
  // 1e4000L needs the extended long double range. The exact EXPECT_EQ needs the written text to
  // carry enough digits to restore each value bit for bit.
  const long double values[] = {0.1L, 1.0L / 3, -2.5e-300L, 1e4000L, 224.8089237L};
  for (long double v : values) table.AddColumn(std::make_unique<TFloatColumn>(table, "", v));
  auto again = ReadTables(WriteTables({&table}), registry);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(dynamic_cast<const TFloatColumn&>(again[0]->Column(i)).Default(), values[i]) << i;
}

} // namespace
} // namespace korva
