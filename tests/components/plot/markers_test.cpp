#include "markers.h"

#include <gtest/gtest.h>

#include <vector>

namespace korva::plot {
namespace {

TEST(MarkerKind, TenShapesRepeatFromTheEleventhCurve) {
  const struct {
    int curve, kind;
  } cases[] = {{0, 1}, {1, 2}, {9, 10}, {10, 1}, {14, 5}, {19, 10}, {20, 1}, {24, 5}};
  for (const auto& c : cases) EXPECT_EQ(MarkerKind(c.curve), c.kind) << c.curve;
}

// At 320 dots per inch the radius is 10 pixels; sin 60 degrees gives 8.66.
TEST(MarkerOutline, ShapesAroundThePoint) {
  const PixelPoint at{100, 100};
  const struct {
    int kind;
    std::vector<PixelPoint> outline;
  } cases[] = {
      {1, {{100, 110}, {91, 95}, {109, 95}, {100, 110}}},                         // vertex below
      {2, {{107, 93}, {107, 107}, {93, 107}, {93, 93}, {107, 93}}},                // level square
      {3, {{100, 90}, {109, 105}, {91, 105}, {100, 90}}},                          // vertex above
      {4, {{100, 90}, {110, 100}, {100, 110}, {90, 100}, {100, 90}}},              // diamond
      {6, {{100, 90}, {109, 95}, {109, 105}, {100, 110}, {91, 105}, {91, 95}, {100, 90}}},
  };
  for (const auto& c : cases) EXPECT_EQ(MarkerOutline(c.kind, at, 320, 320), c.outline) << c.kind;
  // Every kind closes its outline with one vertex per side.
  for (int kind = 1; kind <= MarkerKinds; ++kind) {
    const std::vector<PixelPoint> outline = MarkerOutline(kind, at, 320, 320);
    const size_t sides = kind == 1 ? 3 : kind == 2 ? 4 : static_cast<size_t>(kind);
    ASSERT_EQ(outline.size(), sides + 1) << kind;
    EXPECT_EQ(outline.front(), outline.back()) << kind;
  }
}

} // namespace
} // namespace korva::plot
