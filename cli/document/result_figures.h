// The result graphs of a run as the window program draws them, filled from
// the result model instead of the plot data file: the capacity curves of
// every method the result holds, named after them, the t-z, Q-w,
// load-distribution and load-settlement curves, and the project's layers
// in a strip beside each depth graph. As in a plot window, a graph lists
// its first twenty curves; markers go on every n-th point, about twenty a
// curve, as the plot window's Markers setting can place them.
#pragma once

#include <memory>

#include "app/graphs/result_graphs.h"
#include "model/run_result.h"

namespace korva {
class TProgramData;
}

namespace korva::doc {

std::shared_ptr<const TResultGraphs> ResultGraphsOf(const RunResult& result, const TProgramData& project);

} // namespace korva::doc
