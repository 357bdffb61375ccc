// The windows the program adds to the shell: the input dialogs and the
// result graphs, each registered through the shell's hooks.
#pragma once

namespace korva {

class TMainForm;

// Registers every dialog and graph window and their commands; called before Start.
void InstallWindows(TMainForm& form);

} // namespace korva
