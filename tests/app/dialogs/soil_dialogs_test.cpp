/*
 * Exercises the soil-layer list model and the per-layer property model without any window, on the
 * DialogTest fixture's project, tables and context. Each test fills a model from the project
 * tables, edits its TDataEdit fields or calls its layer operations, and then commits, reading
 * accepted, changed and message from the TCommitResult. Typed values reach the tables only on
 * commit. Add, Insert, Delete and SetType change the tables at once, and uncommitted field text
 * moves along with the layers they shift. Refusals are checked by their exact messages and by the
 * project text staying as it was.
 */
#include <gtest/gtest.h>

#include "app/dialogs/soil_layers.h"
#include "app/dialogs/soil_properties.h"
#include "dialog_fixture.h"

namespace korva {
namespace {

using SoilLayers = DialogTest;
using Layer = TDlgSoilLayersModel;

// Reads any cell as long double, so integer and float cells compare alike with the expected
// numbers.
long double Cell(const TGridTable& table, int column, int row) { return table.Cell(column, row).AsFloat(); }

// Two layers: clay over sand, each with distinct property values.
void TwoLayers(ProjectTables& tables) {
  // Row 0 is set to clay with a bottom of 10 ft; row 1 gets a bottom of 30 and a side factor of
  // 0.8 but keeps the table's default soil type, which the tests below find to be sand.
  TGridTable& d = tables.D();
  d.SetRowCount(2);
  d.Cell(layer_column::kSoilType, 0).SetInteger(kSoilClay);
  d.Cell(layer_column::kBottomDepth, 0).SetFloat(10);
  d.Cell(layer_column::kBottomDepth, 1).SetFloat(30);
  d.Cell(layer_column::kSideFactor, 1).SetFloat(0.8L);
  for (int row = 0; row < 2; ++row) {
    // LayerProperties(n) is layer n's own table; rows 0 and 1 hold the top and the bottom of the
    // layer, and the values differ by row, such as 1000 and 1001, so a swapped or misplaced row
    // shows.
    TGridTable& clay = tables.LayerProperties(0);
    clay.Cell(clay_column::kUnitWeight, row).SetFloat(110 + row);
    clay.Cell(clay_column::kUndrainedShear, row).SetFloat(1000 + row);
    clay.Cell(clay_column::kUserSkinFriction, row).SetFloat(300 + row);
    clay.Cell(clay_column::kUserEndBearing, row).SetFloat(9000 + row);
    TGridTable& sand = tables.LayerProperties(1);
    sand.Cell(sand_column::kUnitWeight, row).SetFloat(120 + row);
    sand.Cell(sand_column::kFrictionAngle, row).SetFloat(30 + row);
  }
}

// Opening and committing the list, and then each layer's property dialog, with no edit must be
// accepted, report no change and leave the project text identical.
TEST_F(SoilLayers, FillAloneChangesNothing) {
  for (const char* example : {"clay-pipe-english", "fhwa-hpile-english", "offshore-pipe-si", "sand-pipe-si"}) {
    LoadExample(example);
    const std::string before = Text();
    TDlgSoilLayersModel dialog(context);
    dialog.Fill();
    // Fill selects the first layer.
    EXPECT_EQ(dialog.CurrentLayer(), 0);
    TCommitResult result = dialog.Commit();
    EXPECT_TRUE(result.accepted && !result.changed) << example;
    for (int layer = 0; layer < tables.LayerCount(); ++layer) {
      TDlgSoilsModel properties(context, layer);
      properties.Fill();
      result = properties.Commit();
      EXPECT_TRUE(result.accepted && !result.changed) << example << " layer " << layer + 1;
    }
    EXPECT_EQ(Text(), before) << example;
  }
}

TEST_F(SoilLayers, InsertAtTheFirstLayerMovesWholeLayersAndUncommittedEdits) {
  TwoLayers(tables);
  TDlgSoilLayersModel dialog(context);
  dialog.Fill();
  // Typed only: the table still holds 10 for this layer until Commit.
  Type(dialog.Layers[0].fields[Layer::Depth], "12.5"); // not yet committed
  EXPECT_TRUE(dialog.Insert());
  ASSERT_EQ(tables.LayerCount(), 3);
  ASSERT_EQ(dialog.Layers.size(), 3u);
  EXPECT_EQ(dialog.CurrentLayer(), 0);
  // The freed row: a fresh sand layer, its bottom midway between the ground
  // and the bottom typed for the layer now below it: (0 + 12.5) / 2.
  EXPECT_EQ(dialog.Layers[0].type, kSoilSand);
  EXPECT_EQ(dialog.Layers[0].fields[Layer::Depth].Text(), "6.25");
  // The new bottom is in the table at once, before the commit.
  EXPECT_EQ(Cell(tables.D(), layer_column::kBottomDepth, 0), 6.25L);
  EXPECT_EQ(dialog.Layers[0].fields[Layer::SideFactor].Text(), "1");
  // The fresh sand layer's table starts with zeros.
  EXPECT_EQ(Cell(tables.LayerProperties(0), sand_column::kUnitWeight, 0), 0);
  // The clay layer moved with its table and its edit.
  EXPECT_EQ(dialog.Layers[1].type, kSoilClay);
  EXPECT_EQ(dialog.Layers[1].fields[Layer::Depth].Text(), "12.5");
  // Layer index 1 now holds the clay table, whose row 1 is still 1001; the sand table moved to
  // index 2.
  EXPECT_EQ(Cell(tables.LayerProperties(1), clay_column::kUndrainedShear, 1), 1001);
  EXPECT_EQ(Cell(tables.LayerProperties(2), sand_column::kFrictionAngle, 0), 30);
  EXPECT_EQ(dialog.Layers[2].fields[Layer::SideFactor].Text(), "0.8");
  const TCommitResult result = dialog.Commit();
  EXPECT_TRUE(result.changed);
  // The commit stores the 12.5 typed before the insert in the clay layer's new row, and the sand
  // layer keeps 30.
  EXPECT_EQ(Cell(tables.D(), layer_column::kBottomDepth, 1), 12.5L);
  EXPECT_EQ(Cell(tables.D(), layer_column::kBottomDepth, 2), 30);
}

// A field of a layer's line.
std::function<TDataEdit&(TDlgSoilLayersModel&)> LayerField(int layer, int field) {
  // Captures layer and field by value, so each refusal case picks its field out of whatever dialog
  // it is given.
  return [layer, field](TDlgSoilLayersModel& d) -> TDataEdit& {
    return d.Layers[static_cast<std::size_t>(layer)].fields[static_cast<std::size_t>(field)];
  };
}

// Layer bottoms go down, as the run needs them (bottoms 10 and 30 ft): an
// entry not below the bottom above is refused, naming its layer and that
// bottom; one that leaves the next layer above it is refused naming that
// layer. Every field takes its column's range.
TEST_F(SoilLayers, RefusesWhatTheRunWouldRefuse) {
  TwoLayers(tables);
  TDlgSoilLayersModel dialog(context);
  // The shared middle of the depth messages, after the layer name.
  const std::string bottom = ", Depth at Bottom of each Layer: ";
  // Typing 35 for layer 1 would leave layer 2's bottom of 30 above it, so that refusal names layer
  // 2 and quotes 35; -3 breaks the column's range before any comparison with the top.
  ExpectRefused(dialog,
                {{LayerField(1, Layer::Depth), "5",
                  "Layer 2" + bottom + "Entry must be greater than 10, the bottom of the layer above."},
                 {LayerField(1, Layer::Depth), "10",
                  "Layer 2" + bottom + "Entry must be greater than 10, the bottom of the layer above."},
                 {LayerField(0, Layer::Depth), "0",
                  "Layer 1" + bottom + "Entry must be greater than 0, the depth of the layer's top."},
                 {LayerField(0, Layer::Depth), "-3", "Layer 1" + bottom + "Entry must be greater than or equal to 0"},
                 {LayerField(0, Layer::Depth), "35",
                  "Layer 2" + bottom + "Entry must be greater than 35, the bottom of the layer above."},
                 {LayerField(0, Layer::MaxSideFriction), "-1",
                  "Layer 1, Max. Side Friction: Entry must be greater than or equal to 0"},
                 {LayerField(1, Layer::SideFactor), "11",
                  "Layer 2, Reduction/Resistance Factors on Side Friction: Entry must be less than or equal to 10"}});
  // Layers reordered by Insert and Delete keep the names and rules of their place.
  dialog.Fill();
  // Inserting at 0 pushes the 10 ft layer to index 1 and the 30 ft layer to index 2, so that line
  // now reports as Layer 3 and is compared with 10.
  dialog.SetCurrentLayer(0);
  ASSERT_TRUE(dialog.Insert());
  Type(dialog.Layers[2].fields[Layer::Depth], "8");
  EXPECT_EQ(dialog.Layers[2].fields[Layer::Depth].Message(),
            "Layer 3" + bottom + "Entry must be greater than 10, the bottom of the layer above.");
}

// An inverted profile or a factor above its range the project came with is
// the run's to name: the dialog fills and closes over them, as they are.
TEST_F(SoilLayers, AProblemTheProjectCameWithDoesNotKeepTheDialog) {
  // Bottoms of 10 then 5, and a side factor of 11, above the range of 10 seen in the previous
  // test, all loaded without an edit.
  TwoLayers(tables);
  tables.D().Cell(layer_column::kBottomDepth, 1).SetFloat(5);
  tables.D().Cell(layer_column::kSideFactor, 0).SetFloat(11);
  TDlgSoilLayersModel dialog(context);
  dialog.Fill();
  const TCommitResult result = dialog.Commit();
  // The commit accepts without change and keeps the 11 as it was.
  EXPECT_TRUE(result.accepted && !result.changed) << result.message;
  EXPECT_EQ(Cell(tables.D(), layer_column::kSideFactor, 0), 11);
}

// A new layer's bottom lies below the one above it: added, as far below the
// last as that one lies below the layer above it, 30 + (30 - 10) = 50;
// inserted, midway between its neighbours, (10 + 30) / 2 = 20. The project
// takes it at once, as it takes the new layer.
TEST_F(SoilLayers, NewLayersGetABottomBelowTheOneAbove) {
  TwoLayers(tables);
  TDlgSoilLayersModel dialog(context);
  dialog.Fill();
  // Add appends after the last layer even while layer 0 is current.
  ASSERT_TRUE(dialog.Add());
  EXPECT_EQ(dialog.Layers[2].fields[Layer::Depth].Text(), "50");
  EXPECT_EQ(Cell(tables.D(), layer_column::kBottomDepth, 2), 50);
  dialog.SetCurrentLayer(1);
  // Insert puts the new layer at the current index 1, pushing the 30 ft layer down.
  ASSERT_TRUE(dialog.Insert());
  EXPECT_EQ(dialog.Layers[1].fields[Layer::Depth].Text(), "20");
  EXPECT_EQ(Cell(tables.D(), layer_column::kBottomDepth, 1), 20);
  EXPECT_TRUE(dialog.Commit().accepted);
}

// Switching clay to sand copies unit weight, user skin friction and user end bearing for both
// rows, while the friction angle starts at 0.
TEST_F(SoilLayers, ClayToSandKeepsSixValues) {
  TwoLayers(tables);
  TDlgSoilLayersModel dialog(context);
  dialog.Fill();
  EXPECT_TRUE(dialog.SetType(0, kSoilSand));
  const TGridTable& sand = tables.LayerProperties(0);
  // The soil type in the layer table changes at once.
  EXPECT_EQ(tables.D().Cell(layer_column::kSoilType, 0).AsInteger(), kSoilSand);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(Cell(sand, sand_column::kUnitWeight, row), 110 + row);
    EXPECT_EQ(Cell(sand, sand_column::kUserSkinFriction, row), 300 + row);
    EXPECT_EQ(Cell(sand, sand_column::kUserEndBearing, row), 9000 + row);
    EXPECT_EQ(Cell(sand, sand_column::kFrictionAngle, row), 0); // not the clay's shear strength
  }
  // SetType returns whether anything changed.
  EXPECT_FALSE(dialog.SetType(0, kSoilSand)); // the same type keeps the table
}

TEST_F(SoilLayers, DeleteTheCurrentLastLayerTwice) {
  TwoLayers(tables);
  // A third row, so the last layer can be deleted twice and still leave one.
  tables.D().AddGroup();
  TDlgSoilLayersModel dialog(context);
  dialog.Fill();
  dialog.SetCurrentLayer(2);
  // The question names the row one-based.
  EXPECT_EQ(dialog.DeleteQuestion(), "Do you want to delete soil layer in row 3");
  EXPECT_TRUE(dialog.Delete());
  // Deleting the current last layer makes the new last one current.
  EXPECT_EQ(dialog.CurrentLayer(), 1);
  EXPECT_TRUE(dialog.Delete());
  EXPECT_EQ(dialog.CurrentLayer(), 0);
  ASSERT_EQ(tables.LayerCount(), 1);
  // Row 0, the clay layer, is the one left, because both deletes took rows from the end.
  EXPECT_EQ(tables.D().Cell(layer_column::kSoilType, 0).AsInteger(), kSoilClay);
  EXPECT_TRUE(dialog.Delete()); // down to no layers
  // With no layers the current layer is -1, Insert and Delete are off and Delete returns false,
  // but Add still works and makes its new layer current.
  EXPECT_EQ(dialog.CurrentLayer(), -1);
  EXPECT_FALSE(dialog.InsertEnabled());
  EXPECT_FALSE(dialog.DeleteEnabled());
  EXPECT_FALSE(dialog.Delete());
  EXPECT_TRUE(dialog.Commit().accepted);
  EXPECT_EQ(tables.LayerCount(), 0);
  EXPECT_TRUE(dialog.Add());
  EXPECT_EQ(dialog.CurrentLayer(), 0);
}

TEST_F(SoilLayers, FortyLayers) {
  // Filled to kMaxLayers rows: neither Add nor Insert is enabled, both return false and the count
  // stays, while Delete stays available.
  tables.D().SetRowCount(kMaxLayers);
  TDlgSoilLayersModel dialog(context);
  dialog.Fill();
  EXPECT_FALSE(dialog.AddEnabled());
  EXPECT_FALSE(dialog.InsertEnabled()); // 41 layers would not save
  EXPECT_TRUE(dialog.DeleteEnabled());
  EXPECT_FALSE(dialog.Add());
  EXPECT_FALSE(dialog.Insert());
  EXPECT_EQ(tables.LayerCount(), kMaxLayers);
}

TEST_F(SoilLayers, HeadersWidthsAndFieldUnits) {
  EXPECT_EQ(SoilLayersHeader(0, 2, 1), " Depth at Bottom * ");
  EXPECT_EQ(SoilLayersHeader(1, 2, 1), " of each layer (ft) ");
  EXPECT_EQ(SoilLayersHeader(1, 2, 2), " of each layer (m) ");
  EXPECT_EQ(SoilLayersHeader(1, 3, 1), "       (lb/ft^2)    ");
  EXPECT_EQ(SoilLayersHeader(1, 4, 2), "       (kN/m^2)    ");
  EXPECT_EQ(SoilLayersHeader(1, 6, 2), "  Factors on End Bearing ");
  // Widths scale with the total: doubling 817 to 1634 doubles every column.
  EXPECT_EQ(SoilLayersColumnWidths(817), (std::array<int, 7>{131, 72, 94, 106, 106, 135, 135}));
  EXPECT_EQ(SoilLayersColumnWidths(1634), (std::array<int, 7>{262, 144, 188, 212, 212, 270, 270}));
  EXPECT_EQ(SoilLayersColumnWidths(400)[0], 64); // 131 · 400 / 817 = 64.1
  EXPECT_EQ(EditLayerCaption(3), "Edit Layer 3");
  // A unit switch refills the fields in the new units.
  TwoLayers(tables);
  // Switched to SI after the tables were filled; the 30 ft bottom of layer 2 shows as 30 × 0.3048
  // = 9.144 m, and committing that shown value reports no change.
  project.SetUnitSystem(2);
  TDlgSoilLayersModel dialog(context);
  dialog.Fill();
  EXPECT_NEAR(static_cast<double>(dialog.Layers[1].fields[Layer::Depth].Number()), 9.144, 1e-9);
  EXPECT_FALSE(dialog.Commit().changed);
}

using LayerDialog = DialogTest;

TEST_F(LayerDialog, SandRadiosDecideWhatIsStored) {
  // Layer index 1 is the sand layer of TwoLayers.
  TwoLayers(tables);
  TDlgSoilsModel dialog(context, 1);
  dialog.Fill();
  EXPECT_EQ(dialog.Caption(), "Data for Layer 2");
  EXPECT_TRUE(dialog.Sand());
  EXPECT_FALSE(dialog.BlowCounts());
  EXPECT_EQ(dialog.Lines[0].top.LabelText(), "1. Effective Unit Weight (lbs/ft^3)");
  EXPECT_EQ(dialog.Lines[5].top.LabelText(), "4a. Unit Skin Friction (lbs/ft^2)");
  dialog.SelectBlowCounts(true);
  EXPECT_FALSE(dialog.Lines[1].enabled);
  EXPECT_TRUE(dialog.Lines[2].enabled);
  Type(dialog.Lines[2].top, "12");
  Type(dialog.Lines[2].bottom, "20");
  // The commit stores the blow counts 12 and 20 in rows 0 and 1 and zeros the friction angles.
  EXPECT_TRUE(dialog.Commit().changed);
  const TGridTable& sand = tables.LayerProperties(1);
  EXPECT_EQ(sand.Cell(sand_column::kBlowCount, 0).AsInteger(), 12);
  EXPECT_EQ(sand.Cell(sand_column::kBlowCount, 1).AsInteger(), 20);
  EXPECT_EQ(Cell(sand, sand_column::kFrictionAngle, 0), 0);
  EXPECT_EQ(Cell(sand, sand_column::kFrictionAngle, 1), 0);
  // Reopened: the blow-count radio; a blow count of 101 is refused.
  dialog.Fill();
  EXPECT_TRUE(dialog.BlowCounts());
  const std::string before = Text();
  dialog.Lines[2].top.SetText("101");
  // 101 is over the range and 2.5 is not an integer; neither refused commit alters the project
  // text, checked after the second.
  TCommitResult refused = dialog.Commit();
  EXPECT_FALSE(refused.accepted);
  EXPECT_EQ(refused.message, "Enter Blow Counts from SPT, top of layer: Entry must be less than or equal to 100");
  dialog.Lines[2].top.SetText("2.5");
  refused = dialog.Commit();
  EXPECT_EQ(refused.message, "Enter Blow Counts from SPT, top of layer: Entry must be an integer.");
  EXPECT_EQ(Text(), before);
  // Back to the friction angle: the blow counts are stored as 0, so the
  // bottom row needs its angle too, as the run would.
  dialog.Fill();
  // Choosing friction angles again clears the blow counts on commit, so a bottom row with neither
  // an angle nor a blow count is refused until 34 is typed.
  dialog.SelectBlowCounts(false);
  Type(dialog.Lines[1].top, "32");
  refused = dialog.Commit();
  EXPECT_EQ(refused.message,
            "2. Friction Angle (Degrees), bottom of layer: a sand row needs a friction angle or a "
            "blow count above 0.");
  EXPECT_EQ(Text(), before);
  Type(dialog.Lines[1].bottom, "34");
  EXPECT_TRUE(dialog.Commit().changed);
  EXPECT_EQ(sand.Cell(sand_column::kBlowCount, 0).AsInteger(), 0);
  EXPECT_EQ(Cell(sand, sand_column::kFrictionAngle, 0), 32);
}

TEST_F(LayerDialog, SwitchTable) {
  // start adjusts the project, layer picks the layer index, and lines gives the expected flags for
  // each of the dialog's lines.
  struct Case {
    const char* what;
    void (*start)(TProgramData&);
    int layer;
    std::vector<std::pair<bool, bool>> lines; // visible, enabled per line
  };
  const Case cases[] = {
      {"sand, new project (API)", [](TProgramData&) {}, 1,
       {{true, true}, {true, true}, {true, false}, {true, true}, {true, true}, {true, false}, {true, false},
        {false, false}}},
      {"sand, user-specified and offshore NGI",
       [](TProgramData& p) {
         p.MethodFlags = {0, 0, 0, 0, 0, 1, 1, 0, 0, 0};
         p.OffshoreMethods = 1;
       },
       1,
       {{true, true}, {true, true}, {true, false}, {true, false}, {true, false}, {true, true}, {true, true},
        {true, true}}},
      {"clay, steel pipe, offshore ICP/MTD",
       [](TProgramData& p) {
         p.MethodFlags = {0, 0, 0, 0, 1, 0, 0, 1, 0, 0};
         p.OffshoreMethods = 1;
       },
       0,
       {{true, true}, {true, true}, {true, true}, {true, false}, {true, false}, {true, true}, {true, true},
        {true, true}}},
      {"clay, pile type 3, offshore switch off",
       [](TProgramData& p) {
         p.PileType = 3;
         p.MethodFlags = {0, 0, 0, 0, 1, 0, 0, 1, 0, 0};
       },
       0,
       {{true, true}, {true, true}, {true, false}, {true, false}, {true, false}, {false, true}, {false, true},
        {false, true}}},
      {"clay, H-pile", [](TProgramData& p) { p.PileType = 6; }, 0,
       {{true, true}, {true, true}, {true, false}, {true, false}, {true, false}, {false, false}, {false, false},
        {false, false}}},
  };
  for (const Case& c : cases) {
    // Each case builds its own tables and project rather than using the fixture's, so no setting
    // carries from one case to the next.
    ProjectTables caseTables;
    TProgramData caseProject(caseTables);
    TwoLayers(caseTables);
    c.start(caseProject);
    TDlgSoilsModel dialog({caseProject, caseTables}, c.layer);
    dialog.Fill();
    ASSERT_EQ(dialog.Lines.size(), c.lines.size()) << c.what;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(dialog.Lines[i].visible, c.lines[i].first) << c.what << " line " << i;
      EXPECT_EQ(dialog.Lines[i].enabled, c.lines[i].second) << c.what << " line " << i;
      // A line's top field is enabled only when its line is both visible and enabled, as the
      // type-3 case shows with hidden lines marked enabled.
      EXPECT_EQ(dialog.Lines[i].top.Enabled(), c.lines[i].first && c.lines[i].second) << c.what << " line " << i;
    }
  }
}

TEST_F(LayerDialog, ClayLabelsInSiUnits) {
  TwoLayers(tables);
  // Switched to SI before the dialog fills, so the labels carry SI units.
  project.SetUnitSystem(2);
  TDlgSoilsModel dialog(context, 0);
  dialog.Fill();
  EXPECT_FALSE(dialog.Sand());
  EXPECT_EQ(dialog.Lines[0].top.LabelText(), "1. Effective Unit Weight (kN/m^3)");
  EXPECT_EQ(dialog.Lines[2].top.LabelText(), "3. Remolded Shear Strength (kN/m^2)");
  EXPECT_EQ(dialog.Lines[7].top.LabelText(), "6b. Yield STress Ratio, YSR");
  // Unedited SI fields commit without a change.
  EXPECT_FALSE(dialog.Commit().changed);
}

} // namespace
} // namespace korva
