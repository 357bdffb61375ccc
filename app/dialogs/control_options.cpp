/*
 * Fills the Control Options model from the project and the program's word-processor setting, and
 * commits it back. Both numeric fields must pass their exit checks before anything is stored. The
 * two numbers go through a write-back that reports whether the project changed.
 */
#include "app/dialogs/control_options.h"

#include <cmath>

#include "app/project/entry_rules.h"
#include "app/project/program_data.h"

namespace korva {

void TDlgOptionsModel::Fill() {
  const TProgramData& project = context_.project;
  // A stored increment below the least the analysis takes shows as 1.
  const long double increment = project.Increment < inputField(InputField::Increment).min ? 1 : project.Increment;
  Increment =
      MakeField({"Length of each computation &increment ", "L2", InputField::Increment}, project.UnitSystem, increment);
  PrintInterval =
      MakeField({"&Print only every ", "", InputField::PrintIncrement}, project.UnitSystem, project.PrintIncrement);
  PrintInterval.SetName(EntryName(std::string(PrintInterval.Caption()) + " " + kPrintEveryText));
  WordProcessor = wordProcessor_;
}

TCommitResult TDlgOptionsModel::Commit() {
  TCommitResult result;
  if (!ValidateFields({&Increment, &PrintInterval}, result)) return result;
  wordProcessor_ = WordProcessor; // kept by the program, not the project
  TWriteBack store;
  // The print interval is stored as an int rounded to nearest, halves away from zero: 2.5 becomes
  // 3.
  store(context_.project.PrintIncrement, static_cast<int>(std::lround(static_cast<double>(PrintInterval.Number()))));
  store(context_.project.Increment, Increment.Number());
  result.changed = store.Changed();
  return result;
}

} // namespace korva
