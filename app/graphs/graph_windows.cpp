#include "app/graphs/graph_windows.h"

#include "app/shell/main_form.h"

namespace korva {

void RegisterGraphWindows(TMainForm& form) {
  (void)form;
}

} // namespace korva
