// The window of one graph inside the main window: the graph painted to fit,
// a movable legend, the pointer's values in the title, zoom by a dragged
// band and out by a right click, and the "&Plot" menu merged into the menu
// bar while the window is active (Ctrl+Z opens it).
#pragma once

#include <QPrinter>
#include <map>
#include <memory>

#include "app/graphs/plot_window_model.h"
#include "app/shell/child_form.h"
#include "plot_layout.h"

class QAction;
class QActionGroup;
class QRubberBand;

namespace korva {

class TPlotLegendBox;

// Prints the graph on one page of the printer, the page less its margins
// (raised to the printer's unprintable border); returns that region in the
// printer's pixels, empty when the printer would not start.
plot::PixelRect PrintPlot(QPrinter& printer, const plot::TGraphPlot& plot, const plot::AxisRanges& ranges);

class TPlotForm : public TChildForm {
  Q_OBJECT

 public:
  TPlotForm(TMainForm& main, plot::TGraphPlot& plot);
  ~TPlotForm() override;

  // The title: the graph's name and the project's file.
  void Fill() override;
  // Cascaded in the work area, a graph keeps most of it.
  QSize sizeHint() const override;

  QMenu* MergedMenu() override { return menu_; }
  // Cone data read for one project; a result graph follows the project's results instead.
  bool ClosesWithProject() const override { return true; }

  // The plot's data changed under the window: full ranges, legend and
  // curve items anew.
  void Renew();

  TPlotWindowModel& Model() { return model_; }
  const plot::PlotLayout& Layout() const { return layout_; }
  TPlotLegendBox* LegendBox() const { return legend_; }
  QMenu* Menu() const { return menu_; }
  // The menu's items as the user sees them when it opens.
  void UpdateMenu();
  QPrinter& Printer();

  // The menu's commands.
  void ToggleLegend();
  void ToggleLayers();
  void ToggleWall();
  void SetMarkers(int interval);
  void SetFontFactor(int tenths);
  void SetLineWidth(int factor);
  void EditTitle();
  void EditLegend();
  void ChooseCurves();
  void Print();
  void PageSetup();
  void SaveToDisk();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The title with `graph` for the graph's name: the name alone, or with the pointer's values.
  void ShowTitle(const QString& graph);
  void BuildMenu();
  QMenu* TaggedMenu(const QString& title, const std::vector<std::pair<QString, int>>& items,
                    void (TPlotForm::*command)(int));
  void RebuildCurveItems();
  // The screen layout; with `placeLegend` the legend goes to the plot
  // area's bottom-right corner, else it keeps its place in the plot area.
  // The legend is then kept in the window.
  void Relayout(bool placeLegend);
  void ShowLegendBox();
  plot::RenderFrame ScreenFrame() const;
  void Inform(const QString& text);

  TPlotWindowModel model_;
  plot::PlotLayout layout_;
  TPlotLegendBox* legend_;
  QRubberBand* band_;
  bool shown_ = false;
  bool banding_ = false;
  plot::PixelPoint anchor_;
  QMenu* menu_;
  QAction* legendItem_ = nullptr;
  QAction* layersItem_ = nullptr;
  QAction* wallItem_ = nullptr;
  QMenu* markersMenu_ = nullptr;
  QMenu* fontMenu_ = nullptr;
  QMenu* widthMenu_ = nullptr;
  std::vector<QAction*> curveItems_;
  std::unique_ptr<QPrinter> printer_;
};

} // namespace korva
