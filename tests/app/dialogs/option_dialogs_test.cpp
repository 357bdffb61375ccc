/*
 * Tests four dialog models built on the shared fixture's project, tables and context. Fill copies
 * the project into the model's fields; the test then types entries or calls the click methods;
 * Commit checks every field, writes the values back and reports whether the entries were accepted,
 * whether the project changed, and any refusal message. Fill must come before any edit, and must
 * be called again after the project changes outside the dialog, as after a unit switch. Several
 * tests compare the project's saved text before and after, to show that an untouched or refused
 * commit writes nothing.
 */
#include <gtest/gtest.h>

#include "app/dialogs/computation_methods.h"
#include "app/dialogs/control_options.h"
#include "app/dialogs/project_title.h"
#include "app/dialogs/tz_print.h"
#include "dialog_fixture.h"

namespace korva {
namespace {

using ProjectTitle = DialogTest;

TEST_F(ProjectTitle, FillCommitAndTheEightyCharacterTitle) {
  project.JobNumber = "J-17";
  TdlgTitleModel dialog(context);
  dialog.Fill();
  // A new project's title reads New Pile; the job number comes over as it is.
  EXPECT_EQ(dialog.Title(), "New Pile");
  EXPECT_EQ(dialog.JobNumber, "J-17");
  // Commit reports changed only when a value it writes differs from the project's.
  EXPECT_FALSE(dialog.Commit().changed); // fill alone changes nothing
  // SetTitle refuses 81 characters and accepts exactly 80.
  EXPECT_FALSE(dialog.SetTitle(std::string(81, 'x')));
  EXPECT_TRUE(dialog.SetTitle(std::string(80, 'x')));
  // CR and LF each become a space, so the line break turns into the two spaces checked next.
  EXPECT_TRUE(dialog.SetTitle("Pier 7\r\nbent 2"));
  EXPECT_EQ(dialog.Title(), "Pier 7  bent 2");
  EXPECT_TRUE(dialog.Commit().changed);
  EXPECT_EQ(project.Title, "Pier 7  bent 2");
  // The designer alone marks the project modified too.
  dialog.Fill();
  // Designer is a plain member that Commit writes back, with no setter or check.
  dialog.Designer = "A. Engineer";
  EXPECT_TRUE(dialog.Commit().changed);
  EXPECT_EQ(project.Designer, "A. Engineer");
  // A longer loaded title is not cut; it may be shortened.
  project.Title = std::string(90, 'y');
  dialog.Fill();
  EXPECT_EQ(dialog.Title().size(), 90u);
  EXPECT_FALSE(dialog.Commit().changed);
  // After a 90-character title is loaded, an 89-character one is accepted although it is still
  // above 80.
  EXPECT_TRUE(dialog.SetTitle(std::string(89, 'y')));
}

using ControlOptions = DialogTest;

TEST_F(ControlOptions, FillEditCommitAndValidation) {
  std::string wordProcessor = "/usr/bin/gedit";
  // The dialog keeps the word-processor string it was given and writes the new path into it on
  // Commit, as the last check shows.
  TDlgOptionsModel dialog(context, wordProcessor);
  project.Increment = 0; // shown, and stored, as 1
  dialog.Fill();
  // A stored increment of 0 is shown as 1, so the first Commit stores 1 and reports a change.
  EXPECT_EQ(dialog.Increment.Text(), "1");
  EXPECT_EQ(dialog.Increment.LabelText(), "Length of each computation &increment  (ft)");
  EXPECT_EQ(dialog.WordProcessor, "/usr/bin/gedit");
  EXPECT_TRUE(dialog.Commit().changed);
  EXPECT_EQ(project.Increment, 1);

  project.SetUnitSystem(2);
  dialog.Fill(); // a unit switch refills
  // The label's unit follows the unit system only after a new Fill.
  EXPECT_EQ(dialog.Increment.LabelText(), "Length of each computation &increment  (m)");
  // Refilling under the new units and committing unchanged entries reports no change.
  EXPECT_FALSE(dialog.Commit().changed);

  // The increment must lie from 1E-6 to 500 and the print interval must be at least 1; an entry
  // that does not parse gets the evaluator's message without the field's name.
  ExpectRefused(dialog,
                {{&TDlgOptionsModel::Increment, "600",
                  "Length of each computation increment: Entry must be less than or equal to 500"},
                 {&TDlgOptionsModel::Increment, "0",
                  "Length of each computation increment: Entry must be greater than or equal to 1E-6"},
                 {&TDlgOptionsModel::PrintInterval, "0",
                  "Print only every computation increment(s): Entry must be greater than or equal to 1"},
                 {&TDlgOptionsModel::PrintInterval, "2/", "Entry could not be evaluated:\ninvalid expression"}});
  dialog.Fill();
  // Entries are expressions: 2*2.4 evaluates to 4.8, and the print interval is stored as the whole
  // number 5.
  dialog.PrintInterval.SetText("2*2.4");
  dialog.Increment.SetText("0.5");
  dialog.WordProcessor = "/usr/bin/kate";
  EXPECT_TRUE(dialog.Commit().changed);
  EXPECT_EQ(project.PrintIncrement, 5);
  EXPECT_EQ(project.Increment, 0.5L);
  EXPECT_EQ(wordProcessor, "/usr/bin/kate");
}

using TzPrint = DialogTest;

TEST_F(TzPrint, TheBoxEnablesEditDepthsAndSetsTheSwitch) {
  TDlgTZPrintModel dialog(context);
  dialog.Fill();
  // The edit-depths button follows the print-curves box, which is off for a new project.
  EXPECT_FALSE(dialog.EditDepthsEnabled());
  EXPECT_FALSE(dialog.Commit().changed);
  dialog.PrintCurves = true;
  EXPECT_TRUE(dialog.EditDepthsEnabled());
  EXPECT_TRUE(dialog.Commit().changed);
  // Checking the box stores 1 in ExtraTzCurves.
  EXPECT_EQ(project.ExtraTzCurves, 1);
}

using ComputationMethods = DialogTest;

TEST_F(ComputationMethods, FillAloneChangesNothing) {
  // For each example, a Fill and a Commit with no edits must be accepted, report no change and
  // leave the saved text exactly as it was.
  for (const char* example :
       {"clay-pipe-english", "fhwa-hpile-english", "offshore-pipe-si", "sand-pipe-si", "unified-offshore-si"}) {
    LoadExample(example);
    const std::string before = Text();
    TfrmWaterDepthModel dialog(context);
    dialog.Fill();
    const TCommitResult result = dialog.Commit();
    EXPECT_TRUE(result.accepted) << example;
    EXPECT_FALSE(result.changed) << example;
    EXPECT_EQ(Text(), before) << example;
  }
}

TEST_F(ComputationMethods, EditsAndTheirWriteBack) {
  // Each row: the project's start, the clicks, and what is stored.
  struct Case {
    const char* what;
    void (*start)(TProgramData&);
    void (*clicks)(TfrmWaterDepthModel&);
    void (*check)(const TProgramData&);
  };
  const Case cases[] = {
      {"lambda as load transfer checks its box; Clear Selections leaves it alone",
       [](TProgramData&) {},
       [](TfrmWaterDepthModel& d) {
         // Choosing a load-transfer method checks its capacity box; ClearSelections then leaves
         // that flag set, so it is the only one left.
         d.SelectLoadTransfer(kLambda);
         d.ClearSelections();
       },
       [](const TProgramData& p) {
         EXPECT_EQ(p.TzMethod, kLambda);
         EXPECT_EQ(p.MethodFlags, (TMethodFlags{0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
       }},
      {"Select All without the offshore switch takes the first five",
       [](TProgramData&) {},
       [](TfrmWaterDepthModel& d) { d.SelectAll(); },
       [](const TProgramData& p) { EXPECT_EQ(p.MethodFlags, (TMethodFlags{0, 1, 1, 1, 1, 1, 0, 0, 0, 0})); }},
      {"Select All with the box on takes all ten and sets the switch",
       [](TProgramData&) {},
       [](TfrmWaterDepthModel& d) {
         // SelectAll takes the offshore methods only when the offshore box is on, and then also
         // sets OffshoreMethods.
         d.SetOffshore(true);
         d.SelectAll();
       },
       [](const TProgramData& p) {
         EXPECT_EQ(p.MethodFlags, (TMethodFlags{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
         EXPECT_EQ(p.OffshoreMethods, 1);
       }},
      {"the Unified method as load transfer checks its box",
       [](TProgramData&) {},
       [](TfrmWaterDepthModel& d) {
         d.SetOffshore(true);
         d.SelectLoadTransfer(kUnified);
       },
       [](const TProgramData& p) {
         EXPECT_EQ(p.TzMethod, kUnified);
         EXPECT_EQ(p.MethodFlags, (TMethodFlags{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}));
       }},
      {"unchecking the box keeps the flags of 6 to 9",
       [](TProgramData& p) {
         // The start has flags 6 and 7 set with the box on; turning the box off clears
         // OffshoreMethods, and the stored flags come through the clear unchanged.
         p.OffshoreMethods = 1;
         p.MethodFlags = {0, 0, 0, 0, 1, 0, 1, 1, 0, 0};
       },
       [](TfrmWaterDepthModel& d) {
         d.SetOffshore(false);
         d.ClearSelections();
       },
       [](const TProgramData& p) {
         EXPECT_EQ(p.OffshoreMethods, 0);
         EXPECT_EQ(p.MethodFlags, (TMethodFlags{0, 0, 0, 0, 1, 0, 1, 1, 0, 0}));
       }},
      {"the box stays on under an offshore load-transfer method",
       [](TProgramData& p) {
         p.OffshoreMethods = 1;
         // With load-transfer method 7 selected, SetOffshore(false) has no effect and
         // OffshoreMethods stays 1.
         p.TzMethod = 7;
         p.MethodFlags = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
       },
       [](TfrmWaterDepthModel& d) { d.SetOffshore(false); },
       [](const TProgramData& p) { EXPECT_EQ(p.OffshoreMethods, 1); }},
      {"the load-transfer method's box cannot be unchecked",
       [](TProgramData&) {},
       [](TfrmWaterDepthModel& d) { d.SetCapacity(kApi, false); },
       [](const TProgramData& p) { EXPECT_EQ(p.MethodFlags[kApi], 1); }},
      {"tension back to compression stores a factor of 1",
       [](TProgramData& p) {
         p.LoadingType = 1;
         // Going back to compression replaces the stored factor of 0.7 with 1.
         p.TensionFactor = 0.7L;
       },
       [](TfrmWaterDepthModel& d) { d.Tension = false; },
       [](const TProgramData& p) {
         EXPECT_EQ(p.LoadingType, 0);
         EXPECT_EQ(p.TensionFactor, 1);
       }},
      {"tension with API takes the factor typed",
       [](TProgramData&) {},
       [](TfrmWaterDepthModel& d) {
         d.Tension = true;
         // The factor field takes an expression: 0.5+0.25 is stored as 0.75.
         Type(d.TensionFactor, "0.5+0.25");
       },
       [](const TProgramData& p) {
         EXPECT_EQ(p.LoadingType, 1);
         EXPECT_EQ(p.TensionFactor, 0.75L);
       }},
      {"leaving with another load-transfer method keeps the taper while FHWA is checked",
       [](TProgramData& p) {
         // Flag 1 is FHWA; moving load transfer to USACE keeps the 0.5-degree taper because FHWA
         // stays checked.
         p.MethodFlags = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0};
         p.TaperAngle = 0.5L;
       },
       [](TfrmWaterDepthModel& d) { d.SelectLoadTransfer(kUsace); },
       [](const TProgramData& p) { EXPECT_EQ(p.TaperAngle, 0.5L); }},
      {"unchecking FHWA zeroes the taper",
       [](TProgramData& p) {
         // Unchecking FHWA's capacity box sets TaperAngle to 0 on Commit.
         p.MethodFlags = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0};
         p.TaperAngle = 0.5L;
       },
       [](TfrmWaterDepthModel& d) { d.SetCapacity(kFhwa, false); },
       [](const TProgramData& p) { EXPECT_EQ(p.TaperAngle, 0); }},
      {"USACE with a user-specified critical depth, drained clay, reduced factors",
       [](TProgramData&) {},
       [](TfrmWaterDepthModel& d) {
         d.SetCapacity(kUsace, true);
         // Option 2 is the user-specified critical depth, so the typed 25 is stored; the clay and
         // factor boxes are stored as 1.
         d.CriticalDepthOption = 2;
         Type(d.CriticalDepth, "25");
         d.DrainedClay = true;
         d.ReducedFactors = true;
       },
       [](const TProgramData& p) {
         EXPECT_EQ(p.CriticalDepthOption, 2);
         EXPECT_EQ(p.CriticalDepth, 25);
         EXPECT_EQ(p.ClayDrained, 1);
         EXPECT_EQ(p.ReducedFactors, 1);
       }},
  };
  for (const Case& c : cases) {
    // Each case gets its own tables and project, so one case's clicks cannot carry into the next.
    ProjectTables caseTables;
    TProgramData caseProject(caseTables);
    c.start(caseProject);
    TfrmWaterDepthModel dialog({caseProject, caseTables});
    dialog.Fill();
    c.clicks(dialog);
    const TCommitResult result = dialog.Commit();
    EXPECT_TRUE(result.accepted) << c.what;
    // The acceptance check above labels itself by hand; the trace labels any failure inside the
    // case's check lambda.
    SCOPED_TRACE(c.what);
    c.check(caseProject);
  }
}

TEST_F(ComputationMethods, TheUserMethodShowsTheUserColumnsOfEveryLayer) {
  // Two layer rows are set before Fill, so the visibility checks can reach layer 1.
  tables.D().SetRowCount(2);
  TfrmWaterDepthModel dialog(context);
  dialog.Fill();
  dialog.SelectLoadTransfer(kUserSpecified);
  // Column visibility changes on Commit: the user method shows the user skin-friction and
  // end-bearing columns and hides Qc.
  ASSERT_TRUE(dialog.Commit().accepted);
  EXPECT_TRUE(tables.LayerProperties(1).Column(sand_column::kUserSkinFriction).Shown());
  EXPECT_TRUE(tables.TblDataClay().Column(clay_column::kUserEndBearing).Shown());
  EXPECT_FALSE(tables.TblDataClay().Column(clay_column::kQc).Shown());
  dialog.SetOffshore(true);
  // Moving to API with the box on hides the user column again and shows the clay yield stress
  // ratio.
  dialog.SelectLoadTransfer(kApi);
  ASSERT_TRUE(dialog.Commit().accepted);
  EXPECT_FALSE(tables.LayerProperties(1).Column(sand_column::kUserSkinFriction).Shown());
  EXPECT_TRUE(tables.TblDataClay().Column(clay_column::kYieldStressRatio).Shown());
}

TEST_F(ComputationMethods, SwitchTable) {
  struct Case {
    const char* what;
    void (*start)(TProgramData&);
    void (*clicks)(TfrmWaterDepthModel&);
    // Offshore radios and boxes enabled, box enabled, critical-depth radios,
    // field, clay condition, tension factor, LS marker of the method.
    bool offshoreMethods, offshoreBox, criticalRadios, criticalField, clayCondition, tensionFactor;
    // The code of the one method whose LS marker should be visible, which is also the
    // load-transfer method.
    int lsMarker;
  };
  // No case commits; each checks only which controls its start and clicks enable.
  const Case cases[] = {
      {"new project", [](TProgramData&) {}, [](TfrmWaterDepthModel&) {}, false, true, false, false, false, false, 4},
      {"box on", [](TProgramData&) {}, [](TfrmWaterDepthModel& d) { d.SetOffshore(true); }, true, true, false, false,
       false, false, 4},
      {"ICP/MTD checked", [](TProgramData&) {},
       [](TfrmWaterDepthModel& d) {
         d.SetOffshore(true);
         d.SetCapacity(kIcpMtd, true);
       },
       true, true, false, false, true, false, 4},
      {"ICP/MTD checked, box off", [](TProgramData& p) { p.MethodFlags[kIcpMtd] = 1; },
       [](TfrmWaterDepthModel&) {}, false, true, false, false, false, false, 4},
      {"ICP/MTD load transfer", [](TProgramData&) {},
       [](TfrmWaterDepthModel& d) {
         d.SetOffshore(true);
         // Under an offshore load-transfer method the offshore box itself is disabled.
         d.SelectLoadTransfer(kIcpMtd);
       },
       true, false, false, false, true, false, 7},
      {"user-specified load transfer", [](TProgramData&) {},
       [](TfrmWaterDepthModel& d) { d.SelectLoadTransfer(kUserSpecified); }, false, true, false, false, false, false,
       5},
      {"USACE, original critical depth", [](TProgramData&) {},
       [](TfrmWaterDepthModel& d) { d.SetCapacity(kUsace, true); }, false, true, true, false, false, false, 4},
      {"USACE with user depth", [](TProgramData&) {},
       [](TfrmWaterDepthModel& d) {
         d.SetCapacity(kUsace, true);
         d.CriticalDepthOption = 2;
       },
       false, true, true, true, false, false, 4},
      {"tension with API", [](TProgramData&) {}, [](TfrmWaterDepthModel& d) { d.Tension = true; }, false, true, false,
       false, false, true, 4},
      {"tension without API", [](TProgramData& p) { p.TzMethod = 1; p.MethodFlags = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}; },
       [](TfrmWaterDepthModel& d) { d.Tension = true; }, false, true, false, false, false, false, 1},
  };
  for (const Case& c : cases) {
    ProjectTables caseTables;
    TProgramData caseProject(caseTables);
    c.start(caseProject);
    TfrmWaterDepthModel dialog({caseProject, caseTables});
    dialog.Fill();
    c.clicks(dialog);
    // Every method code from 6 up to kMethodCount follows the offshore switch, as do the Unified
    // parameters.
    for (int code = 6; code <= kMethodCount; ++code)
      EXPECT_EQ(dialog.LoadTransferEnabled(code), c.offshoreMethods) << c.what;
    EXPECT_EQ(dialog.UnifiedParametersEnabled(), c.offshoreMethods) << c.what;
    EXPECT_EQ(dialog.OffshoreBoxEnabled(), c.offshoreBox) << c.what;
    EXPECT_EQ(dialog.CriticalDepthRadiosEnabled(), c.criticalRadios) << c.what;
    EXPECT_EQ(dialog.CriticalDepthFieldEnabled(), c.criticalField) << c.what;
    EXPECT_EQ(dialog.ClayConditionEnabled(), c.clayCondition) << c.what;
    EXPECT_EQ(dialog.TensionFactorEnabled(), c.tensionFactor) << c.what;
    // Exactly one LS marker shows, and that method's capacity box is disabled, since it cannot be
    // unchecked.
    for (int code = 1; code <= kMethodCount; ++code)
      EXPECT_EQ(dialog.LsMarkerVisible(code), code == c.lsMarker) << c.what;
    EXPECT_FALSE(dialog.CapacityEnabled(c.lsMarker)) << c.what;
  }
}

TEST_F(ComputationMethods, AnOffshoreExampleOpensWithItsMethods) {
  // Loading an offshore example turns the box on at Fill and enables method 9; the critical-depth
  // label shows only the unit.
  LoadExample("offshore-pipe-si");
  TfrmWaterDepthModel dialog(context);
  dialog.Fill();
  EXPECT_TRUE(dialog.Offshore());
  EXPECT_TRUE(dialog.LoadTransferEnabled(9));
  EXPECT_EQ(dialog.CriticalDepth.LabelText(), " (m)");
}

// The Unified method's two fields: the project's values, the ranges that
// korva check accepts, and the record that the save writes.
TEST_F(ComputationMethods, UnifiedParametersFillValidateAndCommit) {
  LoadExample("unified-offshore-si");
  TfrmWaterDepthModel dialog(context);
  dialog.Fill();
  EXPECT_EQ(dialog.LoadTransfer(), kUnified);
  EXPECT_TRUE(dialog.Capacity(kUnified));
  EXPECT_EQ(dialog.InterfaceAngle.LabelText(), "Interface friction angle (sand) (degrees)");
  EXPECT_EQ(dialog.InterfaceAngle.Text(), "29");
  EXPECT_EQ(dialog.ClayFactor.LabelText(), "Clay factor Fst");
  EXPECT_EQ(dialog.ClayFactor.Text(), "1");
  // The angle must lie from 15 to 40 and the factor from 0.2 to 1.5, bounds included.
  ExpectRefused(
      dialog, {{&TfrmWaterDepthModel::InterfaceAngle, "45",
                "Interface friction angle (sand): Entry must be less than or equal to 40"},
               {&TfrmWaterDepthModel::InterfaceAngle, "14.9",
                "Interface friction angle (sand): Entry must be greater than or equal to 15"},
               {&TfrmWaterDepthModel::ClayFactor, "0.1", "Clay factor Fst: Entry must be greater than or equal to 0.2"},
               {&TfrmWaterDepthModel::ClayFactor, "1.6", "Clay factor Fst: Entry must be less than or equal to 1.5"}});
  dialog.Fill();
  Type(dialog.InterfaceAngle, "31.5");
  Type(dialog.ClayFactor, "0.85");
  EXPECT_TRUE(dialog.Commit().changed);
  EXPECT_EQ(project.UnifiedInterfaceAngle, 31.5L);
  EXPECT_EQ(project.UnifiedClayFactor, 0.85L);
  // The saved text ends with the record holding the new 31.5 and 0.85.
  EXPECT_TRUE(Text().ends_with("\r\n1 31.5 0.85\r\n"));
  // With the box off the fields keep their values, disabled.
  dialog.SelectLoadTransfer(kApi);
  dialog.SetOffshore(false);
  EXPECT_FALSE(dialog.InterfaceAngle.Enabled());
  EXPECT_FALSE(dialog.ClayFactor.Enabled());
}

TEST_F(ComputationMethods, TensionFactorOutOfRangeKeepsTheDialog) {
  TfrmWaterDepthModel dialog(context);
  dialog.Fill();
  dialog.Tension = true;
  for (const auto& [input, message] :
       {std::pair<std::string, std::string>{
            "0", "Reduction factor for tension loading: Entry must be greater than or equal to 0.001"},
        {"11", "Reduction factor for tension loading: Entry must be less than or equal to 10"}}) {
    // Each out-of-range factor is refused with its bound in the message, and the saved text stays
    // as it was.
    const std::string before = Text();
    dialog.TensionFactor.SetText(input);
    const TCommitResult result = dialog.Commit();
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.message, message);
    EXPECT_EQ(Text(), before);
  }
}

} // namespace
} // namespace korva
