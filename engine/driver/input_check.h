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

#include <optional>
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

// The rules between fields, each on the values it joins: the check holds a
// project's files against them, and the window program's dialogs the values
// they hold before a save. Each gives the message that refuses its value
// (the first of them), or nothing.

// A dimension of the section as the pile's shape needs it: the outside
// diameter of a circular pile, the perimeter and the tip area of a
// noncircular one above 0 (where 0 stands for none); else within its range.
std::optional<std::string> sectionProblem(InputField field, real value, bool circular);
// An inside diameter, of the pile or of its lower end section, smaller than
// the outside diameter; 0 is none. Nothing while the outside diameter is out
// of its range.
std::optional<std::string> insideDiameterProblem(real inside, real outside);
// A length measured down the pile (the stick-up, the zero-friction length)
// shorter than the total pile length. Nothing while that is out of its range.
std::optional<std::string> withinPileProblem(real length, real totalLength);
// An area of the section (in2 / m2) no larger than the area its outline
// encloses: the circle of the outside diameter or, for a noncircular pile
// (a perimeter above 0, in / mm), the circle of its perimeter, the largest
// area any outline of that perimeter encloses. Nothing while the perimeter
// or the outside diameter is out of its range, or the outline is not given.
std::optional<std::string> outlineAreaProblem(real area, real outsideDiameter, real perimeter, bool english);
// A taper (degrees) that leaves the tip a diameter: D - 2 L tan(taper) above
// 0, with D in in / mm (a noncircular pile's equivalent diameter) and the
// total length L in ft / m. Nothing while L is out of its range.
std::optional<std::string> taperProblem(real taper, real diameter, real totalLength, bool english);
// A layer's bottom below the bottom of the layer above it; the first
// layer's below the top of the profile (`above`).
std::optional<std::string> layerBottomProblem(real bottom, real above, bool first);
// A sand row's friction angle (degrees), moved by a run's shift: 0 with a
// blow count above 0 (the angle then comes from the blow count), else
// between kLeastSandFrictionAngle and the field's most.
std::optional<std::string> sandFrictionAngleProblem(real phi, real blowCount, real shift = 0);

} // namespace korva
