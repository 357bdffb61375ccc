// The elevation view's geometry: the pile's outline in the soil profile (in
// ft or m, depth growing downward), the world rectangle around it and the
// layers, its fit to the window's aspect, the mapping between world and
// pixels, and the texts it writes. Painting on screen, paper or an image
// uses these alone.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace korva {

class TProgramData;
class ProjectTables;

inline constexpr const char* kElevationViewCaption = "Elevation View";
inline constexpr const char* kPileGeometryLabel = "Pile Geometry";
inline constexpr const char* kSoilPileProfileJob = "Soil-Pile Profile";

struct TWorldPoint {
  long double x = 0;
  long double y = 0; // depth below the ground, ft or m
};

struct TWorldRect {
  long double xFrom = 0, xTo = 0, yFrom = 0, yTo = 0;
};

// Corners top left, top right, bottom right, bottom left.
using TPileOutline = std::array<TWorldPoint, 4>;

struct TLayerBand {
  long double top = 0, bottom = 0;
  std::string label; // "depth= " top " - " bottom "; Sand" or "; Clay"
};

// The pile's width in the depths' unit: OD when circular, else perimeter / 4.
long double PileWidth(const TProgramData& project);
// Head at −PSL, tip at TL − PSL, narrowing by TL · tan(taper) on each side;
// edges that would cross end in a point.
TPileOutline PileOutline(const TProgramData& project);
std::vector<TLayerBand> LayerBands(const ProjectTables& tables);
// Covers the origin, the outline and the last layer's bottom, widened by 5 %;
// an extent of 0 gets a minimum, so the picture is never empty.
TWorldRect WorldRect(const TPileOutline& outline, const std::vector<TLayerBand>& layers);
// The world rectangle stretched along one axis to the window's aspect; a
// window without area keeps it as it is.
TWorldRect FitToWindow(const TWorldRect& world, int width, int height);

// World to pixels and back in a window of this size showing display.
TWorldPoint ToPixel(const TWorldRect& display, int width, int height, TWorldPoint world);
TWorldPoint ToWorld(const TWorldRect& display, int width, int height, TWorldPoint pixel);

// "  Depth: " and the depth with one decimal.
std::string DepthCaption(long double depth);

// What the view shows, in world units (ft or m, depth downward).
struct TElevationPicture {
  TPileOutline outline{};
  std::vector<TLayerBand> layers;
  TWorldRect world;
};

TElevationPicture BuildElevation(const TProgramData& project, const ProjectTables& tables);

} // namespace korva
