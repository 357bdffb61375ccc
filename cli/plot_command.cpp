// korva plot: the result graphs are drawn with Qt, which `korva` does not
// load; the helper korva-plot beside the program draws them. Its arguments
// go to it as a list (no shell) and its exit status comes back unchanged.
#include "commands.h"
#include "helper_program.h"

namespace korva::cli {

int plotCommand(const Args& args) { return runHelper("korva-plot", args); }

} // namespace korva::cli
