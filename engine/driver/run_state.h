// Everything one analysis works on. A run creates one RunState, fresh, and
// the routines of the run read and write it; nothing outlives the run.
#pragma once

#include <fstream>
#include <ostream>

#include "driver/cone_data.h"
#include "driver/names_file.h"
#include "driver/project_input.h"
#include "driver/run_clock.h"
#include "methods/profile.h"
#include "report/unit_labels.h"

namespace korva {

struct RunState {
  RunState(RunFiles f, Clock c, std::ostream& con) : files(std::move(f)), clock(std::move(c)), console(con) {}

  RunFiles files;
  Clock clock;
  std::ostream& console;

  std::ofstream report;
  std::ofstream plot;

  ProjectInput input;
  ConeData cone;
  UnitLabels labels;
  Profile profile;
};

} // namespace korva
