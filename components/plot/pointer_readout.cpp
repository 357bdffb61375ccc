/*
 * The pointer is clamped into the plot area before unmapping, so a pointer beside the area reads
 * as the values at its edge rather than (0, 0).
 */
#include "pointer_readout.h"

#include "label_format.h"
#include "plot_zoom.h"

namespace korva::plot {

std::string PointerReadout(const std::string& caption, const PlotMapping& mapping, PixelPoint pointer) {
  const PixelPoint p = LimitToArea(mapping.area(), pointer);
  const TFloatPoint at = mapping.unmap(p.x, p.y);
  return caption + " X: " + FormatGeneral(at.X, ReadoutDigits) + " Y: " + FormatGeneral(at.Y, ReadoutDigits);
}

} // namespace korva::plot
