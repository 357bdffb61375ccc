/*
 * Registers the dialog windows, then the graph windows, on the main form.
 */
#include "app/program/window_set.h"

#include "app/dialogs/dialog_windows.h"
#include "app/graphs/graph_windows.h"

namespace korva {

void InstallWindows(TMainForm& form) {
  RegisterDialogWindows(form);
  RegisterGraphWindows(form);
}

} // namespace korva
