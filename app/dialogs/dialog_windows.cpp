#include "app/dialogs/dialog_windows.h"

#include "app/shell/main_form.h"

namespace korva {

void RegisterDialogWindows(TMainForm& form) {
  (void)form;
}

} // namespace korva
