// The parts of the input echo that have files of their own, and what they
// share.
#pragma once

#include <ostream>
#include <string_view>

#include "model/project_input.h"
#include "model/unit_labels.h"
#include "report/report_lines.h"

namespace korva::echo {

// 10X, a caption ending in "=", the value (F10.2), one blank and a unit
// label at its full three characters.
inline fmt::Line valueLine(std::string_view caption, real value, std::string_view unitLabel) {
  return report::indented(10, caption).f(value, 10, 2).x(1).a(unitLabel, 3);
}

// Pile type, axial stiffness data, pile dimensions and plug condition.
void writePileEcho(std::ostream& out, const ProjectInput& in, const UnitLabels& labels);

// The soil tables: properties, limits and user unit values, resistance
// factors and, for offshore projects, PI, YSR and qc.
void writeSoilEcho(std::ostream& out, const ProjectInput& in, const UnitLabels& labels);

} // namespace korva::echo
