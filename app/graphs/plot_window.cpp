/*
 * Hosts one graph in a child window of the main window. TPlotWindowModel holds the plot and its
 * ranges; plot::MakeLayout and plot::PaintPlot turn them into screen pixels, and layout_ caches
 * the plot area that mouse handling, legend placement and zoom all use. Menu commands change
 * fields of the model's TGraphPlot, then either just repaint or call Relayout when the plot area
 * may move. The curve menu items and the legend box are rebuilt whenever the model's legend
 * changes, and UpdateMenu brings every check mark up to date just before the menu opens. Printing
 * paints the same plot through PaintPlot at the printer's resolution; saving goes through
 * plot::SavePlotPicture.
 */
#include "app/graphs/plot_window.h"

#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QRubberBand>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "app/graphs/plot_dialogs.h"
#include "app/graphs/plot_legend_box.h"
#include "app/shell/main_form.h"
#include "app/shell/project_names.h"
#include "paint_plot.h"
#include "plot_picture.h"
#include "plot_zoom.h"

namespace korva {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr char kPictureFilter[] = "PNG picture (*.png);;SVG picture (*.svg);;PDF document (*.pdf)";

// All four edges count as inside.
bool Inside(const plot::PixelRect& area, QPoint p) {
  return p.x() >= area.left && p.x() <= area.right && p.y() >= area.top && p.y() <= area.bottom;
}

plot::PixelPoint Pixel(QPoint p) { return {p.x(), p.y()}; }

} // namespace

plot::PixelRect PrintPlot(QPrinter& printer, const plot::TGraphPlot& plot, const plot::AxisRanges& ranges) {
  printer.setDocName(Q(plot.Caption));
  // The painter starts at the paper's corner; the margins make the region.
  printer.setFullPage(true);
  const QPageLayout page = printer.pageLayout();
  const int dpi = printer.resolution();
  const QRect paper = page.fullRectPixels(dpi);
  const QMarginsF margins = page.margins(QPageLayout::Inch), border = page.minimumMargins();
  // Rebuilding a layout with the minimum margins as its margins lets them be read in inches, like
  // the chosen margins.
  const QMarginsF least = QPageLayout(page.pageSize(), page.orientation(), border, page.units()).margins(QPageLayout::Inch);
  // Each margin is raised to the printer's floor and stored in thousandths of an inch. A 1-inch
  // margin over a 0.25 floor gives 1000; a 0.1 margin over a 0.17 floor gives 170.
  const auto thousandths = [](double inches, double floor) { return static_cast<int>(std::lround(std::max(inches, floor) * 1000)); };
  plot::PageGeometry geometry;
  geometry.marginLeft = thousandths(margins.left(), least.left());
  geometry.marginTop = thousandths(margins.top(), least.top());
  geometry.marginRight = thousandths(margins.right(), least.right());
  geometry.marginBottom = thousandths(margins.bottom(), least.bottom());
  geometry.printableWidth = paper.width();
  geometry.printableHeight = paper.height();
  geometry.dx = geometry.dy = dpi;
  const plot::PixelRect region = plot::PrinterRegion(geometry);
  QPainter painter;
  if (!painter.begin(&printer)) return {};
  plot::PaintPlot(painter, plot, {plot::RenderTarget::Printer, region, dpi, dpi}, ranges);
  painter.end();
  return region;
}

TPlotForm::TPlotForm(TMainForm& main, plot::TGraphPlot& plot)
    : TChildForm(main), model_(plot), legend_(nullptr), band_(new QRubberBand(QRubberBand::Rectangle, this)),
      menu_(new QMenu("&Plot", this)) {
  QFont font;
  font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
  font.setPixelSize(14);
  setFont(font);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  resize(900, 620);
  // The model is built before the legend box exists, because the box sizes itself from the model's
  // legend in its constructor.
  model_.Build();
  legend_ = new TPlotLegendBox(model_, this);
  legend_->SetOnToggled([this] { update(); });
  legend_->SetOnDragged([this] {
    // The model records where the box now sits relative to the plot area, so later Relayout(false)
    // calls keep it there.
    model_.KeepLegendAt(layout_.area, {legend_->x(), legend_->y()}, legend_->width(), legend_->height());
  });
  // The menu is built before the curve items, because RebuildCurveItems appends after the fixed
  // items and its UpdateMenu call needs legendItem_ and the submenus to exist.
  BuildMenu();
  RebuildCurveItems();
  ShowLegendBox();
  Relayout(true);
  Fill();
  auto* opener = new QShortcut(QKeySequence("Ctrl+Z"), this);
  opener->setContext(Qt::WidgetWithChildrenShortcut);
  // When the menu is merged into the main menu bar, Ctrl+Z opens it there. Otherwise it pops up at
  // the window's top-left corner.
  connect(opener, &QShortcut::activated, this, [this] {
    QMenuBar* bar = Main().menuBar();
    if (bar->actions().contains(menu_->menuAction())) bar->setActiveAction(menu_->menuAction());
    else menu_->popup(mapToGlobal(QPoint(0, 0)));
  });
}

TPlotForm::~TPlotForm() = default;

void TPlotForm::Fill() { ShowTitle(Q(model_.Plot().Caption)); }

void TPlotForm::ShowTitle(const QString& graph) {
  setWindowTitle(graph + " - " + Q(ProjectShortName(Main().Project().FileName)));
}

QSize TPlotForm::sizeHint() const {
  constexpr double kShareOfWorkArea = 0.7;
  const auto* frame = qobject_cast<const QMdiSubWindow*>(parentWidget());
  // In a work area the hint is 70% of the viewport: 1400×900 gives 980×630.
  if (const QMdiArea* area = frame ? frame->mdiArea() : nullptr) return area->viewport()->size() * kShareOfWorkArea;
  return {900, 620};
}

// Refit follows the rebuild, because the entry texts and font may have changed. Relayout(true)
// then sends the legend back to the bottom-right corner.
void TPlotForm::Renew() {
  model_.Build();
  RebuildCurveItems();
  legend_->Refit();
  ShowLegendBox();
  Relayout(true);
}

QPrinter& TPlotForm::Printer() {
  // The printer is made on first use and kept for the window's life, so choices from Page Setup
  // and the print dialog carry over. It starts with 1-inch margins.
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
  }
  return *printer_;
}

// ---- menu -------------------------------------------------------------------

QMenu* TPlotForm::TaggedMenu(const QString& title, const std::vector<std::pair<QString, int>>& items,
                             void (TPlotForm::*command)(int)) {
  QMenu* sub = menu_->addMenu(title);
  auto* group = new QActionGroup(sub);
  for (const auto& [text, tag] : items) {
    // An empty text makes a separator; its tag is ignored.
    if (text.isEmpty()) {
      sub->addSeparator();
      continue;
    }
    QAction* item = sub->addAction(text);
    item->setCheckable(true);
    item->setData(tag);
    group->addAction(item);
    // The init-capture copies the tag, because a structured binding cannot be captured directly
    // before C++20. The command is called through its member pointer with that tag.
    connect(item, &QAction::triggered, this, [this, command, tag = tag] { (this->*command)(tag); });
  }
  return sub;
}

void TPlotForm::BuildMenu() {
  const auto toggle = [this](const QString& text, void (TPlotForm::*command)()) {
    QAction* item = menu_->addAction(text, this, command);
    item->setCheckable(true);
    return item;
  };
  legendItem_ = toggle("Show &Legend", &TPlotForm::ToggleLegend);
  layersItem_ = toggle("Show &Soil Layer", &TPlotForm::ToggleLayers);
  wallItem_ = toggle("Show &Wall Geometry", &TPlotForm::ToggleWall);
  markersMenu_ = TaggedMenu("Show &Markers",
                            {{"&Never", 0}, {"", 0}, {"Every &Increment", 1}, {"Every &2 Increments", 2},
                             {"Every &3 Incrments", 3}, {"Every &5 Increments", 5}, {"Every &10 Incements", 10}},
                            &TPlotForm::SetMarkers);
  // Font tags are tenths of the default size: "1.5 * Default" carries 15.
  fontMenu_ = TaggedMenu("&Font Size",
                         {{"&Default", 10}, {"", 0}, {"1.5 * Default", 15}, {"2 * Default", 20},
                          {"2.5 * Default", 25}, {"3 * Default", 30}, {"4 * Default", 40}},
                         &TPlotForm::SetFontFactor);
  widthMenu_ = TaggedMenu("&Line Width",
                          {{"&Default", 1}, {"", 0}, {"2 * Default", 2}, {"4 * Default", 4}, {"6 * Default", 6},
                           {"10 * Default", 10}},
                          &TPlotForm::SetLineWidth);
  menu_->addAction("&Graph Title", this, &TPlotForm::EditTitle);
  menu_->addAction("&Edit Legend", this, &TPlotForm::EditLegend);
  menu_->addAction("&Active Curves", this, &TPlotForm::ChooseCurves);
  menu_->addSeparator();
  menu_->addAction("&Print...", this, &TPlotForm::Print);
  menu_->addAction("P&age Setup", this, &TPlotForm::PageSetup);
  menu_->addAction("&Save To Disk...", this, &TPlotForm::SaveToDisk);
  menu_->addSeparator();
  connect(menu_, &QMenu::aboutToShow, this, &TPlotForm::UpdateMenu);
}

void TPlotForm::RebuildCurveItems() {
  // Deleting an action also removes it from the menu.
  for (QAction* item : curveItems_) delete item;
  curveItems_.clear();
  for (const TLegendItem& entry : model_.Legend()) {
    // Doubling '&' shows a literal ampersand instead of marking a mnemonic.
    QAction* item = menu_->addAction(Q(entry.text).replace('&', "&&"));
    item->setCheckable(true);
    item->setData(entry.curve);
    // The item holds the curve index and flips the curve's Active flag directly. The legend box
    // repaints to move its " *", and the plot repaints.
    connect(item, &QAction::triggered, this, [this, curve = entry.curve] {
      plot::TLine& line = model_.Plot().Curve(curve);
      line.Active = !line.Active;
      legend_->update();
      update();
    });
    curveItems_.push_back(item);
  }
  UpdateMenu();
}

void TPlotForm::UpdateMenu() {
  const plot::TGraphPlot& plot = model_.Plot();
  legendItem_->setChecked(plot.ShowLegend);
  legendItem_->setVisible(plot.CurveCount() > 0);
  layersItem_->setChecked(plot.ShowLayers);
  layersItem_->setVisible(plot.LayerCount() > 0);
  wallItem_->setVisible(plot.WallLineCount > 0);
  // The wall item is offered only when there are wall lines, and can be used only while layers are
  // shown.
  wallItem_->setEnabled(plot.ShowLayers);
  wallItem_->setChecked(plot.ShowWall);
  fontMenu_->menuAction()->setVisible(plot.ShowFontWidth);
  widthMenu_->menuAction()->setVisible(plot.ShowFontWidth);
  const auto check = [](QMenu* sub, int value) {
    for (QAction* item : sub->actions())
      if (!item->isSeparator()) item->setChecked(item->data().toInt() == value);
  };
  check(markersMenu_, plot.Markers);
  check(fontMenu_, plot.SizeFont);
  check(widthMenu_, plot.WidthLine);
  for (QAction* item : curveItems_) item->setChecked(plot.Curve(item->data().toInt()).Active);
}

// ---- commands ---------------------------------------------------------------

void TPlotForm::ShowLegendBox() {
  legend_->setVisible(model_.Plot().CurveCount() > 0 && model_.Plot().ShowLegend);
}

void TPlotForm::ToggleLegend() {
  model_.Plot().ShowLegend = !model_.Plot().ShowLegend;
  ShowLegendBox();
}

void TPlotForm::ToggleLayers() {
  model_.Plot().ShowLayers = !model_.Plot().ShowLayers;
  // Layers and wall change the plot area, so the legend goes back to the bottom-right corner.
  Relayout(true);
}

void TPlotForm::ToggleWall() {
  model_.Plot().ShowWall = !model_.Plot().ShowWall;
  Relayout(true);
}

void TPlotForm::SetMarkers(int interval) {
  model_.Plot().Markers = interval;
  // Markers and line width change only the drawing, not the layout.
  update();
}

void TPlotForm::SetFontFactor(int tenths) {
  model_.Plot().SizeFont = tenths;
  // A new font factor changes the legend's size and the layout's margins.
  legend_->Refit();
  Relayout(true);
}

void TPlotForm::SetLineWidth(int factor) {
  model_.Plot().WidthLine = factor;
  update();
}

void TPlotForm::EditTitle() {
  plot::TGraphPlot& plot = model_.Plot();
  TfrmGraphCaption dialog(Q(plot.Title), plot.TitleAt == plot::TitlePlace::Top, this);
  dialog.exec();
  // Closed in whatever way, the dialog's title holds.
  plot.Title = dialog.Title().toStdString();
  plot.TitleAt = dialog.Top() ? plot::TitlePlace::Top : plot::TitlePlace::Bottom;
  // The title's space may change the plot area; the legend keeps its place.
  Relayout(false);
}

void TPlotForm::EditLegend() {
  // The callback lets the dialog show its messages through the main window's services.
  TfrmLineNames dialog(model_.Names(), [this](const QString& text) { Inform(text); }, this);
  if (dialog.exec() != QDialog::Accepted) return;
  model_.ApplyNames(dialog.State().Names());
  RebuildCurveItems();
  // The menu texts and the box width follow the new names.
  legend_->Fit(logicalDpiX() / 4);
  Relayout(false);
}

void TPlotForm::ChooseCurves() {
  TfrmActiveLines dialog(model_.Names(), model_.States(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  model_.ApplyStates(dialog.State().States());
  RebuildCurveItems();
  legend_->Fit(logicalDpiX() / 4);
  // Which curves are listed changed, so the box's visibility is checked again.
  ShowLegendBox();
  Relayout(false);
}

void TPlotForm::Print() {
  QPrintDialog dialog(&Printer(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  const plot::PixelRect region = PrintPlot(Printer(), model_.Plot(), model_.Ranges());
  // A region with no width means the painter would not start on the printer. The output file name
  // goes along as the warning's detail.
  if (region.width() <= 0) Main().Services().Warn(this, "The graph could not be printed.", Printer().outputFileName());
  update();
}

void TPlotForm::PageSetup() {
  QPageSetupDialog dialog(&Printer(), this);
  dialog.exec();
}

void TPlotForm::SaveToDisk() {
  const QString folder = QFileInfo(Q(Main().Project().FileName)).absolutePath();
  // The proposed name is the trimmed caption plus ".png", in the project file's folder.
  const QString proposal = QDir(folder).filePath(Q(model_.Plot().Caption).trimmed() + ".png");
  QString path = Main().Services().SaveFileOfType(this, "Save To Disk", proposal, kPictureFilter);
  if (path.isEmpty()) return;
  // A name typed without a suffix is saved as PNG.
  if (QFileInfo(path).suffix().isEmpty()) path += ".png";
  TdlgFormat format(this);
  const int result = format.exec();
  if (result == TdlgFormat::kAbort) return Inform(kNotEnoughMemory);
  if (result != QDialog::Accepted) return;
  const TPictureSize size = format.Size();
  // An empty result means the picture was written.
  const std::string problem = plot::SavePlotPicture(model_.Plot(), model_.Ranges(), path,
                                                    {size.width, size.height, size.pixelsPerInch,
                                                     Q(model_.Plot().Caption), Q(model_.Plot().Title)});
  if (problem == kNotEnoughMemory) Inform(kNotEnoughMemory);
  else if (!problem.empty()) Main().Services().Warn(this, Q(problem));
}

void TPlotForm::Inform(const QString& text) { Main().Services().Inform(this, text); }

// ---- screen -----------------------------------------------------------------

plot::RenderFrame TPlotForm::ScreenFrame() const {
  return {plot::RenderTarget::Screen, {0, 0, width(), height()}, logicalDpiX(), logicalDpiY()};
}

void TPlotForm::Relayout(bool placeLegend) {
  layout_ = plot::MakeLayout(model_.Plot(), ScreenFrame());
  if (placeLegend) model_.PlaceLegendBottomRight();
  // The model gives the legend's place relative to the plot area. That place is then clamped to
  // the window: in an 800-pixel-wide window a 120-pixel box placed at x = 750 moves to 680.
  const plot::PixelPoint place = model_.LegendTopLeft(layout_.area, legend_->width(), legend_->height());
  QPoint at(place.x, place.y);
  at.setX(std::max(0, std::min(at.x(), width() - legend_->width())));
  at.setY(std::max(0, std::min(at.y(), height() - legend_->height())));
  legend_->move(at);
  update();
}

void TPlotForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The window paints opaquely, so even without ranges the whole widget is filled.
  if (!model_.HasRanges()) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  // The painted layout replaces layout_, so mouse handling uses the area just drawn.
  layout_ = plot::PaintPlot(painter, model_.Plot(), ScreenFrame(), model_.Ranges());
}

// Only the first show maximises the frame; the layout is then redone at the maximised size.
void TPlotForm::showEvent(QShowEvent*) {
  // A graph opens maximised in the work area.
  if (shown_) return;
  shown_ = true;
  if (QWidget* frame = parentWidget()) frame->showMaximized();
  Relayout(true);
}

void TPlotForm::resizeEvent(QResizeEvent*) { Relayout(false); }

void TPlotForm::mouseMoveEvent(QMouseEvent* event) {
  // The pointer is clamped to the plot area, so the band and the readout stop at its edges even
  // when the pointer is outside.
  const plot::PixelPoint p = plot::LimitToArea(layout_.area, Pixel(event->position().toPoint()));
  if (banding_) band_->setGeometry(QRect(QPoint(anchor_.x, anchor_.y), QPoint(p.x, p.y)).normalized());
  if (model_.HasRanges()) ShowTitle(Q(model_.Readout(layout_.area, p)));
}

void TPlotForm::leaveEvent(QEvent*) { Fill(); }

void TPlotForm::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Presses outside the plot area, or with no ranges, do nothing.
  if (!model_.HasRanges() || !Inside(layout_.area, at)) return;
  if (event->button() == Qt::LeftButton) {
    banding_ = true;
    anchor_ = Pixel(at);
    band_->setGeometry(QRect(at, QSize()));
    band_->show();
  } else if (event->button() == Qt::RightButton) {
    model_.ZoomOut(layout_.area, Pixel(at));
    update();
  }
}

void TPlotForm::mouseReleaseEvent(QMouseEvent* event) {
  if (!banding_) return;
  banding_ = false;
  band_->hide();
  // The release point is passed unclamped. The plot repaints only when ZoomToBand reports that the
  // ranges changed.
  if (model_.ZoomToBand(layout_.area, anchor_, Pixel(event->position().toPoint()))) update();
}

} // namespace korva
