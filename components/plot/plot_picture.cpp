/*
 * Saves a graph as a PNG, SVG or PDF picture, chosen by the path's suffix. SavePlotPicture checks
 * the suffix and the size, opens a QSaveFile and hands it to one writer. Each writer sets up its
 * device and calls paintOn, which paints through PaintPlot with a Picture frame covering the whole
 * image at the picture's ppi. The file is committed only when the writer reports no problem;
 * otherwise writing is cancelled.
 */
#include "plot_picture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

#include "paint_plot.h"

namespace korva::plot {
namespace {

constexpr double MetresPerInch = 0.0254;
const char* const NotEnoughMemory = "There is not enough memory to complete this task.";

RenderFrame pictureFrame(const PictureOptions& o) {
  return {RenderTarget::Picture, {0, 0, o.width, o.height}, o.ppi, o.ppi};
}

std::string cannotWrite(const QString& path, const QString& reason) {
  return "Cannot write " + path.toStdString() + ": " + reason.toStdString();
}

// Paints into the device; false when no painter could start on it.
template <typename Device>
bool paintOn(Device& device, const TGraphPlot& plot, const AxisRanges& ranges, const PictureOptions& o) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PaintPlot(painter, plot, pictureFrame(o), ranges);
  return painter.end();
}

std::string writePng(QSaveFile& file, const TGraphPlot& plot, const AxisRanges& ranges, const PictureOptions& o) {
  QImage image(o.width, o.height, QImage::Format_RGB32);
  if (image.isNull()) return NotEnoughMemory;
  // QImage keeps its resolution in dots per metre: 96 ppi / 0.0254 is 3779.5, which rounds to
  // 3780.
  const int dotsPerMetre = static_cast<int>(std::lround(o.ppi / MetresPerInch));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  if (!paintOn(image, plot, ranges, o)) return NotEnoughMemory;
  QImageWriter writer(&file, "png");
  if (!writer.write(image)) return cannotWrite(file.fileName(), writer.errorString());
  return {};
}

std::string writeSvg(QSaveFile& file, const TGraphPlot& plot, const AxisRanges& ranges, const PictureOptions& o) {
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(QSize(o.width, o.height));
  svg.setViewBox(QRect(0, 0, o.width, o.height));
  svg.setResolution(o.ppi);
  svg.setTitle(o.title);
  svg.setDescription(o.description);
  if (!paintOn(svg, plot, ranges, o)) return cannotWrite(file.fileName(), file.errorString());
  return {};
}

std::string writePdf(QSaveFile& file, const TGraphPlot& plot, const AxisRanges& ranges, const PictureOptions& o) {
  QPdfWriter pdf(&file);
  pdf.setResolution(o.ppi);
  pdf.setTitle(o.title);
  // The page is the picture's size in inches at its ppi; for example, 864 by 576 pixels at 96 ppi
  // is 9 by 6 inches. ExactMatch keeps this size rather than a nearby standard one, and zero
  // margins give the painter the whole page.
  const QPageSize page(QSizeF(static_cast<double>(o.width) / o.ppi, static_cast<double>(o.height) / o.ppi),
                       QPageSize::Inch, QString(), QPageSize::ExactMatch);
  pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  if (!paintOn(pdf, plot, ranges, o)) return cannotWrite(file.fileName(), file.errorString());
  return {};
}

} // namespace

std::string SavePlotPicture(const TGraphPlot& plot, const AxisRanges& ranges, const QString& path,
                            const PictureOptions& options) {
  const QString type = QFileInfo(path).suffix().toLower();
  // The suffix is compared lower-cased, so .PNG matches. Any other suffix, or none, leaves the
  // writer null.
  const auto writer = type == "png" ? writePng : type == "svg" ? writeSvg : type == "pdf" ? writePdf : nullptr;
  if (!writer) return cannotWrite(path, "the file type must be .png, .svg or .pdf");
  // These checks come before the file is opened, so a bad type or size never opens one.
  if (options.width < 1 || options.height < 1 || options.ppi < 1)
    return cannotWrite(path, "the picture has no size");
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return cannotWrite(path, file.errorString());
  std::string problem = writer(file, plot, ranges, options);
  // A commit failure also becomes the returned problem, and any problem cancels writing.
  if (problem.empty() && !file.commit()) problem = cannotWrite(path, file.errorString());
  if (!problem.empty()) file.cancelWriting();
  return problem;
}

} // namespace korva::plot
