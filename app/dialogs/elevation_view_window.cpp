/*
 * Shows the elevation picture in a window and prints it. The canvas keeps the picture, repaints it
 * in the palette's colours, and turns each mouse move into a depth that becomes the window title.
 * The window rebuilds the picture on Fill and whenever the main form reports a committed dialog.
 * Printing draws the same picture on a landscape page, or into a PDF named after the project file
 * when no default printer is set.
 */
#include "app/dialogs/elevation_view_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/main_form.h"
#include "app/shell/project_names.h"

namespace korva {
namespace {

// A landscape page with the job name "Soil-Pile Profile", the picture within
// 10 % to 90 % of the page; false when the printer cannot start.
bool PrintElevation(QPrinter& printer, const TElevationPicture& picture) {
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(kSoilPileProfileJob);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Only the printable area's size is used, and the frame keeps a 10 % margin: a 3000x2000 area
  // gives a frame at 300,200 of 2400x1600.
  const QRect page(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  const QRect frame(page.width() / 10, page.height() / 10, page.width() * 8 / 10, page.height() * 8 / 10);
  PaintElevation(painter, page, frame, picture, PrintStyle());
  return painter.end();
}

} // namespace

TElevationCanvas::TElevationCanvas(QWidget* parent) : QWidget(parent) {
  // Tracking delivers mouse moves without a pressed button, so the title follows the pointer.
  setMouseTracking(true);
  setMinimumSize(120, 160);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TElevationCanvas::SetPicture(TElevationPicture picture) {
  picture_ = std::move(picture);
  update();
}

void TElevationCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintElevation(painter, rect(), rect(), picture_,
                 ScreenStyle(palette().color(QPalette::Base), palette().color(QPalette::Text)));
}

void TElevationCanvas::mouseMoveEvent(QMouseEvent* event) {
  // Fitted to the current size just as paintEvent fits it with rect() as the frame, so the depth
  // is the one under the pointer.
  const TWorldRect display = FitToWindow(picture_.world, width(), height());
  const QPointF at = event->position();
  emit DepthPointed(static_cast<double>(ToWorld(display, width(), height(), {at.x(), at.y()}).y));
  QWidget::mouseMoveEvent(event);
}

TDlgSideView::TDlgSideView(TMainForm& main) : TChildForm(main), canvas_(new TElevationCanvas(this)) {
  setWindowTitle(kElevationViewCaption);
  auto* print = new QPushButton("Print", this);
  print->setObjectName("Print");
  connect(print, &QPushButton::clicked, this, &TDlgSideView::Print);
  connect(canvas_, &TElevationCanvas::DepthPointed, this,
          [this](double depth) { setWindowTitle(QString::fromStdString(DepthCaption(depth))); });
  // A committed dialog may have moved the pile or the layers.
  connect(&main, &TMainForm::ChildCommitted, this, &TDlgSideView::Fill);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(kPileGeometryLabel, this));
  top->addStretch();
  top->addWidget(print);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(canvas_, 1);
  resize(420, 640);
}

void TDlgSideView::Fill() { canvas_->SetPicture(BuildElevation(Main().Project(), Main().Tables())); }

bool TDlgSideView::PrintTo(QPrinter& printer) { return PrintElevation(printer, canvas_->Picture()); }

void TDlgSideView::Print() {
  QPrinter printer(QPrinter::HighResolution);
  // Without a default printer the output goes to a PDF named after the project file, and the
  // messages below name that file.
  const bool toPdf = QPrinterInfo::defaultPrinter().isNull();
  const QString pdf = QString::fromStdString(WithExtension(Main().Project().FileName, ".pdf"));
  if (toPdf) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
  }
  if (!PrintTo(printer)) {
    Main().Services().Warn(this, "The profile could not be printed.", toPdf ? pdf : printer.printerName());
    return;
  }
  if (toPdf) Main().Services().Inform(this, "No printer is set up: the profile was written to " + pdf);
}

} // namespace korva
