// The input check: one judge of a project for every door of the program.
// Before every analysis (run, batch, sweep, springs, the library's entry),
// in `korva check`, before the window program's Run and in its dialogs, a
// project is held against the ranges of its fields (driver/input_fields.h)
// and the rules that make it a pile in soil: sand or clay layers whose
// bottoms go down, a tip that keeps a diameter, a sand layer with a
// friction angle or a blow count, an inside diameter within the outside one,
// a stick-up and a zero-friction length within the pile.
//
// The engine's own stops (a soil profile that does not reach two diameters
// below the tip, more than 500 segments) are not rules here: they keep their
// place and words in the run.
#pragma once

#include <string>
#include <vector>

#include "driver/input_fields.h"
#include "model/cone_data.h"
#include "model/project_input.h"
#include "model/run_options.h"

namespace korva {

// API's interface friction angle is the sand's angle less 5 degrees: a sand
// friction angle below this gives a negative unit friction.
inline constexpr double kLeastSandFrictionAngle = 5;

struct InputProblem {
  InputField field;
  int row = 0;           // soil row, method flag, extra t-z depth, cross-section row or cone point, from 1; else 0
  bool coneFile = false; // a value of the cone data file, else of the project data file
  // Record, field, value and what the field takes, as `korva check` lists it:
  // "record 10 (soil row 3), unit weight -119: Entry must be greater than 0 and at most 1000."
  std::string message;
};

// Every problem of a project as read from its files, in the order of the
// files: what the analysis refuses. The options' friction-angle shift is
// held against the friction angles it moves.
std::vector<InputProblem> checkInput(const ProjectInput& input, const ConeData& cone, const RunOptions& options = {});

// The problems of the ranges alone, every end of them taken (a dimension
// may be 0): what the files themselves take, and what their writers refuse.
std::vector<InputProblem> checkFileRanges(const ProjectInput& input, const ConeData& cone);

// A problem as a run prints it, naming its file: "pile.kv6d, record 10 ...".
std::string problemText(const InputProblem& problem, const std::string& projectLabel, const std::string& coneLabel);

} // namespace korva
