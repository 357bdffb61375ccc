// A graph saved as a picture: PNG, SVG or PDF by the file's extension, laid
// out at the picture's own resolution, with the legend box of a printout.
#pragma once

#include <QString>

#include <string>

#include "axis_scale.h"

namespace korva::plot {

struct PictureOptions {
  int width = 864, height = 576; // pixels
  int ppi = 96;                  // pixels per inch: the layout's resolution
  QString title;                 // SVG <title>
  QString description;           // SVG <desc>
};

// Writes the picture through a temporary file renamed over the target, so a
// failure leaves an old file intact. Returns an empty text, or what went
// wrong for the user.
std::string SavePlotPicture(const TGraphPlot& plot, const AxisRanges& ranges, const QString& path,
                            const PictureOptions& options);

} // namespace korva::plot
