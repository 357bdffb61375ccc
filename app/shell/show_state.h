// How the main window first shows. A desktop starts the program minimised or
// maximised with "--minimized" or "--maximized" on its command line (the
// process carries no show state of its own here).
#pragma once

#include <string>
#include <vector>

namespace korva {

enum class TShowState { Normal, Minimized, Maximized };

// Takes the show-state options out of arguments; the last one given counts.
TShowState TakeShowState(std::vector<std::string>& arguments);

} // namespace korva
