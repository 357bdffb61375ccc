// What one run found, as data: the values the report prints, unrounded, in
// the units its tables print them. The writers of the data formats read
// this; the report and the plot data file are written as the run goes.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/limits.h"
#include "model/unit_labels.h"

namespace korva {

// How the tip of a capacity row bears: plugged, the full base area (also
// every row of a closed-ended pile), or unplugged, where the friction of the
// soil plug controls the tip (the rows the report marks with an asterisk).
// The general method's rows have no plug state.
enum class PlugState { none, plugged, unplugged };

// "plugged", "unplugged", or empty for none: the words of the data files.
inline std::string_view plugStateName(PlugState state) {
  return state == PlugState::plugged ? "plugged" : state == PlugState::unplugged ? "unplugged" : "";
}

// One printed row of a capacity table (ft, ksf, kip / m, kPa, kN).
struct CapacityRow {
  real depth = 0;
  real unitSkinFriction = 0;
  real skinFriction = 0; // factored, cumulative
  real endBearing = 0;   // factored; the self weight in tension
  real capacity = 0;     // skinFriction + endBearing
  PlugState plugState = PlugState::none;
};

struct MethodResult {
  int code = 0; // method code 1..9
  std::vector<CapacityRow> rows;
};

// A load-transfer curve: points of (movement, load).
struct CurveResult {
  real depth = 0; // ft / m from the pile top; 0 for the Q-w curve
  std::vector<std::pair<real, real>> points;
};

struct ElementResult {
  real depth = 0;    // of the element's midpoint from the pile top, ft / m
  real load = 0;     // kip / kN
  real movement = 0; // in / m
};

// The solution for one prescribed tip movement.
struct TipMovementCase {
  real tipMovement = 0;  // in / m
  real tipLoad = 0;      // kip / kN
  real headMovement = 0; // in / m
  real headLoad = 0;     // kip / kN
  std::vector<ElementResult> elements; // from the tip up
};

// One penetration row of the capacity profile that the load-transfer curves
// are built from (ft, kip / m, kN): skin friction as handed over, end
// bearing before its resistance factor.
struct HandedRow {
  real depth = 0;
  real skinFriction = 0;
  real endBearing = 0;
};

// A spring of a finite-element pile model: force against movement, in the
// working units of the load-transfer part (in, lb / m, kN); depths from the
// pile top.
struct Spring {
  real top = 0, bottom = 0; // of the element; both the tip depth for the tip spring
  std::vector<std::pair<real, real>> points; // (movement, force)
};

// Depths ft / m; t-z curves in (in, psi) / (m, kPa); the Q-w curve in
// (in, kip) / (m, kN).
struct LoadTransferResult {
  int method = 0;             // the load-transfer method code
  bool computed = false;      // the section was written
  std::vector<HandedRow> profile; // the capacity profile handed to the curves, every penetration row
  std::vector<CurveResult> tz;
  CurveResult qw;
  std::vector<TipMovementCase> cases;
  std::vector<CurveResult> tzExtra; // at the user's verification depths
  // With the springs run option: one per element from the tip up, and the tip's.
  std::vector<Spring> springs;
  Spring tipSpring;
};

struct RunResult {
  int unitSystem = 0; // 1 English, 2 SI; 0 before the project was read
  UnitLabels labels;
  int status = 1;                    // 0 completed, 1 stopped
  std::vector<std::string> messages; // the console lines of the run, trimmed
  std::vector<MethodResult> methods; // in the order the report prints them
  LoadTransferResult loadTransfer;
};

} // namespace korva
