/*
 * Checks the tables that ProjectTables builds and how they behave: captions, row limits, the
 * columns with their headers, kinds, dimensions and defaults, and the sand and clay templates that
 * a layer's properties copy. It also covers the unit conversion of cells and cone points, which
 * columns the offshore switches show, the table editor's input check and the bottoms given to new
 * layers. Each test builds its own ProjectTables, so no state passes from one test to another.
 * ExpectColumns compares a table with a list of ColumnDefinition rows, and the definitions text
 * must read and write back to itself.
 */
#include "app/project/project_tables.h"

#include <gtest/gtest.h>

#include "components/entry/table_editor.h"
#include "components/entry/table_stream.h"
#include "project_fixture.h"

namespace korva {
namespace {

// One expected column for ExpectColumns: its header lines in order and its key. The dimension and
// defaultValue fields are compared only when the key is Float, so rows of other kinds pass an
// empty string and 0.
struct ColumnDefinition {
  std::vector<std::string> headers;
  ColumnKey key;
  std::string dimension;  // float columns
  long double defaultValue;
};

// The count is asserted before any column is indexed, so columns[i] never runs past the list.
// ASSERT_EQ in a void helper returns only from the helper, and the calling test goes on.
void ExpectColumns(const TGridTable& table, const std::vector<ColumnDefinition>& columns) {
  ASSERT_EQ(table.ColumnCount(), static_cast<int>(columns.size()));
  for (int i = 0; i < table.ColumnCount(); ++i) {
    // Labels each failure with the table's name and column index, because one helper serves every
    // table.
    SCOPED_TRACE(testing::Message() << table.Name() << " column " << i);
    const TColumn& column = table.Column(i);
    EXPECT_EQ(column.Headers(), columns[i].headers);
    EXPECT_EQ(column.Key(), columns[i].key);
    // The static_cast to TFloatColumn is taken only after the key says Float. Every float column
    // is expected to have TopDepth false.
    if (column.Key() == ColumnKey::Float) {
      const auto& real = static_cast<const TFloatColumn&>(column);
      EXPECT_EQ(real.Dimension(), columns[i].dimension);
      EXPECT_EQ(real.Default(), columns[i].defaultValue);
      EXPECT_FALSE(real.TopDepth());
    }
  }
}

// Short alias so each float row of the expected lists fits on one line.
constexpr auto F = ColumnKey::Float;

TEST(ProjectTables, SoilLayerTableAsDefined) {
  ProjectTables tables;
  // D holds one row per soil layer, from 1 to 40 rows; LayerCount in a later test follows its row
  // count.
  const TGridTable& d = tables.D();
  EXPECT_EQ(d.Identifier(), 10);
  EXPECT_EQ(d.Caption(), "Soil Properties");
  EXPECT_EQ(d.MinRows(), 1);
  EXPECT_EQ(d.MaxRows(), 40);
  EXPECT_EQ(d.RowGroup(), 1);
  EXPECT_EQ(d.TopLeft(), "Layer");
  EXPECT_FALSE(d.HardwiredButton());
  EXPECT_EQ(d.Comments(),
            "Max. Side Friction and Max. End Bearing:\r"
            "\xB7 If entries are left as zero, the program assumes no limits in side transfer\r"
            "\xB7 Use a very small number (eg. 0.001) for layers where load transfer should be ignored\r"
            "\xB7 The bottom of the last layer has to be deeper than the pile tip by 2 pile diameters.\r"
            "\xB7 The user can use the reduction factors for LRFD requirement or other design considerations such as "
            "driving strength loss.");
  // Seven columns: the two reduction factors default to 1, every other float column defaults to 0,
  // and column 2 holds a nested table rather than a number.
  ExpectColumns(d, {{{"Soil Type"}, ColumnKey::Enum, "", 0},
                    {{"Depth at Bottom ", "of each Layer"}, F, "L2", 0},
                    {{"Layer Data"}, ColumnKey::Table, "", 0},
                    {{"Max. Side Friction", ""}, F, "F/L2^2", 0},
                    {{"Max. End Bearing", ""}, F, "F/L2^2", 0},
                    {{"Reduction/Resistance ", "Factors on Side Friction"}, F, "", 1},
                    {{"Reduction/Resistance ", "Factors on End Bearing"}, F, "", 1}});
  // The order of the choices matters: choice 0 is sand and choice 1 is clay, the same indices the
  // templates below are checked at.
  EXPECT_EQ(static_cast<const TEnumColumn&>(d.Column(0)).Choices(), (std::vector<std::string>{"sand", "clay"}));
  const auto& layerData = static_cast<const TTableColumn&>(d.Column(2));
  // Compared by address: the layer-data column refers to the very template tables that
  // ProjectTables exposes.
  ASSERT_EQ(layerData.Templates().Count(), 2);
  EXPECT_EQ(layerData.Templates().Table(0), &tables.TblDataSand());
  EXPECT_EQ(layerData.Templates().Table(1), &tables.TblDataClay());
}

TEST(ProjectTables, PropertyTemplatesAsDefined) {
  ProjectTables tables;
  // Holds a reference so both templates run through one loop body. The braced list's temporaries
  // live for the whole range-for.
  struct Template {
    TGridTable& table;
    int identifier;
    const char* caption;
  };
  for (const Template& t : {Template{tables.TblDataSand(), 1, "Sand Layer Data"},
                            Template{tables.TblDataClay(), 2, "Clay Layer Data"}}) {
    SCOPED_TRACE(t.caption);
    EXPECT_EQ(t.table.Identifier(), t.identifier);
    EXPECT_EQ(t.table.Caption(), t.caption);
    // Both templates have exactly two rows, one for the top and one for the bottom of a layer, as
    // TopLeft reads.
    EXPECT_EQ(t.table.MinRows(), 2);
    EXPECT_EQ(t.table.MaxRows(), 2);
    EXPECT_EQ(t.table.RowGroup(), 1);
    EXPECT_EQ(t.table.TopLeft(), "Location, 1=Top, 2=Bottom");
    EXPECT_TRUE(t.table.HardwiredButton());
  }
  // Sand has eight columns, and blow counts is the only Int column among them.
  ExpectColumns(tables.TblDataSand(), {{{"Effective Unit ", "Weight,"}, F, "F/L2^3", 0},
                                       {{"Friction ", "Angle (Deg.)"}, F, "", 0},
                                       {{"Blow Counts ", "(optional)"}, ColumnKey::Int, "", 0},
                                       {{"Ko  "}, F, "", 0},
                                       {{"Bearing Capacity ", "Factor, Nq (API)"}, F, "", 0},
                                       {{"Qc from CPT", "(optional), "}, F, "F/L2^2", 0},
                                       {{"Unit Skin Friction", "(user specified), "}, F, "F/L2^2", 0},
                                       {{"Unit End Baering", "(user Specified),"}, F, "F/L2^2", 0}});
  // Blow counts are limited to 0 through 100; the editor test below refuses 101 against this
  // range.
  const auto& blows = static_cast<const TIntColumn&>(tables.TblDataSand().Column(sand_column::kBlowCount));
  EXPECT_EQ(blows.Minimum(), 0);
  EXPECT_EQ(blows.Maximum(), 100);
  // Clay also has eight columns, all Float. Its first column has the same headers and dimension as
  // sand's.
  ExpectColumns(tables.TblDataClay(), {{{"Effective Unit ", "Weight,"}, F, "F/L2^3", 0},
                                       {{"Undrained Shear", "Strength,"}, F, "F/L2^2", 0},
                                       {{"Remolded Shear ", "Strength,"}, F, "F/L2^2", 0},
                                       {{"Plastic Index (PI)", "(optional), %"}, F, "", 0},
                                       {{"Yield Stress Ratio", "YSR (optional), "}, F, "", 0},
                                       {{"Qc from CPT", "(optional],"}, F, "F/L2^2", 0},
                                       {{"Unit Skin Friction", "(user specified),"}, F, "F/L2^2", 0},
                                       {{"Unit End Bearing", "(user specified),"}, F, "F/L2^2", 0}});
  // Each comments text is compared whole, with its lines joined by \r.
  EXPECT_EQ(tables.TblDataSand().Comments(),
            "Friction Angle may be computed from Blow Counts if Blow Counts is a value other than zero\r"
            "API recommendations for Ko (coefficient of lateral earth pressure) are:\r"
            "Ko = 1 for full-displacement piles, and Ko = 0.8 for open-ended pipe piles\r"
            "API recommendations for Nq (bearing capacity factor) may vary from 8 to 50 according to the density of "
            "sand\r"
            "Ko and Nq are required input, but only used by the API method \r"
            "These values may be different for other computation methods (FHWA, USACE, etc.)\r"
            "The interface friction angle is 5 degrees less than the inputted internal friction angle");
  EXPECT_EQ(tables.TblDataClay().Comments(),
            "Remolded Shear Strength is only used for open-ended pipe piles to compute\r"
            "the resistance in skin friction along the inner surface of the pipe as the\r"
            "soil plug enters the pipe.  A reduced strength may account for the fact\r"
            "that the internal plug may be highly disturbed as it enters the pile.");
}

TEST(ProjectTables, DepthAndSectionTablesAsDefined) {
  ProjectTables tables;
  // The t-z depth table has one float column and may grow to 100 rows.
  const TGridTable& tz = tables.TblTZDepth();
  EXPECT_EQ(tz.Identifier(), 0);
  EXPECT_EQ(tz.Caption(), "Depths for Internally-generated t-z curves");
  EXPECT_EQ(tz.MinRows(), 1);
  EXPECT_EQ(tz.MaxRows(), 100);  // the engine's limit
  EXPECT_TRUE(tz.HardwiredButton());
  ExpectColumns(tz, {{{"Depth below the ground", "surface"}, F, "L2", 0}});
  // The section table needs at least two rows, each a distance from the pile head and an area.
  const TGridTable& section = tables.Sectionaldata();
  EXPECT_EQ(section.Identifier(), 46);
  EXPECT_EQ(section.Caption(), "Cross Section Area");
  EXPECT_EQ(section.MinRows(), 2);
  EXPECT_EQ(section.MaxRows(), 100);
  EXPECT_FALSE(section.HardwiredButton());
  // The area column is the one whose cell converts from 1550.0031 to 1 in the unit-system test
  // below.
  ExpectColumns(section, {{{"Distance from ", "pile head,"}, F, "L2", 0}, {{"Cross section area,"}, F, "L^2", 0}});
}

TEST(ProjectTables, DefinitionsTextIsItsOwnWrittenForm) {
  TTableRegistry registry;
  // ReadTables parses the text into tables registered in registry. Writing them back must give the
  // same text character for character, so any edit to kProjectTableDefinitions must keep that
  // written form.
  auto tables = ReadTables(kProjectTableDefinitions, registry);
  std::vector<const TGridTable*> all;
  // The raw pointers borrow from tables, which stays alive through the WriteTables call.
  for (const auto& t : tables) all.push_back(t.get());
  EXPECT_EQ(WriteTables(all), kProjectTableDefinitions);
}

TEST(ProjectTables, LayersTakeTheTemplateOfTheirSoilType) {
  ProjectTables tables;
  EXPECT_EQ(tables.LayerCount(), 0);
  // FillToMinimum raises each table to its MinRows: one layer, one t-z depth row and two section
  // rows.
  tables.FillToMinimum();
  EXPECT_EQ(tables.LayerCount(), 1);
  EXPECT_EQ(tables.TblTZDepth().RowCount(), 1);
  EXPECT_EQ(tables.Sectionaldata().RowCount(), 2);
  TGridTable& d = tables.D();
  // Growing D to two rows creates layer 1 with the column defaults: side factor 1, plus a two-row
  // properties copy that carries the sand caption.
  d.SetRowCount(2);
  EXPECT_EQ(d.Cell(layer_column::kSideFactor, 1).AsFloat(), 1);
  EXPECT_EQ(tables.LayerProperties(1).Caption(), "Sand Layer Data");
  EXPECT_EQ(tables.LayerProperties(1).RowCount(), 2);
  tables.LayerProperties(1).Cell(sand_column::kUnitWeight, 0).SetFloat(120);
  // Changing the soil type swaps the layer's properties for a fresh copy of the clay template. The
  // 120 set in the sand copy is not carried over, so the clay unit weight reads 0.
  d.Cell(layer_column::kSoilType, 1).SetInteger(kSoilClay);
  // Fetched again after the change, since the layer's properties are now a different table.
  TGridTable& clay = tables.LayerProperties(1);
  EXPECT_EQ(clay.Caption(), "Clay Layer Data");
  EXPECT_EQ(clay.Cell(clay_column::kUnitWeight, 0).AsFloat(), 0);
  EXPECT_EQ(clay.NumberChain(), " 2");
  // Empty drops the layers and the section rows to zero, below the minimums that FillToMinimum
  // gives.
  tables.Empty();
  EXPECT_EQ(tables.LayerCount(), 0);
  EXPECT_EQ(tables.Sectionaldata().RowCount(), 0);
}

TEST(ProjectTables, UnitSystemConvertsTablesLayersAndConePoints) {
  ProjectTables tables;
  // One sand layer with a 100 ft bottom, a dimensionless factor and angle, an area of 1550.0031
  // and two cone points, all entered in system 1 before the switch.
  tables.D().SetRowCount(1);
  tables.D().Cell(layer_column::kBottomDepth, 0).SetFloat(100);
  tables.D().Cell(layer_column::kSideFactor, 0).SetFloat(0.8L);
  tables.LayerProperties(0).Cell(sand_column::kUnitWeight, 1).SetFloat(125);
  tables.LayerProperties(0).Cell(sand_column::kFrictionAngle, 1).SetFloat(30);
  tables.Sectionaldata().SetRowCount(2);
  tables.Sectionaldata().Cell(1, 0).SetFloat(1550.0031L);
  tables.ConePoints() = {{10, 1}, {20, 2}};

  // One call converts D, the layer's copy, the templates (TblDataClay reports system 2) and the
  // cone points together.
  tables.SetUnitSystem(2);
  EXPECT_EQ(tables.UnitSystem(), 2);
  EXPECT_EQ(tables.TblDataClay().UnitSystem(), 2);
  // The exact factor: 0.3048 m per ft.
  const long double metresPerFoot = 0.3048L;
  EXPECT_NEAR(static_cast<double>(tables.D().Cell(layer_column::kBottomDepth, 0).AsFloat()), 100 * metresPerFoot, 1e-12);
  // Factors and angles have no dimension, so they stay exact and are compared with EXPECT_EQ.
  EXPECT_EQ(tables.D().Cell(layer_column::kSideFactor, 0).AsFloat(), 0.8L);
  // 125 lb/ft³ is 19.6359 kN/m³ (4.4482216152605 N per lbf).
  EXPECT_NEAR(static_cast<double>(tables.LayerProperties(0).Cell(sand_column::kUnitWeight, 1).AsFloat()), 19.6359,
              1e-4);
  EXPECT_EQ(tables.LayerProperties(0).Cell(sand_column::kFrictionAngle, 1).AsFloat(), 30);
  // An area column converts in² by 1550.0031 per m².
  EXPECT_NEAR(static_cast<double>(tables.Sectionaldata().Cell(1, 0).AsFloat()), 1.0, 1e-9);
  // Depth ft to m, Qc ksf to kPa (47.880 kPa per ksf).
  EXPECT_NEAR(static_cast<double>(tables.ConePoints()[1].depth), 20 * metresPerFoot, 1e-12);
  // The second point's qc of 2 becomes 2 × 47.88026 = 95.76052.
  EXPECT_NEAR(static_cast<double>(tables.ConePoints()[1].qc), 95.76052, 1e-4);

  // A call with the current system converts nothing: the depth stays 6.096 instead of being scaled
  // again to 20 × 0.3048 × 0.3048 = 1.858.
  tables.SetUnitSystem(2);  // already SI
  EXPECT_NEAR(static_cast<double>(tables.ConePoints()[1].depth), 20 * metresPerFoot, 1e-12);
  // Back in system 1, the bottom returns to 100 and the first qc to 1 within the tolerances, so
  // the two conversions undo each other.
  tables.SetUnitSystem(1);
  EXPECT_NEAR(static_cast<double>(tables.D().Cell(layer_column::kBottomDepth, 0).AsFloat()), 100, 1e-12);
  EXPECT_NEAR(static_cast<double>(tables.ConePoints()[0].qc), 1, 1e-15);
}

TEST(ProjectTables, OffshoreAndUserColumnsShowWithTheirSwitches) {
  ProjectTables tables;
  // Layer 1 becomes clay while layer 0 stays sand, so LayerProperties covers both kinds.
  tables.D().SetRowCount(2);
  tables.D().Cell(layer_column::kSoilType, 1).SetInteger(kSoilClay);
  // Indices of the columns whose Shown flag is set, in column order.
  const auto shown = [](const TGridTable& t) {
    std::vector<int> columns;
    for (int i = 0; i < t.ColumnCount(); ++i)
      if (t.Column(i).Shown()) columns.push_back(i);
    return columns;
  };
  // Kept so the test can show the offshore note is appended once and later removed exactly.
  const std::string clayComments = tables.TblDataClay().Comments();
  // At start, as a new project: offshore off, API load transfer.
  EXPECT_EQ(shown(tables.TblDataSand()), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(shown(tables.TblDataClay()), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(shown(tables.LayerProperties(1)), (std::vector<int>{0, 1, 2}));

  // With the first argument 1, every column of both kinds shows and the clay comments gain one
  // sentence. The clay layer's copy takes the template's comments.
  tables.VisibleOffshoreColumns(1, 5);
  EXPECT_EQ(shown(tables.TblDataSand()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(shown(tables.LayerProperties(1)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(tables.TblDataClay().Comments(),
            clayComments + "\rPI and YSR are required only for Offshore-Pile Design Methods.");
  EXPECT_EQ(tables.LayerProperties(1).Comments(), tables.TblDataClay().Comments());

  // With the first argument back at 0 but the second still 5, the sand layer shows 6 and 7 yet
  // hides 5, unlike at the start, so the two arguments switch different columns.
  tables.VisibleOffshoreColumns(0, 5);
  EXPECT_EQ(shown(tables.LayerProperties(0)), (std::vector<int>{0, 1, 2, 3, 4, 6, 7}));
  EXPECT_EQ(tables.TblDataClay().Comments(), clayComments);
}

// A number typed into a cell of a table's editor meets the input check: the
// range of its field, a layer's bottom below the one above and above the
// next one, a sand row's friction angle or blow count; each refusal names
// its cell, and the cell keeps its value.
TEST(ProjectTables, EditorEntriesMeetTheInputCheck) {
  ProjectTables tables;
  // Each top row has blow count 0, so its friction angle of 32 is what keeps the row valid; the
  // refused angle-0 case below relies on this.
  for (int layer = 0; layer < 3; ++layer)
    test::SetLayer(tables, layer,
                   {kSoilSand,
                    20.0L + 40 * layer,
                    0,
                    0,
                    1,
                    1,
                    {110, 32, 0, 0.8L, 20, 0, 0, 0},
                    {115, 34, 0, 0.8L, 20, 0, 0, 0}}); // bottoms 20, 60, 100 ft
  TGridTable& d = tables.D();
  TGridTable& sand = tables.LayerProperties(0);
  // Editors address shown columns. In layers, 1 is the bottom depth, 3 max side friction and 5 the
  // side factor; in properties, 0 is unit weight, 1 friction angle and 2 blow counts, as the
  // messages confirm.
  TTableEditor layers(d), properties(sand), depths(tables.TblTZDepth());
  // Shared middle of every depth message, between the layer name and the rule.
  constexpr const char* kDepth = ", Depth at Bottom of each Layer: ";
  struct Case {
    TTableEditor& editor;
    int column, row; // shown column and row of the editor
    const char* typed;
    // The refusal text that CommitCell must return for this entry.
    std::string message;
  };
  // 50 and 60 are refused alike because a bottom must be strictly greater than the one above. For
  // layer 1 the top is 0, and -5 gets the sign message rather than the top-depth one.
  const Case cases[] = {
      {layers, 1, 2, "50",
       std::string("Layer 3") + kDepth + "Entry must be greater than 60, the bottom of the layer above."},
      {layers, 1, 2, "60",
       std::string("Layer 3") + kDepth + "Entry must be greater than 60, the bottom of the layer above."},
      {layers, 1, 0, "0",
       std::string("Layer 1") + kDepth + "Entry must be greater than 0, the depth of the layer's top."},
      {layers, 1, 0, "-5", std::string("Layer 1") + kDepth + "Entry must be greater than or equal to 0."},
      // Layer 2 at 110 would put layer 3 (100) above it.
      {layers, 1, 1, "110",
       std::string("Layer 3") + kDepth + "Entry must be greater than 110, the bottom of the layer above."},
      {layers, 3, 1, "0-1", "Layer 2, Max. Side Friction: Entry must be greater than or equal to 0."},
      {layers, 5, 0, "11", "Layer 1, Reduction/Resistance Factors on Side Friction: Entry must be between 0 and 10."},
      {properties, 0, 0, "0", "Layer 1 top, Effective Unit Weight: Entry must be greater than 0 and at most 1000."},
      {properties, 1, 1, "3",
       "Layer 1 bottom, Friction Angle (Deg.): Entry must be 0 (taken from the blow count) or between 5 and 50."},
      {properties, 1, 0, "0",
       "Layer 1 top, Friction Angle (Deg.): a sand row needs a friction angle or a blow count above 0."},
      {properties, 2, 0, "101", "Layer 1 top, Blow Counts (optional): Entry must be between 0 and 100."},
      {depths, 0, 0, "-1", "Row 1, Depth below the ground surface: Entry must be between 0 and 250000."},
  };
  for (const Case& c : cases) {
    // The text before the commit, so the test can show that a refused entry leaves the cell as it
    // was.
    const std::string before = c.editor.CellText(c.column, c.row);
    EXPECT_EQ(c.editor.CommitCell(c.column, c.row, c.typed), c.message) << c.typed;
    EXPECT_EQ(c.editor.CellText(c.column, c.row), before) << c.typed;
  }
  // What passes: a bottom between its neighbours, a blow count that gives
  // the friction angle, and then an angle of 0.
  EXPECT_EQ(layers.CommitCell(1, 1, "99"), std::nullopt);
  EXPECT_EQ(properties.CommitCell(2, 0, "12"), std::nullopt);
  // The blow count of 12 must be committed first: with blow count 0, this same angle of 0 was
  // refused in the cases above.
  EXPECT_EQ(properties.CommitCell(1, 0, "0"), std::nullopt);
}

// A layer added below the last lies as far below it as that one below the
// layer above it; one inserted lies midway between its neighbours, the
// first midway between the ground and the old first.
TEST(ProjectTables, NewLayersGetABottomBelowTheOneAbove) {
  ProjectTables tables;
  TGridTable& d = tables.D();
  d.SetRowCount(2);
  d.Cell(layer_column::kBottomDepth, 0).SetFloat(20);
  d.Cell(layer_column::kBottomDepth, 1).SetFloat(45);
  // The editor adds and inserts rows, while bottoms reads d directly, so each call sees the
  // current rows.
  TTableEditor editor(d);
  const auto bottoms = [&d] {
    std::vector<double> values;
    for (int layer = 0; layer < d.RowCount(); ++layer)
      values.push_back(static_cast<double>(d.Cell(layer_column::kBottomDepth, layer).AsFloat()));
    return values;
  };
  editor.AddRow(); // 45 + (45 - 20)
  // All these bottoms are exact in binary, so EXPECT_EQ on doubles holds.
  EXPECT_EQ(bottoms(), (std::vector<double>{20, 45, 70}));
  editor.InsertRow(1); // (20 + 45) / 2
  EXPECT_EQ(bottoms(), (std::vector<double>{20, 32.5, 45, 70}));
  editor.InsertRow(0); // (0 + 20) / 2
  EXPECT_EQ(bottoms(), (std::vector<double>{10, 20, 32.5, 45, 70}));
  // Without a layer above, the first is 1 ft (or m) deep.
  d.SetRowCount(0);
  editor.AddRow();
  EXPECT_EQ(bottoms(), (std::vector<double>{1}));
}

} // namespace
} // namespace korva
