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

// An entry typed into a field of a filled dialog (after `before`) and committed.
template <class Model>
std::function<TCommitResult(TDialogContext)> Typed(TDataEdit& (*field)(Model&), const char* text,
                                                   void (*before)(Model&) = nullptr) {
  return [=](TDialogContext context) {
    Model dialog(context);
    dialog.Fill();
    if (before) before(dialog);
    field(dialog).SetText(text);
    return dialog.Commit();
  };
}

TEST_F(InputCheckAgreement, ADialogRefusesAnEntryInTheCheckWords) {
  using Circular = TfrmShaftpenetaModel;
  using Noncircular = TfrmNCsectionModel;
  using Layers = TDlgSoilLayersModel;
  struct Case {
    const char* example;
    std::function<TCommitResult(TDialogContext)> enter;
    // The same value saved into the project as it is.
    void (*save)(TProgramData&);
    InputField field;
    const char* checkMessage;
  };
  const auto od = [](Circular& d) -> TDataEdit& { return d.Fields[Circular::OD]; };
  const auto id = [](Circular& d) -> TDataEdit& { return d.Fields[Circular::ID]; };
  const auto perimeter = [](Noncircular& d) -> TDataEdit& { return d.Fields[Noncircular::Perimeter]; };
  const auto thirdBottom = [](Layers& d) -> TDataEdit& { return d.Layers[2].fields[Layers::Depth]; };
  const Case cases[] = {
      {"clay-pipe-english", Typed<Circular>(od, "-24"), [](TProgramData& p) { p.OutsideDiameter = -24; },
       InputField::OutsideDiameter, "record 5 (pile section), outside diameter -24: Entry must be greater than 0."},
      // OD 24 in.
      {"clay-pipe-english", Typed<Circular>(id, "30"), [](TProgramData& p) { p.InsideDiameter = 30; },
       InputField::InsideDiameter,
       "record 5 (pile section), inside diameter 30: Entry must be smaller than the outside diameter 24."},
      {"fhwa-hpile-english", Typed<Noncircular>(perimeter, "-48.6"), [](TProgramData& p) { p.Perimeter = -48.6L; },
       InputField::Perimeter, "record 5 (pile section), perimeter -48.6: Entry must be greater than 0."},
      // Layer bottoms 40 and 80 ft: a third layer at 70, the layer's top (soil
      // row 5) at 80 and its bottom (row 6) at 70.
      {"clay-pipe-english", Typed<Layers>(thirdBottom, "70", [](Layers& d) { d.Add(); }),
       [](TProgramData& p) {
         TGridTable& d = p.Tables().D();
         d.AddGroup();
         d.Cell(layer_column::kBottomDepth, 2).SetFloat(70);
       },
       InputField::Depth,
       "record 10 (soil row 6), depth 70: Entry must be greater than 80, the bottom of the layer above."},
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
