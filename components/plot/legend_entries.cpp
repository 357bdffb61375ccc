/*
 * Builds the legend from the main list. Each listed curve's position counts only the listed curves
 * before it, so colours follow legend order while the marker kind follows the curve index.
 */
#include "legend_entries.h"

#include "markers.h"

namespace korva::plot {

std::vector<LegendEntry> LegendEntries(const TGraphPlot& plot) {
  std::vector<LegendEntry> entries;
  for (int i = 0; i < plot.CurveCount(); ++i) {
    const TLine& curve = plot.Curve(i);
    if (!curve.Listed) continue;
    entries.push_back({i, static_cast<int>(entries.size()), plot.LegendText(i), curve.Active, MarkerKind(i)});
  }
  return entries;
}

} // namespace korva::plot
