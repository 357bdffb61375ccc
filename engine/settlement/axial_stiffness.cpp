/*
 * Builds the table of axial stiffness (AE) against depth that the settlement computation reads.
 * When the varying-section option has at least two rows, buildStiffnessTable uses them, scaling
 * distances to length units and areas by the modulus. Otherwise it makes two points of one
 * constant AE, at depth 0 and at the pile length plus stickup. stiffnessAt looks up a depth in
 * that table. Any oddities found along the way go to the table's notes.
 */
#include "settlement/axial_stiffness.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "methods/chart.h"

namespace korva {
namespace {

// An area at or below this (in2 / m2, ft2 for the English tip area) was not
// entered.
constexpr real kAreaNotGiven = 1e-5;

constexpr int kVaryingSection = 2;

} // namespace

real singleSectionArea(const ProjectInput& input, const TransferPile& pile) {
  // The area is chosen in this order: a constant area as entered, then the noncircular tip area
  // (turned from ft2 into in2 in English units), then the annulus from the pile's diameters.
  if (input.constantArea > kAreaNotGiven) return input.constantArea;
  if (input.tipAreaNc > kAreaNotGiven)
    return input.english() ? input.tipAreaNc * kSquareInchesPerSquareFoot : input.tipAreaNc;
  return kPi4 / 4 * (pile.od * pile.od - pile.id * pile.id);
}

StiffnessTable buildStiffnessTable(const ProjectInput& input, const TransferPile& pile) {
  StiffnessTable table;
  // Rows beyond kMaxSectionRows are ignored.
  const int rows = std::min(input.nSectionRows, kMaxSectionRows);
  if (input.sectionOption == kVaryingSection && rows >= 2) {
    for (int r = 0; r < rows; ++r)
      table.points.push_back({input.sectionDistance[r] * pile.units.perInputLength(),
                              input.sectionArea[r] * pile.modulus});
    // The points are kept as entered. Only the first row where the distance fails to increase gets
    // a note.
    for (int r = 1; r < rows; ++r)
      if (!(input.sectionDistance[r] > input.sectionDistance[r - 1])) {
        table.notes.push_back("The distances of the cross-section table do not increase at row " +
                              std::to_string(r + 1) + ": where they do not increase, AE is that of the "
                              "later row.");
        break;
      }
    return table;
  }
  if (input.sectionOption == kVaryingSection)
    table.notes.push_back("The cross-section table has fewer than two rows: the pile is taken with one "
                          "cross-section over its length.");
  const real stiffness = singleSectionArea(input, pile) * pile.modulus;
  table.points = {{0.0, stiffness}, {pile.length + pile.stickup, stiffness}};
  return table;
}

// Points must be in depth order. The first point at or below the depth is found and paired with
// the point above it. A depth past the last point returns the last stiffness.
real stiffnessAt(const std::vector<StiffnessPoint>& points, real depth) {
  assert(!points.empty());
  for (size_t j = 1; j < points.size(); ++j) {
    if (points[j].depth < depth) continue;
    const StiffnessPoint& above = points[j - 1];
    const StiffnessPoint& below = points[j];
    // Two points at the same depth form a step, and the lower one's AE is returned; this matches
    // the note about rows whose distances do not increase.
    if (!(below.depth > above.depth)) return below.stiffness;
    return linearBetween(above.depth, above.stiffness, below.depth, below.stiffness, depth);
  }
  return points.back().stiffness;
}

} // namespace korva
