/*
 * Keeps a plot window's state beside its TGraphPlot, with no display needed. Build takes the
 * plot's full ranges and starts the current ranges equal to them. It then lets the plot list its
 * curves and rebuilds the legend from the listed ones. Zoom calls turn the pixel area into a
 * mapping of the current ranges and pass the full ranges along to the zoom helpers. The legend's
 * place is held as fractions of the room it can move in, so it keeps its relative spot when the
 * window is resized. ApplyNames and ApplyStates change the curves and then rebuild the legend.
 */
#include "app/graphs/plot_window_model.h"

#include <algorithm>
#include <cmath>

#include "app/graphs/plot_dialog_state.h"
#include "plot_zoom.h"
#include "pointer_readout.h"

namespace korva {

void TPlotWindowModel::Build() {
  const auto full = plot::FullRanges(plot_);
  hasRanges_ = full.has_value();
  // Without ranges both stay default AxisRanges, and the zoom calls below then do nothing.
  full_ = current_ = full.value_or(plot::AxisRanges{});
  // ListCurves sets each curve's Listed flag, so it must run before BuildLegend, which reads them.
  plot_.ListCurves();
  BuildLegend();
}

void TPlotWindowModel::BuildLegend() {
  legend_.clear();
  // Entries keep the curve index, so ToggleActive finds the right curve even when unlisted curves
  // are skipped.
  for (int i = 0; i < plot_.CurveCount(); ++i)
    if (plot_.Curve(i).Listed) legend_.push_back({i, plot_.LegendText(i)});
}

void TPlotWindowModel::ZoomOut(const plot::PixelRect& area, plot::PixelPoint p) {
  if (!hasRanges_) return;
  current_ = plot::ZoomOut(Mapping(area), full_, p);
}

bool TPlotWindowModel::ZoomToBand(const plot::PixelRect& area, plot::PixelPoint anchor, plot::PixelPoint corner) {
  // An area with no width or height gives no usable mapping, so the band is refused before
  // zooming.
  if (!hasRanges_ || area.width() <= 0 || area.height() <= 0) return false;
  const auto zoomed = plot::ZoomToBand(Mapping(area), full_, anchor, corner);
  // The helper gives nothing for a band it cannot use, and the current ranges are then kept.
  if (!zoomed) return false;
  current_ = *zoomed;
  return true;
}

std::string TPlotWindowModel::Readout(const plot::PixelRect& area, plot::PixelPoint pointer) const {
  return plot::PointerReadout(plot_.Caption, Mapping(area), pointer);
}

namespace {

// An offset within a room as a fraction of it, 0 to 1; a room too small to move in counts as 0.
double Fraction(int offset, int room) { return room <= 0 ? 0 : std::clamp(static_cast<double>(offset) / room, 0.0, 1.0); }
// The inverse of Fraction, rounded: fraction 0.5 in 101 pixels of room gives lround(50.5) = 51; a
// negative room counts as 0 and gives offset 0.
int Offset(double fraction, int room) { return static_cast<int>(std::lround(fraction * std::max(0, room))); }

} // namespace

void TPlotWindowModel::KeepLegendAt(const plot::PixelRect& area, plot::PixelPoint topLeft, int width, int height) {
  // The room is the area width less the legend width. For an area 400 wide at left 10 and a legend
  // 100 wide dropped at x 160, the fraction is (160-10)/300 = 0.5. Drops outside the area clamp to
  // 0 or 1.
  legendX_ = Fraction(topLeft.x - area.left, area.width() - width);
  legendY_ = Fraction(topLeft.y - area.top, area.height() - height);
}

plot::PixelPoint TPlotWindowModel::LegendTopLeft(const plot::PixelRect& area, int width, int height) const {
  return {area.left + Offset(legendX_, area.width() - width), area.top + Offset(legendY_, area.height() - height)};
}

void TPlotWindowModel::ToggleActive(int entry) {
  // Entries outside the legend are ignored.
  if (entry < 0 || entry >= static_cast<int>(legend_.size())) return;
  plot::TLine& curve = plot_.Curve(legend_[static_cast<size_t>(entry)].curve);
  curve.Active = !curve.Active;
}

std::vector<std::string> TPlotWindowModel::Names() const {
  std::vector<std::string> names;
  for (int i = 0; i < plot_.CurveCount(); ++i) names.push_back(plot_.Curve(i).LegendName());
  return names;
}

void TPlotWindowModel::ApplyNames(const std::vector<std::string>& names) {
  // Only as many curves as both sides have are renamed; extra names or extra curves are left
  // alone.
  const int n = std::min(plot_.CurveCount(), static_cast<int>(names.size()));
  for (int i = 0; i < n; ++i) plot_.Curve(i).Name = names[static_cast<size_t>(i)];
  BuildLegend();
}

std::vector<std::string> TPlotWindowModel::States() const {
  std::vector<std::string> states;
  for (int i = 0; i < plot_.CurveCount(); ++i) states.push_back(plot_.Curve(i).Listed ? kCurveListed : kCurveUnlisted);
  return states;
}

void TPlotWindowModel::ApplyStates(const std::vector<std::string>& states) {
  const int n = std::min(plot_.CurveCount(), static_cast<int>(states.size()));
  // Any text other than kCurveListed unlists the curve.
  for (int i = 0; i < n; ++i) plot_.Curve(i).Listed = states[static_cast<size_t>(i)] == kCurveListed;
  BuildLegend();
}

} // namespace korva
