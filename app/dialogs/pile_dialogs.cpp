/*
 * Models of the circular and noncircular pile property dialogs, driven by two tables that pair
 * each field's spec with a TProgramData member. fill makes every field from its member in the
 * project's unit system, then gives each a rule that runs the input check with the other fields'
 * pending values. commit validates the fields one at a time in order and writes them all through a
 * TWriteBack, whose Changed reports whether anything differed. The circular model adds
 * steel-pipe-only enabling and the plug option.
 */
#include "app/dialogs/pile_dialogs.h"

#include "app/project/entry_rules.h"
#include "app/project/program_data.h"
#include "driver/input_check.h"

namespace korva {
namespace {

// Each dimension's field and its member, in the dialog's order.
template <std::size_t N>
using Members = std::array<std::pair<TFieldSpec, long double TProgramData::*>, N>;

using F = InputField;

// Row i must be the enum's field i (OD, ID, TL, ESL, EID, ZFL, PSL), because Fields[i] is always
// paired with row i.
const Members<TfrmShaftpenetaModel::kFieldCount> kCircularFields{{
    {{"&Outer Diameter, OD", "L1", F::OutsideDiameter, false, true}, &TProgramData::OutsideDiameter},
    {{"&Inner Diameter, ID", "L1", F::InsideDiameter}, &TProgramData::InsideDiameter},
    {{"&Total Length, TL", "L2", F::TotalLength}, &TProgramData::PileLength},
    {{"&Lower End Section Length, ESL", "L2", F::EndSectionLength}, &TProgramData::EndSectionLength},
    {{"Inner &Diameter of Lower-End Section, EID", "L1", F::EndSectionInsideDiameter},
     &TProgramData::EndSectionDiameter},
    {{"Zero-&Friction Length from Ground, ZFL", "L2", F::ZeroFrictionLength}, &TProgramData::ZeroFrictionLength},
    {{"&Pile Stickup Length, PSL", "L2", F::StickUp}, &TProgramData::StickUp},
}};

// Rows follow TfrmNCsectionModel's order: Perimeter, TipArea, TL, ZFL, PSL.
const Members<TfrmNCsectionModel::kFieldCount> kNoncircularFields{{
    {{"&Perimeter for Noncircular Section ", "L1", F::Perimeter, false, true}, &TProgramData::Perimeter},
    {{"Tip &Area for Noncircular Section ", "L²", F::TipArea, false, true}, &TProgramData::TipArea},
    {{"&Total Length, TL", "L2", F::TotalLength}, &TProgramData::PileLength},
    {{"Zero-&Friction from Length Ground, ZFL", "L2", F::ZeroFrictionLength}, &TProgramData::ZeroFrictionLength},
    {{"&Pile Stickup Length, PSL", "L2", F::StickUp}, &TProgramData::StickUp},
}};

// A dimension's problem as the input check has it, the other dimensions at
// what the dialog holds (`at`): its range, what the section's shape needs
// (the circular dialog's outside diameter, the noncircular one's perimeter
// and tip area above 0), and the rules that join them.
template <class At>
std::string PileProblem(F field, long double value, bool circular, bool english, const At& at) {
  // Outside diameter, perimeter and tip area are checked against the section's shape; every other
  // field is checked against the analysis range. A problem found here is returned before any rule
  // that joins fields.
  const bool section = field == F::OutsideDiameter || field == F::Perimeter || field == F::TipArea;
  std::optional<std::string> problem =
      section ? sectionProblem(field, value, circular) : analysisRangeProblem(field, value);
  if (problem) return *problem;
  switch (field) {
    case F::InsideDiameter:
    case F::EndSectionInsideDiameter: problem = insideDiameterProblem(value, at(F::OutsideDiameter)); break;
    case F::StickUp:
    case F::ZeroFrictionLength: problem = withinPileProblem(value, at(F::TotalLength)); break;
    // The tip area is checked against the perimeter only when the perimeter passes its own section
    // check, so a bad perimeter is reported on its own field and not on the tip area.
    case F::TipArea:
      if (!sectionProblem(F::Perimeter, at(F::Perimeter), false))
        problem = outlineAreaProblem(value, 0, at(F::Perimeter), english);
      break;
    default: break;
  }
  // An empty string means the value is accepted.
  return problem.value_or("");
}

// Fills every field from its member, then gives each the input check's
// rule on what the dialog holds.
template <std::size_t N>
void fill(std::array<TDataEdit, N>& fields, const Members<N>& members, const TProgramData& project, bool circular) {
  // Every field exists before any rule is set, so a rule can read the pending value of any other
  // field.
  for (std::size_t i = 0; i < N; ++i)
    fields[i] = MakeField(members[i].first, project.UnitSystem, project.*members[i].second);
  for (std::size_t i = 0; i < N; ++i) {
    // at finds another field by its InputField. The field under check uses the candidate value,
    // and the others use PendingNumber with their project member. A field absent from the table
    // reads 0.
    fields[i].SetRule([&fields, &members, &project, circular, i](long double value) {
      const auto at = [&](F field) {
        for (std::size_t j = 0; j < N; ++j)
          if (members[j].first.field == field)
            return j == i ? value : PendingNumber(fields[j], project.*members[j].second);
        return 0.0L;
      };
      return PileProblem(*members[i].first.field, value, circular, project.UnitSystem == 1, at);
    });
  }
}

template <std::size_t N>
TCommitResult commit(std::array<TDataEdit, N>& fields, const Members<N>& members, TProgramData& project,
                     TWriteBack& store) {
  TCommitResult result;
  // Fields are validated one by one in table order; the first refusal returns at once, with
  // nothing stored.
  for (TDataEdit& field : fields)
    if (!ValidateFields({&field}, result)) return result;
  // Stores run only after every field has passed, so an accepted commit writes every member.
  for (std::size_t i = 0; i < N; ++i) store(project.*members[i].second, fields[i].Number());
  return result;
}

} // namespace

void TfrmShaftpenetaModel::Fill() {
  const TProgramData& project = context_.project;
  steelPipe_ = project.PileType == 1;
  fill(Fields, kCircularFields, project, true);
  for (Field field : {ID, ESL, EID}) {
    Fields[field].SetEnabled(steelPipe_);
    // For a type other than steel pipe, ID, ESL and EID show 0, and Commit then stores 0 into
    // their members.
    if (!steelPipe_) Fields[field].SetNumber(0);
  }
  // A plug option outside 0 to 2 falls back to 0, the computed option.
  PlugOption = project.PlugOption >= 0 && project.PlugOption <= 2 ? project.PlugOption : 0;
}

TCommitResult TfrmShaftpenetaModel::Commit() {
  TWriteBack store;
  TCommitResult result = commit(Fields, kCircularFields, context_.project, store);
  if (!result.accepted) return result;
  // The plug option is stored after the dimensions are accepted, and before Changed is read, so a
  // change of option alone still counts.
  store(context_.project.PlugOption, PlugOption);
  result.changed = store.Changed();
  return result;
}

void TfrmNCsectionModel::Fill() { fill(Fields, kNoncircularFields, context_.project, false); }

TCommitResult TfrmNCsectionModel::Commit() {
  TWriteBack store;
  TCommitResult result = commit(Fields, kNoncircularFields, context_.project, store);
  result.changed = store.Changed();
  return result;
}

} // namespace korva
