/*
 * Maps ExtraTzCurves to the checkbox, where only 1 reads as checked; Commit writes back 1 or 0 and
 * reports whether it changed.
 */
#include "app/dialogs/tz_print.h"

#include "app/project/program_data.h"

namespace korva {

void TDlgTZPrintModel::Fill() { PrintCurves = context_.project.ExtraTzCurves == 1; }

TCommitResult TDlgTZPrintModel::Commit() {
  TWriteBack store;
  store(context_.project.ExtraTzCurves, PrintCurves ? 1 : 0);
  return {true, store.Changed(), {}};
}

} // namespace korva
