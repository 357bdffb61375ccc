/*
 * Builds the elevation view's geometry from the project: the pile outline from its width, length,
 * stick-up and taper, one band per soil layer, and a world rectangle around both. FitToWindow
 * stretches that rectangle to a window's aspect. ToPixel and ToWorld map between it and pixels, so
 * painting and mouse tracking share one mapping.
 */
#include "app/dialogs/elevation_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "components/entry/general_format.h"

namespace korva {
namespace {

// The smallest half-extent of a picture, in ft or m.
constexpr long double kMinimumExtent = 1;

} // namespace

long double PileWidth(const TProgramData& project) {
  const long double width = project.Circular ? project.OutsideDiameter : project.Perimeter / 4;
  // Divided by 12 when UnitSystem is 1, else by 1000. A perimeter of 4800 gives a width of 1200,
  // then 1.2, or 100 with the divisor 12.
  return width / (project.UnitSystem == 1 ? 12 : 1000);
}

TPileOutline PileOutline(const TProgramData& project) {
  const long double w = std::max<long double>(PileWidth(project), 0);
  const long double top = -project.StickUp, bottom = project.PileLength - project.StickUp;
  const long double theta = project.TaperAngle * 3.1416L / 180;
  // The inset is kept between 0 and half the width, so the tip edges meet rather than cross. Width
  // 2, length 10 and a taper whose tangent is 0.1 give inset 1: the tip is a point.
  const long double inset = std::clamp<long double>(project.PileLength * std::tan(theta), 0, w / 2);
  return {{{-w / 2, top}, {w / 2, top}, {w / 2 - inset, bottom}, {-w / 2 + inset, bottom}}};
}

std::vector<TLayerBand> LayerBands(const ProjectTables& tables) {
  std::vector<TLayerBand> bands;
  long double top = 0;
  for (int layer = 0; layer < tables.LayerCount(); ++layer) {
    // Each band's top is the previous band's bottom, starting at the ground (0); bottoms are taken
    // as the table stores them.
    const long double bottom = tables.D().Cell(layer_column::kBottomDepth, layer).AsFloat();
    const bool sand = tables.D().Cell(layer_column::kSoilType, layer).AsInteger() == kSoilSand;
    bands.push_back({top, bottom,
                     "depth= " + FormatGeneral(top) + " - " + FormatGeneral(bottom) + (sand ? "; Sand" : "; Clay")});
    top = bottom;
  }
  return bands;
}

TWorldRect WorldRect(const TPileOutline& outline, const std::vector<TLayerBand>& layers) {
  TWorldRect rect;
  for (const TWorldPoint& p : outline) {
    rect.xFrom = std::min(rect.xFrom, p.x);
    rect.xTo = std::max(rect.xTo, p.x);
    rect.yFrom = std::min(rect.yFrom, p.y);
    rect.yTo = std::max(rect.yTo, p.y);
  }
  if (!layers.empty()) rect.yTo = std::max(rect.yTo, layers.back().bottom);
  // Scaling by 1.05 widens each side away from 0. This works because the rectangle starts at the
  // origin, so every From is at most 0 and every To at least 0.
  rect = {rect.xFrom * 1.05L, rect.xTo * 1.05L, rect.yFrom * 1.05L, rect.yTo * 1.05L};
  if (!(rect.xTo - rect.xFrom > 0)) rect.xFrom = -kMinimumExtent, rect.xTo = kMinimumExtent;
  if (!(rect.yTo - rect.yFrom > 0)) rect.yTo = rect.yFrom + 2 * kMinimumExtent;
  return rect;
}

TWorldRect FitToWindow(const TWorldRect& world, int width, int height) {
  if (width <= 0 || height <= 0) return world;
  // r compares the window's aspect with the world's. A 200x100 window over a world 4 wide and 4
  // deep gives r = 2, so the x ends are doubled.
  const long double r = (static_cast<long double>(width) / height) / ((world.xTo - world.xFrom) / (world.yTo - world.yFrom));
  if (!std::isfinite(r) || r <= 0) return world;
  TWorldRect display = world;
  if (r >= 1) {
    display.xFrom *= r;
    display.xTo *= r;
  } else {
    display.yFrom /= r;
    display.yTo /= r;
  }
  return display;
}

TWorldPoint ToPixel(const TWorldRect& display, int width, int height, TWorldPoint world) {
  return {width * (world.x - display.xFrom) / (display.xTo - display.xFrom),
          height * (world.y - display.yFrom) / (display.yTo - display.yFrom)};
}

TWorldPoint ToWorld(const TWorldRect& display, int width, int height, TWorldPoint pixel) {
  const long double w = std::max(width, 1), h = std::max(height, 1);
  return {display.xFrom + pixel.x / w * (display.xTo - display.xFrom),
          display.yFrom + pixel.y / h * (display.yTo - display.yFrom)};
}

TElevationPicture BuildElevation(const TProgramData& project, const ProjectTables& tables) {
  TElevationPicture picture;
  picture.outline = PileOutline(project);
  picture.layers = LayerBands(tables);
  picture.world = WorldRect(picture.outline, picture.layers);
  return picture;
}

std::string DepthCaption(long double depth) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(depth),
                                       std::chars_format::fixed, 1);
  return "  Depth: " + std::string(buffer, ec == std::errc() ? end : buffer);
}

} // namespace korva
