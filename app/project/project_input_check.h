// The window program's project held against the engine's input check, as
// the analysis will read it: the project data file and the cone data file as
// the save writes them, read back by the engine's own readers. Run asks
// whether the project runs; the save asks whether the files can hold every
// value (finite, within its field's range); a dialog can read the problems
// by their field keys.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "driver/input_check.h"

namespace korva {

class TProgramData;

// The project data file's and the cone data file's texts, and the names a
// message gives them.
struct TProjectTexts {
  std::string project, cone;
  std::string projectLabel, coneLabel;
};

// The texts the save of the project writes.
TProjectTexts SavedTexts(const TProgramData& project);

struct TInputCheck {
  std::string readError;              // a file does not read back: its message, naming it
  std::vector<InputProblem> problems; // the check's problems, in the order of the files
  std::string projectLabel, coneLabel;
  // The first problem as the run words it, naming its file; empty when none.
  std::string FirstMessage() const;
};

// What stops a run of the project.
TInputCheck CheckForRun(const TProjectTexts& texts);
// What the files cannot hold, which the save refuses; with `coneOnly` the
// cone data file's values alone.
TInputCheck CheckForSave(const TProjectTexts& texts, bool coneOnly = false);

} // namespace korva
