// The result graphs as windows of the shell: the plot reader, the Graphics
// commands, the cone data graphs and the export of the calculation report.
#pragma once

#include <QString>

namespace korva {

class TMainForm;

// Child names of the graph windows: a result graph's short name
// ("combined", "tz", ...) and the cone data graph's.
inline constexpr char kConeGraphChild[] = "cpt";
QString GraphChildName(int number);

void RegisterGraphWindows(TMainForm& form);

} // namespace korva
