// The HTML report in a real browser: headless Chromium draws the page of an
// example into a picture; the page is not blank, and inside the box of
// every figure (found by its border colour) the drawing above the caption
// has ink on it.
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "document/html_document.h"
#include "support/run_project.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// Page width, and a height that holds every figure (they come before the capacity tables).
constexpr int kWidth = 1000, kHeight = 9000;
// A run of the border colour at least this long is a box's top or bottom edge.
constexpr int kShortestEdge = 100;

struct Box {
  int left, right, top, bottom;
};

bool drawn(QRgb p) { return qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200; }

// The figure boxes: pairs of equally long edges in the border colour, top down.
std::vector<Box> figureBoxes(const QImage& page) {
  const QRgb border = QColor(doc::kFigureBorderColour).rgb() | 0xff000000u;
  std::map<std::pair<int, int>, std::vector<int>> edges; // (left, right) -> rows
  for (int y = 0; y < page.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    for (int x = 0; x < page.width();) {
      int end = x;
      while (end < page.width() && (line[end] | 0xff000000u) == border) ++end;
      if (end - x >= kShortestEdge) edges[{x, end - 1}].push_back(y);
      x = end == x ? x + 1 : end;
    }
  }
  std::vector<Box> boxes;
  for (const auto& [span, rows] : edges)
    for (size_t i = 0; i + 1 < rows.size(); i += 2) boxes.push_back({span.first, span.second, rows[i], rows[i + 1]});
  return boxes;
}

// The share of drawn pixels in the box above its caption's rule (the last
// light grey line across it).
double inkAboveCaption(const QImage& page, const Box& b) {
  int captionRule = b.bottom;
  for (int y = b.bottom - 1; y > b.top && captionRule == b.bottom; --y)
    if (qGray(page.pixel((b.left + b.right) / 2, y)) > 190 && qGray(page.pixel((b.left + b.right) / 2, y)) < 230 &&
        qGray(page.pixel(b.left + 5, y)) < 230 && qGray(page.pixel(b.right - 5, y)) < 230)
      captionRule = y;
  long ink = 0, all = 0;
  for (int y = b.top + 1; y < captionRule; ++y)
    for (int x = b.left + 1; x < b.right; ++x, ++all) ink += drawn(page.pixel(x, y)) ? 1 : 0;
  return all ? static_cast<double>(ink) / all : 0;
}

TEST(ReportInBrowser, ThePageAndEveryFigureAreDrawn) {
  if (std::system("command -v chromium >/dev/null 2>&1") != 0) GTEST_SKIP() << "chromium is not installed";
  const fs::path folder = test::freshFolder();
  const fs::path example = KORVA_SOURCE_DIR "/examples/clay-pipe-english/clay-pipe-english.kv6d";
  fs::copy_file(example, folder / example.filename());
  const std::string report = "'" KORVA_CLI_PATH "' report '" + (folder / example.filename()).string() + "' --html '" +
                             (folder / "report.html").string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(report.c_str()), 0);
  const std::string browser =
      "timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run "
      "--disable-background-networking --disable-component-update --disable-sync --hide-scrollbars "
      "--force-device-scale-factor=1 --user-data-dir='" + (folder / "profile").string() + "' --window-size=" +
      std::to_string(kWidth) + "," + std::to_string(kHeight) + " --screenshot='" + (folder / "page.png").string() +
      "' 'file://" + (folder / "report.html").string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(browser.c_str()), 0);
  const QImage page = QImage(QString::fromStdString((folder / "page.png").string())).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(page.size(), QSize(kWidth, kHeight));

  long ink = 0;
  for (int y = 0; y < page.height(); y += 2)
    for (int x = 0; x < page.width(); x += 2) ink += drawn(page.pixel(x, y)) ? 1 : 0;
  EXPECT_GT(ink, page.width() * page.height() / 4 / 100) << "the page is almost blank";

  const std::string html = test::readFile(folder / "report.html");
  size_t figures = 0;
  for (size_t at = html.find("<figure "); at != std::string::npos; at = html.find("<figure ", at + 1)) ++figures;
  const std::vector<Box> boxes = figureBoxes(page);
  ASSERT_EQ(boxes.size(), figures) << "a figure's box is missing from the page";
  for (const Box& b : boxes) {
    EXPECT_GT(b.bottom - b.top, 200) << "box at " << b.top;
    // A graph's grid, curves and labels, or the elevation's pile and lines.
    EXPECT_GT(inkAboveCaption(page, b), 0.01) << "the figure in the box at " << b.left << "," << b.top << " is blank";
  }
  fs::remove_all(folder);
}

} // namespace
} // namespace korva

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv); // QImage reads PNG through the image plugins
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
