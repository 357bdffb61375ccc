// Everything one analysis works on. A run creates one RunState, fresh, and
// the routines of the run read and write it; nothing outlives the run.
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "model/cone_data.h"
#include "model/method_arrays.h"
#include "model/profile.h"
#include "model/project_input.h"
#include "model/run_options.h"
#include "model/run_result.h"
#include "model/unit_labels.h"

namespace korva {

struct RunState {
  RunState(std::ostream& consoleOut, std::ostream& reportOut, std::ostream& plotOut)
      : console(consoleOut), report(reportOut), plot(plotOut) {}

  std::ostream& console; // progress, stop messages and our own warnings
  std::ostream& report;  // the text report
  std::ostream& plot;    // the plot data file
  // The input files as messages name them.
  std::string projectLabel = "the project data file";
  std::string coneLabel = "the cone data file";

  ProjectInput input;
  RunOptions options;
  ConeData cone;
  UnitLabels labels;
  Profile profile;

  MethodArrays work;  // the method being computed
  ChainState chain;
  std::array<CapacityRows, kMethodCodes + 1> capacity; // by method code 1..kMethodCodes

  RunResult result; // what the run found, as data
};

} // namespace korva
