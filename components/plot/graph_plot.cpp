/*
 * Keeps a plot's curves and layers as vectors of TLine, resized through one shared helper. A line
 * added by that helper is numbered after the existing curves and gets the first curve's point
 * count. Legend text comes from a line's name, or else from the owner's CurveName and the line's
 * number, and can be rewritten by an optional callback. ListCurves marks which curves are listed
 * and counts them.
 */
#include "graph_plot.h"

#include <cstddef>

#include "label_format.h"

namespace korva::plot {

void TLine::SetPointCount(int n) {
  // A negative count is treated as 0.
  Points.resize(static_cast<size_t>(n > 0 ? n : 0));
}

std::string TLine::LegendName() const {
  if (!Name.empty()) return Name;
  // An unnamed line is labelled with the owner's CurveName followed by its Number in shortest
  // form.
  return owner_->CurveName + FormatGeneral(Number, ShortestDigits);
}

int TGraphPlot::PointCount() const {
  // The first curve's size counts as the plot's point count, and 0 is used when there are no
  // curves.
  return curves_.empty() ? 0 : static_cast<int>(curves_.front().Points.size());
}

void TGraphPlot::resize(std::vector<TLine>& lines, int n) {
  const size_t count = static_cast<size_t>(n > 0 ? n : 0);
  // Shrinking removes lines from the end.
  if (lines.size() > count) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(count), lines.end());
  while (lines.size() < count) {
    // Read before appending: a new curve numbers itself after the ones there.
    TLine line(*this, static_cast<real>(CurveCount() + 1));
    // New layers as well as new curves take the first curve's point count.
    line.SetPointCount(PointCount());
    lines.push_back(std::move(line));
  }
}

void TGraphPlot::SetCurveCount(int n) { resize(curves_, n); }
void TGraphPlot::SetLayerCount(int n) { resize(layers_, n); }

void TGraphPlot::SetPointCount(int n) {
  for (TLine& line : curves_) line.SetPointCount(n);
}

void TGraphPlot::SetLayerPointCount(int n) {
  for (TLine& line : layers_) line.SetPointCount(n);
}

std::string TGraphPlot::LegendText(int i) const {
  std::string text = Curve(i).LegendName();
  // The callback receives the default text and may change it.
  if (onGetCaption) onGetCaption(*this, i, text);
  return text;
}

int TGraphPlot::ListCurves() {
  int listed = 0;
  for (int i = 0; i < CurveCount(); ++i) {
    // With LimitCurves set, only the first ListedCurveLimit curves are listed.
    Curve(i).Listed = !LimitCurves || i < ListedCurveLimit;
    listed += Curve(i).Listed ? 1 : 0;
  }
  return listed;
}

} // namespace korva::plot
