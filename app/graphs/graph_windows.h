// The result graphs as windows of the shell: the plot reader, the Graphics
// commands and the cone data graphs.
#pragma once

namespace korva {

class TMainForm;

void RegisterGraphWindows(TMainForm& form);

} // namespace korva
