#include <gtest/gtest.h>

#include "app/dialogs/pile_dialogs.h"
#include "app/dialogs/pile_material.h"
#include "dialog_fixture.h"

namespace korva {
namespace {

using PileMaterial = DialogTest;

TEST_F(PileMaterial, FillAloneChangesNothing) {
  for (const char* example : {"clay-pipe-english", "fhwa-hpile-english", "offshore-pipe-si", "sand-pipe-si"}) {
    LoadExample(example);
    const std::string before = Text();
    TfrmMaterialModel dialog(context);
    dialog.Fill();
    const TCommitResult result = dialog.Commit();
    EXPECT_TRUE(result.accepted) << example;
    EXPECT_FALSE(result.changed) << example;
    EXPECT_EQ(Text(), before) << example;
  }
}

TEST_F(PileMaterial, EditsAndTheirWriteBack) {
  struct Case {
    const char* what;
    void (*start)(TProgramData&);
    void (*clicks)(TfrmMaterialModel&);
    void (*check)(const TProgramData&);
  };
  const Case cases[] = {
      {"H-pile is noncircular", [](TProgramData&) {}, [](TfrmMaterialModel& d) { d.SelectType(kHPile); },
       [](const TProgramData& p) {
         EXPECT_EQ(p.PileType, kHPile);
         EXPECT_FALSE(p.Circular);
       }},
      {"square precast concrete", [](TProgramData&) {},
       [](TfrmMaterialModel& d) {
         d.SelectType(kPrecastConcrete);
         d.SelectShape(false);
       },
       [](const TProgramData& p) { EXPECT_FALSE(p.Circular); }},
      {"the shape radios need precast concrete", [](TProgramData&) {},
       [](TfrmMaterialModel& d) { d.SelectShape(false); }, [](const TProgramData& p) { EXPECT_TRUE(p.Circular); }},
      {"timber with FHWA takes its taper", [](TProgramData& p) { p.MethodFlags[1] = 1; },
       [](TfrmMaterialModel& d) {
         d.SelectType(2);
         Type(d.Taper, "0.5");
       },
       [](const TProgramData& p) { EXPECT_EQ(p.TaperAngle, 0.5L); }},
      {"without FHWA the taper is 0", [](TProgramData& p) { p.TaperAngle = 0.5L; p.PileType = 2; },
       [](TfrmMaterialModel&) {}, [](const TProgramData& p) { EXPECT_EQ(p.TaperAngle, 0); }},
      {"the modulus and a constant area",
       [](TProgramData&) {},
       [](TfrmMaterialModel& d) {
         Type(d.Modulus, "29E6");
         d.SelectAreaOption(1);
         Type(d.ConstantArea, "21.8");
       },
       [](const TProgramData& p) {
         EXPECT_EQ(p.ElasticModulus, 29E6L);
         EXPECT_EQ(p.AreaOption, 1);
         EXPECT_EQ(p.SectionArea, 21.8L);
       }},
      {"the area table", [](TProgramData& p) { p.AreaOption = 1; p.SectionArea = 5; },
       [](TfrmMaterialModel& d) { d.SelectAreaOption(2); },
       [](const TProgramData& p) {
         EXPECT_EQ(p.AreaOption, 2);
         EXPECT_EQ(p.SectionArea, 0); // the disabled field shows 0
       }},
  };
  for (const Case& c : cases) {
    ProjectTables caseTables;
    TProgramData caseProject(caseTables);
    c.start(caseProject);
    TfrmMaterialModel dialog({caseProject, caseTables});
    dialog.Fill();
    c.clicks(dialog);
    EXPECT_TRUE(dialog.Commit().accepted) << c.what;
    SCOPED_TRACE(c.what);
    c.check(caseProject);
  }
}

// A timber pile of clay-pipe-english (OD 24 in, TL 60 ft = 720 in) with the
// FHWA method: a taper must leave the tip a diameter, 24 - 2 x 720 tan(t) > 0,
// so t < atan(12 / 720) = 0.954841 degrees; a constant area must lie within
// the circle of the OD, pi / 4 x 24^2 = 452.389 in2.
TEST_F(PileMaterial, RefusesWhatTheRunWouldRefuse) {
  LoadExample("clay-pipe-english");
  project.PileType = 2;
  project.MethodFlags[1] = 1;
  project.AreaOption = 1;
  TfrmMaterialModel dialog(context);
  using M = TfrmMaterialModel;
  ExpectRefused(dialog, {{&M::Taper, "1",
                          "Angle of taper for a tapered pile: Taper angle is large since it generates a negative "
                          "diameter at tip of pile. Taper angle should be smaller than 0.955 degrees. Please check "
                          "input data"},
                         {&M::ConstantArea, "453",
                          "Constant cross-section area: Entry must be at most 452.389, the area within the pile's "
                          "outline."}});
  dialog.Fill();
  Type(dialog.Taper, "0.95");
  Type(dialog.ConstantArea, "452");
  EXPECT_TRUE(dialog.Commit().accepted);
  EXPECT_EQ(project.TaperAngle, 0.95L);
  EXPECT_EQ(project.SectionArea, 452);
}

TEST_F(PileMaterial, SwitchTableAndComputedArea) {
  project.OutsideDiameter = 24;
  project.InsideDiameter = 23;
  project.TipArea = 144;
  project.ElasticModulus = 29E6L;
  struct Case {
    int type;
    bool fhwa;
    bool taper, shape;
    long double area;
  };
  const Case cases[] = {
      {1, true, false, false, (24.0L * 24 - 23 * 23) * 3.1416L / 4},
      {2, false, false, false, 24.0L * 24 * 3.1416L / 4},
      {2, true, true, false, 24.0L * 24 * 3.1416L / 4},
      {3, true, false, true, 24.0L * 24 * 3.1416L / 4},
      {6, true, false, false, 144},
      {7, true, true, false, 24.0L * 24 * 3.1416L / 4},
  };
  for (const Case& c : cases) {
    project.MethodFlags[1] = c.fhwa ? 1 : 0;
    TfrmMaterialModel dialog(context);
    dialog.Fill();
    dialog.SelectType(c.type);
    EXPECT_EQ(dialog.TaperEnabled(), c.taper) << c.type;
    EXPECT_EQ(dialog.Taper.Enabled(), c.taper) << c.type;
    EXPECT_EQ(dialog.ShapeEnabled(), c.shape) << c.type;
    EXPECT_NEAR(static_cast<double>(dialog.ComputedArea.Number()), static_cast<double>(c.area), 1e-9) << c.type;
  }
  TfrmMaterialModel dialog(context);
  dialog.Fill();
  EXPECT_EQ(dialog.Modulus.Text(), "29000000"); // the project's, not the form's design value
  EXPECT_EQ(dialog.Modulus.LabelText(), "Modulus of &Elasticity, E (lbs/in²)");
  EXPECT_EQ(dialog.Taper.LabelText(), "&Angle of taper for a tapered pile  (degrees)");
  EXPECT_EQ(dialog.ConstantArea.LabelText(), " (in²)");
  EXPECT_FALSE(dialog.ConstantArea.Enabled());
  EXPECT_FALSE(dialog.DataButtonEnabled());
  dialog.SelectType(kPrecastConcrete);
  dialog.SelectShape(false);
  EXPECT_EQ(dialog.ComputedArea.Number(), 144); // follows the selected type radio
  // SI: mm diameters give m2; a tip area is m2 already.
  project.SetUnitSystem(2);
  dialog.Fill();
  EXPECT_NEAR(static_cast<double>(dialog.ComputedArea.Number()), (609.6 * 609.6 - 584.2 * 584.2) * 3.1416 / 4 / 1e6,
              1e-9);
  dialog.SelectType(kHPile);
  EXPECT_NEAR(static_cast<double>(dialog.ComputedArea.Number()), 144 * 0.0254 * 0.0254, 1e-12);
}

// The pile properties dialogs, whose fields are an array.
class PileProperties : public DialogTest {
 protected:
  struct FieldEntry {
    int field;
    std::string input, message;
  };
  // Each entry typed into its field of a freshly filled dialog of Model on
  // the example is refused with its message, and the project stays as it was.
  template <class Model>
  void ExpectFieldsRefused(const std::string& example, const std::vector<FieldEntry>& entries) {
    LoadExample(example);
    Model dialog(context);
    std::vector<Refusal<Model>> refusals;
    for (const FieldEntry& entry : entries)
      refusals.push_back(
          {[field = static_cast<std::size_t>(entry.field)](Model& d) -> TDataEdit& { return d.Fields[field]; },
           entry.input, entry.message});
    ExpectRefused(dialog, refusals);
  }
};

using CircularPile = PileProperties;

TEST_F(CircularPile, FillEditCommit) {
  LoadExample("clay-pipe-english");
  const std::string before = Text();
  TfrmShaftpenetaModel dialog(context);
  dialog.Fill();
  EXPECT_FALSE(dialog.Commit().changed);
  EXPECT_EQ(Text(), before);
  EXPECT_EQ(dialog.Fields[TfrmShaftpenetaModel::OD].LabelText(), "&Outer Diameter, OD (in)");
  EXPECT_EQ(dialog.Fields[TfrmShaftpenetaModel::TL].LabelText(), "&Total Length, TL (ft)");
  EXPECT_TRUE(dialog.SteelPipeOnly());
  Type(dialog.Fields[TfrmShaftpenetaModel::OD], "30");
  Type(dialog.Fields[TfrmShaftpenetaModel::PSL], "2.5");
  dialog.PlugOption = 2;
  EXPECT_TRUE(dialog.Commit().changed);
  EXPECT_EQ(project.OutsideDiameter, 30);
  EXPECT_EQ(project.StickUp, 2.5L);
  EXPECT_EQ(project.PlugOption, 2);

  // Another type: ID, ESL and EID are disabled, show 0 and store 0.
  project.PileType = 2;
  project.InsideDiameter = 20;
  project.EndSectionLength = 3;
  dialog.Fill();
  EXPECT_FALSE(dialog.SteelPipeOnly());
  EXPECT_FALSE(dialog.Fields[TfrmShaftpenetaModel::ID].Enabled());
  EXPECT_EQ(dialog.Fields[TfrmShaftpenetaModel::EID].Text(), "0");
  EXPECT_TRUE(dialog.Commit().changed);
  EXPECT_EQ(project.InsideDiameter, 0);
  EXPECT_EQ(project.EndSectionLength, 0);

  project.SetUnitSystem(2);
  dialog.Fill();
  EXPECT_EQ(dialog.Fields[TfrmShaftpenetaModel::OD].LabelText(), "&Outer Diameter, OD (mm)");
  EXPECT_NEAR(static_cast<double>(dialog.Fields[TfrmShaftpenetaModel::OD].Number()), 762, 1e-6);
  Type(dialog.Fields[TfrmShaftpenetaModel::TL], "abc");
  const TCommitResult refused = dialog.Commit();
  EXPECT_FALSE(refused.accepted);
  EXPECT_EQ(refused.message, "Entry could not be evaluated:\ninvalid character(s) in expression");
}

// What the run would refuse is refused as it is entered, in the input
// check's words with the field's name; the project stays as it was.
// clay-pipe-english: OD 24 in, ID 22.5 in, TL 60 ft.
TEST_F(CircularPile, RefusesWhatTheRunWouldRefuse) {
  using M = TfrmShaftpenetaModel;
  ExpectFieldsRefused<M>(
      "clay-pipe-english",
      {{M::OD, "-24", "Outer Diameter, OD: Entry must be greater than 0."},
       {M::OD, "0", "Outer Diameter, OD: Entry must be greater than 0."},
       {M::ID, "24", "Inner Diameter, ID: Entry must be smaller than the outside diameter 24."},
       {M::ID, "-1", "Inner Diameter, ID: Entry must be greater than or equal to 0"},
       // The inner diameter left as it was, the outer one made smaller.
       {M::OD, "20", "Inner Diameter, ID: Entry must be smaller than the outside diameter 20."},
       {M::EID, "30", "Inner Diameter of Lower-End Section, EID: Entry must be smaller than the outside diameter 24."},
       {M::TL, "0", "Total Length, TL: Entry must be greater than 0."},
       {M::PSL, "60", "Pile Stickup Length, PSL: Entry must be smaller than the total pile length 60."},
       {M::ZFL, "61", "Zero-Friction Length from Ground, ZFL: Entry must be smaller than the total pile length 60."}});
  // The refused entry keeps its text and the dialog its other entries.
  TfrmShaftpenetaModel dialog(context);
  dialog.Fill();
  Type(dialog.Fields[M::PSL], "2");
  Type(dialog.Fields[M::ID], "30");
  EXPECT_EQ(dialog.Fields[M::ID].Text(), "30");
  EXPECT_EQ(dialog.Fields[M::PSL].Text(), "2");
  Type(dialog.Fields[M::ID], "23");
  EXPECT_TRUE(dialog.Commit().accepted);
  EXPECT_EQ(project.InsideDiameter, 23);
  EXPECT_EQ(project.StickUp, 2);
}

// A problem the project came with (a new project's zeros) is the run's to
// name: the dialog fills and closes over it, and takes entries that do not
// bring one of their own.
TEST_F(CircularPile, AProblemTheProjectCameWithDoesNotKeepTheDialog) {
  using M = TfrmShaftpenetaModel;
  TfrmShaftpenetaModel dialog(context);
  dialog.Fill();
  EXPECT_TRUE(dialog.Commit().accepted);
  Type(dialog.Fields[M::OD], "24");
  EXPECT_TRUE(dialog.Commit().accepted); // the total length still 0
  EXPECT_EQ(project.OutsideDiameter, 24);
  dialog.Fill();
  Type(dialog.Fields[M::TL], "0-0");
  EXPECT_EQ(dialog.Fields[M::TL].Message(), "Total Length, TL: Entry must be greater than 0.");
  // A stored inside diameter below its range stays as it is until edited.
  LoadExample("clay-pipe-english");
  project.InsideDiameter = -1;
  dialog.Fill();
  const TCommitResult untouched = dialog.Commit();
  EXPECT_TRUE(untouched.accepted) << untouched.message;
  EXPECT_FALSE(untouched.changed);
  EXPECT_EQ(dialog.Fields[M::ID].Text(), "-1");
  Type(dialog.Fields[M::ID], "-2");
  EXPECT_EQ(dialog.Fields[M::ID].Message(), "Inner Diameter, ID: Entry must be greater than or equal to 0");
}

using NoncircularPile = PileProperties;

// fhwa-hpile-english: perimeter 48.6 in, tip area 147.6 in2, TL 75 ft. A
// perimeter of 48.6 in encloses at most 48.6^2 / (4 pi) = 187.959 in2.
TEST_F(NoncircularPile, RefusesWhatTheRunWouldRefuse) {
  using M = TfrmNCsectionModel;
  ExpectFieldsRefused<M>(
      "fhwa-hpile-english",
      {{M::Perimeter, "-48.6", "Perimeter for Noncircular Section: Entry must be greater than 0."},
       {M::Perimeter, "0", "Perimeter for Noncircular Section: Entry must be greater than 0."},
       {M::TipArea, "-5", "Tip Area for Noncircular Section: Entry must be greater than 0."},
       {M::TipArea, "0", "Tip Area for Noncircular Section: Entry must be greater than 0."},
       {M::TipArea, "200",
        "Tip Area for Noncircular Section: Entry must be at most 187.959, the area within the pile's outline."},
       // The tip area left as it was, the perimeter made smaller: 40^2 / (4 pi) = 127.324 in2.
       {M::Perimeter, "40",
        "Tip Area for Noncircular Section: Entry must be at most 127.324, the area within the pile's outline."},
       {M::TL, "-75", "Total Length, TL: Entry must be greater than 0."},
       {M::ZFL, "-1", "Zero-Friction from Length Ground, ZFL: Entry must be greater than or equal to 0"},
       {M::PSL, "80", "Pile Stickup Length, PSL: Entry must be smaller than the total pile length 75."}});
}

TEST_F(NoncircularPile, FillEditCommit) {
  LoadExample("fhwa-hpile-english");
  const std::string before = Text();
  TfrmNCsectionModel dialog(context);
  dialog.Fill();
  EXPECT_FALSE(dialog.Commit().changed);
  EXPECT_EQ(Text(), before);
  const char* labels[] = {"&Perimeter for Noncircular Section  (in)", "Tip &Area for Noncircular Section  (in²)",
                          "&Total Length, TL (ft)", "Zero-&Friction from Length Ground, ZFL (ft)",
                          "&Pile Stickup Length, PSL (ft)"};
  for (int i = 0; i < TfrmNCsectionModel::kFieldCount; ++i) EXPECT_EQ(dialog.Fields[i].LabelText(), labels[i]);
  Type(dialog.Fields[TfrmNCsectionModel::Perimeter], "48");
  Type(dialog.Fields[TfrmNCsectionModel::TipArea], "12*12");
  EXPECT_TRUE(dialog.Commit().changed);
  EXPECT_EQ(project.Perimeter, 48);
  EXPECT_EQ(project.TipArea, 144);
}

} // namespace
} // namespace korva
