// The input dialogs as windows of the shell: each registered under the
// command name that opens it.
#pragma once

namespace korva {

class TMainForm;

void RegisterDialogWindows(TMainForm& form);

} // namespace korva
