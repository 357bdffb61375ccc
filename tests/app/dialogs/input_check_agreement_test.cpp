// The dialogs and the input check of every run and of `korva check` give one
// verdict on a value: an entry a dialog refuses is, saved into the project
// as it is, the check's problem with the same words.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/dialogs/pile_dialogs.h"
#include "app/dialogs/soil_layers.h"
#include "app/project/project_input_check.h"
#include "dialog_fixture.h"

namespace korva {
namespace {

using InputCheckAgreement = DialogTest;

// The words after the first ": ", which ends the field's name in a dialog's
// message and the record, field and value in the check's.
std::string Words(const std::string& message) {
  const std::size_t end = message.find(": ");
  return end == std::string::npos ? message : message.substr(end + 2);
}

TEST_F(InputCheckAgreement, ADialogRefusesAnEntryInTheCheckWords) {
  using Circular = TfrmShaftpenetaModel;
  using Noncircular = TfrmNCsectionModel;
  using Layers = TDlgSoilLayersModel;
  struct Case {
    const char* example;
    // Types the entry into a filled dialog and commits it.
    std::function<TCommitResult(TDialogContext)> enter;
    // The same value saved into the project as it is.
    std::function<void(TProgramData&)> save;
    InputField field;
    const char* checkMessage;
  };
  const auto typed = [](auto& dialog, TDataEdit& field, const char* text) {
    field.SetText(text);
    return dialog.Commit();
  };
  const Case cases[] = {
      {"clay-pipe-english",
       [&](TDialogContext c) {
         Circular d(c);
         d.Fill();
         return typed(d, d.Fields[Circular::OD], "-24");
       },
       [](TProgramData& p) { p.OutsideDiameter = -24; }, InputField::OutsideDiameter,
       "record 5 (pile section), outside diameter -24: Entry must be greater than 0."},
      // OD 24 in.
      {"clay-pipe-english",
       [&](TDialogContext c) {
         Circular d(c);
         d.Fill();
         return typed(d, d.Fields[Circular::ID], "30");
       },
       [](TProgramData& p) { p.InsideDiameter = 30; }, InputField::InsideDiameter,
       "record 5 (pile section), inside diameter 30: Entry must be smaller than the outside diameter 24."},
      {"fhwa-hpile-english",
       [&](TDialogContext c) {
         Noncircular d(c);
         d.Fill();
         return typed(d, d.Fields[Noncircular::Perimeter], "-48.6");
       },
       [](TProgramData& p) { p.Perimeter = -48.6L; }, InputField::Perimeter,
       "record 5 (pile section), perimeter -48.6: Entry must be greater than 0."},
      // Layer bottoms 40 and 80 ft: a third layer at 70, the layer's top (soil
      // row 5) at 80 and its bottom (row 6) at 70.
      {"clay-pipe-english",
       [&](TDialogContext c) {
         Layers d(c);
         d.Fill();
         d.Add();
         return typed(d, d.Layers[2].fields[Layers::Depth], "70");
       },
       [](TProgramData& p) {
         TGridTable& d = p.Tables().D();
         d.AddGroup();
         d.Cell(layer_column::kBottomDepth, 2).SetFloat(70);
       },
       InputField::Depth, "record 10 (soil row 6), depth 70: Entry must be greater than 80, the bottom of the layer above."},
  };
  for (const Case& c : cases) {
    LoadExample(c.example);
    const TCommitResult refused = c.enter(context);
    ASSERT_FALSE(refused.accepted) << c.checkMessage;
    LoadExample(c.example);
    c.save(project);
    const TInputCheck check = CheckForRun(SavedTexts(project));
    ASSERT_TRUE(check.readError.empty()) << check.readError;
    const auto problem = std::find_if(check.problems.begin(), check.problems.end(),
                                      [&c](const InputProblem& p) { return p.field == c.field; });
    ASSERT_NE(problem, check.problems.end()) << c.checkMessage;
    EXPECT_EQ(problem->message, c.checkMessage);
    EXPECT_EQ(Words(refused.message), Words(problem->message)) << refused.message;
  }
}

} // namespace
} // namespace korva
