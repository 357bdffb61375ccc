// The plot window offscreen: zoom by the mouse, the legend and its dialogs,
// the font size, the title dialog, printing to PDF and saving a picture;
// and the graph windows in the main window: the Graphics items after a
// run, under tension, and the cone data graph renewed under its window.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <limits>

#include "app/graphs/graph_windows.h"
#include "app/graphs/plot_dialogs.h"
#include "app/graphs/plot_legend_box.h"
#include "app/graphs/plot_window.h"
#include "app/shell/main_form.h"
#include "components/entry/data_edit_field.h"
#include "tests/app/shell/scripted_services.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// Runs `act` on the next modal dialog as soon as it shows.
template <typename Dialog>
void WhenShown(std::function<void(Dialog&)> act) {
  // A zero-delay single shot fires once the event loop runs again, which for a modal dialog is
  // inside its own exec loop, so the callback finds that dialog as the active modal widget.
  // QVERIFY inside the lambda only returns from the lambda: a missing dialog records a failure but
  // does not stop the calling test.
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    act(*dialog);
  });
}

// n curves, curve i from (0, 0) to (10 (i + 1), 100).
void FillCurves(plot::TGraphPlot& plot, int n) {
  plot.Caption = "Test Graph";
  plot.XCaption = "Load";
  plot.YCaption = "Depth";
  plot.SetCurveCount(n);
  plot.SetPointCount(2);
  // Only point 1 of each curve is set, so with n = 3 the end points are (10, 100), (20, 100) and
  // (30, 100): the full X range grows with n while Y stays at 100.
  for (int i = 0; i < n; ++i) plot.Point(i, 1) = {10.0L * (i + 1), 100};
}

// Searches depth first, submenus included, and returns the first action whose text matches
// exactly, ampersands and all; it returns nullptr when none does, and the tests dereference the
// result without a check.
QAction* Item(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    if (action->text() == text) return action;
    if (action->menu())
      if (QAction* inner = Item(action->menu(), text)) return inner;
  }
  return nullptr;
}

// The curve items: every action after the menu's second separator.
QStringList CurveItems(QMenu* menu) {
  QStringList items;
  int separators = 0;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) ++separators;
    else if (separators == 2) items << action->text();
  }
  return items;
}

// The compile-time KORVA_BIN_DIR is passed to each TMainForm as its second argument, the directory
// one test replaces with its own holding another libkorva.so.
QString Bin() { return KORVA_BIN_DIR; }

} // namespace

class PlotWindowTest : public QObject {
  Q_OBJECT

 private:
  // Both directories live as long as the test object, so files written to work_ by one test are
  // still there in later ones; each test writes under its own file names.
  QTemporaryDir settings_, work_;
  // services_ answer the file dialogs from saveNames and chosenFilters and record each message box
  // text in boxes.
  TScriptedServices services_;
  std::unique_ptr<TMainForm> form_;
  std::unique_ptr<plot::TGraphPlot> plot_;

  // A plot window on a plot of n curves, sized as a window would be.
  TPlotForm& Window(int n) {
    // The old form goes first, before plot_ is replaced, because its plot window was built on the
    // old plot.
    form_ = std::make_unique<TMainForm>(services_, Bin());
    plot_ = std::make_unique<plot::TGraphPlot>();
    FillCurves(*plot_, n);
    // The window is built on *plot_, and later tests edit and read plot_ expecting the window's
    // changes to appear there, so plot_ has to stay alive as long as form_ does.
    form_->RegisterChild("graph", [this](TMainForm& main) { return new TPlotForm(main, *plot_); });
    auto* window = static_cast<TPlotForm*>(form_->ShowChild("graph"));
    // The window's parent frame is resized rather than the window, making the plot area large
    // enough for the pixel offsets the tests click at; the zoom test checks it is over 100 by 100.
    window->parentWidget()->resize(1000, 700);
    form_->show();
    return *window;
  }

  QString CopyExample(const QString& name) { return korva::CopyExample(work_.path(), name); }

  // Save To Disk into `path` with the given Save Attributes.
  void SaveAs(TPlotForm& window, const QString& path, long double height, long double width, long double ppi) {
    // The next save dialog answers with path, and the Format dialog that follows gets the three
    // values and is confirmed from the event loop, so SaveToDisk passes through both dialogs with
    // no user.
    services_.saveNames = {path};
    WhenShown<TdlgFormat>([=](TdlgFormat& dialog) {
      dialog.HeightField()->SetNumber(height);
      dialog.WidthField()->SetNumber(width);
      dialog.PixelsField()->SetNumber(ppi);
      dialog.Confirm();
    });
    window.SaveToDisk();
  }

 private slots:
  void initTestCase() {
    // Runs once before the first test, with the temporary settings directory.
    KeepSettingsIn(settings_.path());
  }
  void cleanup() {
    // QtTest calls cleanup after every test function. Destroying the form closes its windows, and
    // resetting services_ drops queued answers and recorded boxes so one test's leftovers never
    // answer another's dialog.
    form_.reset();
    services_ = TScriptedServices();
  }

  void mouseZoomsInByABandAndOutByARightClick() {
    TPlotForm& window = Window(1); // X 0 to 10, Y 0 to 100
    // The ranges as first shown, the baseline each step below is compared against.
    const plot::AxisRanges full = window.Model().FullRanges();
    const plot::PixelRect a = window.Layout().area;
    QVERIFY(a.width() > 100 && a.height() > 100);
    // A still click and a band of no height leave the ranges.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(a.left + 50, a.top + 50));
    QCOMPARE(window.Model().Ranges(), full);
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(a.left + 10, a.top + 40));
    QTest::mouseMove(&window, QPoint(a.left + 90, a.top + 40));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(a.left + 90, a.top + 40));
    QCOMPARE(window.Model().Ranges(), full);
    // A narrow band at the right end: a twentieth of the range, ending at the full maximum.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(a.right - 3, a.top + 10));
    QTest::mouseMove(&window, QPoint(a.right - 1, a.bottom - 10));
    // While the button is held over the area, the title shows the pointer's values after the
    // caption.
    QVERIFY(window.windowTitle().startsWith("Test Graph X: "));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(a.right - 1, a.bottom - 10));
    const plot::AxisRanges zoomed = window.Model().Ranges();
    // Both sides are cast to double so QCOMPARE uses its fuzzy double comparison rather than exact
    // equality.
    QCOMPARE(static_cast<double>(zoomed.x.max), static_cast<double>(full.x.max));
    QCOMPARE(static_cast<double>(zoomed.x.max - zoomed.x.min), static_cast<double>((full.x.max - full.x.min) / 20));
    // Right clicks widen twice each until the full range.
    for (int click = 0; click < 6; ++click) QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(a.left + 5, a.top + 5));
    QCOMPARE(window.Model().Ranges(), full);
    // A press outside the plot area does nothing.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(a.left - 20, a.top - 20));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(a.left + 200, a.top + 200));
    QCOMPARE(window.Model().Ranges(), full);
  }

  void twentyFiveCurvesListTwentyAndTheDialogAllTwentyFive() {
    TPlotForm& window = Window(25);
    // Twenty curve items and a legend of twenty 16-pixel entries plus 3 pixels: only the first 20
    // of 25 curves are listed at first.
    QCOMPARE(CurveItems(window.Menu()).size(), 20);
    QCOMPARE(window.LegendBox()->height(), 20 * 16 + 3);
    QStringList entries;
    // The rows are read before the dialog is rejected; rows 1 to 20 begin " yes" and rows 21 to 25
    // begin " no ".
    WhenShown<TfrmActiveLines>([&entries](TfrmActiveLines& dialog) {
      for (int i = 0; i < dialog.List()->count(); ++i) entries << dialog.List()->item(i)->text();
      dialog.reject();
    });
    window.ChooseCurves();
    QCOMPARE(entries.size(), 25);
    QCOMPARE(entries[19], QString(" yes :    Curve #20"));
    QCOMPARE(entries[20], QString(" no  :    Curve #21"));
    QCOMPARE(entries[24], QString(" no  :    Curve #25"));
    QCOMPARE(CurveItems(window.Menu()).size(), 20); // Cancel changes nothing
  }

  void renamingAfterUnlistingAnEarlierCurveRenamesThatCurve() {
    TPlotForm& window = Window(3);
    WhenShown<TfrmActiveLines>([](TfrmActiveLines& dialog) {
      // Row 0 is Curve #1; toggling it and accepting unlists it, which leaves curves 2 and 3 in
      // the menu.
      dialog.List()->setCurrentRow(0);
      dialog.ToggleSelected();
      dialog.accept();
    });
    window.ChooseCurves();
    QCOMPARE(CurveItems(window.Menu()), (QStringList{"Curve #2", "Curve #3"}));
    // The names dialog's rows follow curve indices, not the listed curves: row 1 is Curve #2
    // although it is listed first, and row 0 still renames the unlisted Curve #1.
    WhenShown<TfrmLineNames>([](TfrmLineNames& dialog) {
      dialog.List()->setCurrentRow(1);
      dialog.Edit()->setText("FHWA");
      QTest::keyClick(dialog.Edit(), Qt::Key_Return);
      QVERIFY(dialog.isVisible()); // Enter renames; the dialog stays for the next
      dialog.List()->setCurrentRow(0);
      dialog.Edit()->setText("Unlisted");
      QTest::keyClick(dialog.Edit(), Qt::Key_Return);
      // Renaming row 0 leaves row 1's new name in place.
      QCOMPARE(dialog.List()->item(1)->text(), QString("FHWA"));
      dialog.accept();
    });
    window.EditLegend();
    // Both names reach the plot's curves, while the legend and the menu show only listed curves,
    // so there FHWA comes first.
    QCOMPARE(plot_->Curve(0).Name, std::string("Unlisted"));
    QCOMPARE(plot_->Curve(1).Name, std::string("FHWA"));
    QCOMPARE(window.Model().Legend()[0].text, std::string("FHWA"));
    QCOMPARE(CurveItems(window.Menu()), (QStringList{"FHWA", "Curve #3"}));
  }

  void anEmptyNameIsRefused() {
    TPlotForm& window = Window(2);
    QString shown;
    WhenShown<TfrmLineNames>([&shown](TfrmLineNames& dialog) {
      dialog.Edit()->clear();
      // Enter on an empty field raises a message box and puts the curve's old name back in the
      // field instead of renaming.
      QTest::keyClick(dialog.Edit(), Qt::Key_Return);
      shown = dialog.Edit()->text();
      dialog.accept();
    });
    window.EditLegend();
    // The first box recorded by the scripted services is the refusal.
    QCOMPARE(services_.boxes.value(0), QString("The line must have a name!|"));
    QCOMPARE(shown, QString("Curve #1"));
    QCOMPARE(window.Model().Legend()[0].text, std::string("Curve #1"));
  }

  void twiceTheDefaultFontDoublesTheLegendAndPlacesItInTheCorner() {
    TPlotForm& window = Window(2);
    TPlotLegendBox* legend = window.LegendBox();
    // Placing the legend at the top-left corner first lets the corner checks below show that the
    // font change moved it.
    legend->move(0, 0);
    // The item found by text is triggered directly, so no menu has to open.
    Item(window.Menu(), "2 * Default")->trigger();
    // The plot stores 20 while the legend uses 22-point text with 33-pixel entries; two curves
    // give 2 × 33 + 3 = 69 pixels of height.
    QCOMPARE(plot_->SizeFont, 20);
    QCOMPARE(window.Model().LegendFontSize(), 22);
    QCOMPARE(window.Model().ItemHeight(), 33);
    QCOMPARE(legend->height(), 2 * 33 + 3);
    QCOMPARE(legend->font().pointSize(), 22);
    const plot::PixelRect a = window.Layout().area;
    // QRect::right() and bottom() are one less than left plus width and top plus height, hence the
    // + 1 to line up with the area's right and bottom values.
    QCOMPARE(legend->geometry().right() + 1, a.right);
    QCOMPARE(legend->geometry().bottom() + 1, a.bottom);
    // UpdateMenu refreshes the check marks before they are read.
    window.UpdateMenu();
    QVERIFY(Item(window.Menu(), "2 * Default")->isChecked());
    // Default passes either unchecked or when its data is 1.
    QVERIFY(!Item(window.Menu(), "&Default")->isChecked() || Item(window.Menu(), "&Default")->data().toInt() == 1);
  }

  void theTitleDialogClosedByItsWindowButtonStillApplies() {
    TPlotForm& window = Window(1);
    const plot::PixelRect before = window.Layout().area;
    WhenShown<TfrmGraphCaption>([](TfrmGraphCaption& dialog) {
      // The title goes into the dialog's line edit, and the dialog is closed with close(), as by
      // its window button, not accepted.
      dialog.findChild<QLineEdit*>()->setText("Pile P-1");
      dialog.close();
    });
    window.EditTitle();
    QCOMPARE(plot_->Title, std::string("Pile P-1"));
    // The new title is placed at the bottom, and the plot area's bottom moves up to leave room for
    // it.
    QVERIFY(plot_->TitleAt == plot::TitlePlace::Bottom);
    QVERIFY(window.Layout().area.bottom < before.bottom); // room for the title
  }

  void theLegendGoesOffAndComesBack() {
    TPlotForm& window = Window(2);
    // UpdateMenu runs first so the item's visibility and check mark reflect the plot.
    window.UpdateMenu();
    QAction* item = Item(window.Menu(), "Show &Legend");
    QVERIFY(item->isVisible() && item->isChecked());
    QVERIFY(window.LegendBox()->isVisible());
    // Triggering switches plot_->ShowLegend and hides the legend box at once; the check mark is
    // read only after UpdateMenu.
    item->trigger();
    QVERIFY(!plot_->ShowLegend);
    QVERIFY(!window.LegendBox()->isVisible());
    window.UpdateMenu();
    QVERIFY(item->isVisible() && !item->isChecked());
    item->trigger();
    QVERIFY(plot_->ShowLegend);
    QVERIFY(window.LegendBox()->isVisible());
    // The menu merges into the main menu bar while the window is active.
    QVERIFY(form_->menuBar()->actions().contains(window.Menu()->menuAction()));
  }

  void thePlotMenuItsCurveItemsAndTheLegendSwitchCurves() {
    TPlotForm& window = Window(2);
    window.UpdateMenu();
    const QList<QAction*> items = window.Menu()->actions();
    // Fourteen fixed entries, two of them separators with empty text, and then one item per curve:
    // 14 + 2 = 16.
    QCOMPARE(items.size(), 16);
    const QStringList captions{"Show &Legend", "Show &Soil Layer", "Show &Wall Geometry", "Show &Markers",
                               "&Font Size", "&Line Width", "&Graph Title", "&Edit Legend", "&Active Curves", "",
                               "&Print...", "P&age Setup", "&Save To Disk...", "", "Curve #1", "Curve #2"};
    for (int i = 0; i < captions.size(); ++i) QCOMPARE(items[i]->text(), captions[i]);
    QVERIFY(!items[1]->isVisible()); // no layers
    QVERIFY(!items[2]->isVisible()); // no wall
    // With no other choice made, the markers submenu has Every Increment checked.
    QVERIFY(Item(window.Menu(), "Every &Increment")->isChecked());
    // items[14] is Curve #1; triggering it makes that curve inactive in the plot, and after
    // UpdateMenu only Curve #2 stays checked.
    items[14]->trigger();
    QVERIFY(!plot_->Curve(0).Active);
    window.UpdateMenu();
    QVERIFY(!items[14]->isChecked() && items[15]->isChecked());
    // A double click on the second legend entry switches the second curve.
    QTest::mouseDClick(window.LegendBox(), Qt::LeftButton, {}, QPoint(10, 1 + 16 + 8));
    QVERIFY(!plot_->Curve(1).Active);
    // A dragged legend stays inside the window.
    TPlotLegendBox* legend = window.LegendBox();
    // The legend is dragged far past each corner in window coordinates, and its position is
    // clamped to the window: (0, 0) at the top left, and the window's size less its own at the
    // bottom right.
    QTest::mousePress(legend, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(legend, legend->mapFromParent(QPoint(-300, -300)));
    QCOMPARE(legend->pos(), QPoint(0, 0));
    QTest::mouseMove(legend, legend->mapFromParent(QPoint(window.width() + 300, window.height() + 300)));
    QCOMPARE(legend->pos(), QPoint(window.width() - legend->width(), window.height() - legend->height()));
    QTest::mouseRelease(legend, Qt::LeftButton, {}, QPoint(5, 5));
    // Ctrl+Z opens the menu in the menu bar.
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    window.setFocus();
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form_->menuBar()->activeAction(), window.Menu()->menuAction());
    // The opened menu is closed so it does not stay up into the next test.
    window.Menu()->close();
  }

  void theSoilLayerStripComesWithLayers() {
    TPlotForm& window = Window(1);
    // The layers are added to plot_ after the window exists, and Renew has the window take them up
    // before the menu is refreshed.
    plot_->SetLayerCount(2);
    plot_->LayerPoint(0, 0) = {7, 40};
    plot_->LayerPoint(1, 0) = {1, 100};
    window.Renew();
    window.UpdateMenu();
    QAction* layers = Item(window.Menu(), "Show &Soil Layer");
    // With layers present the item is shown, but it stays unchecked until the strip is turned on.
    QVERIFY(layers->isVisible() && !layers->isChecked());
    const plot::PixelRect before = window.Layout().area;
    QCOMPARE(window.Layout().strip.width(), 0);
    layers->trigger();
    QVERIFY(plot_->ShowLayers);
    // Turning the strip on narrows the plot area by logicalDpiX pixels, one logical inch, and the
    // legend follows the area's new right edge.
    QCOMPARE(window.Layout().area.right, before.right - window.logicalDpiX());
    QVERIFY(window.Layout().strip.width() > 0);
    QCOMPARE(window.LegendBox()->geometry().right() + 1, window.Layout().area.right);
  }

  void printingFillsThePageLessItsMargins() {
    TPlotForm& window = Window(3);
    const QString pdf = work_.path() + "/printed.pdf";
    QPrinter& printer = window.Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // PrintPlot draws through the window's printer and returns the region used; the expected
    // region lies dpi pixels in from each edge of the full page, a one-inch margin on all four
    // sides.
    const plot::PixelRect region = PrintPlot(printer, *plot_, window.Model().Ranges());
    const int dpi = printer.resolution();
    const QRect paper = printer.pageLayout().fullRectPixels(dpi);
    QCOMPARE(region, (plot::PixelRect{dpi, dpi, paper.width() - dpi, paper.height() - dpi}));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.contains("/Count 1"));
    // Counting "/Type /Page" followed by a newline or a space leaves out "/Type /Pages", so this
    // counts page objects alone: exactly one, matching "/Count 1".
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
    QCOMPARE(printer.docName(), QString("Test Graph")); // the job's title
  }

  void savingToDiskWritesThePictureOfTheSizeAsked() {
    TPlotForm& window = Window(2);
    // Two by two at 10 pixels per inch gives 2 × 10 = 20 pixels a side; the name has no extension
    // and the file appears as small.png.
    SaveAs(window, work_.path() + "/small", 2, 2, 10);
    QImage small(work_.path() + "/small.png");
    QCOMPARE(small.size(), QSize(20, 20));
    // 10 pixels per inch over 0.0254 metres per inch is 393.7, stored as 394 dots per metre.
    QCOMPARE(small.dotsPerMeterX(), 394); // laid out at its own 10 pixels per inch
    // At 1000 pixels per inch, 1000 by 1000 would be 1,000,000 pixels a side; the expected result
    // is a memory message and no file left behind.
    SaveAs(window, work_.path() + "/large.png", 1000, 1000, 1000);
    QCOMPARE(services_.boxes.value(0), QString("There is not enough memory to complete this task.|"));
    QVERIFY(!QFile::exists(work_.path() + "/large.png"));
    // Confirming the dialog unchanged keeps its default size, and the .svg name gives a file with
    // an SVG viewBox.
    services_.saveNames = {work_.path() + "/default.svg"};
    WhenShown<TdlgFormat>([](TdlgFormat& dialog) { dialog.Confirm(); });
    window.SaveToDisk();
    QFile svg(work_.path() + "/default.svg");
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains("viewBox=\"0 0 432 288\""));
  }

  void resultsThatDoNotReadAfterARunSayWhy() {
    // CopyExample copies the named example project into work_ and returns its path.
    const QString project = CopyExample("sand-pipe-si");
    QTemporaryDir engine;
    // KORVA_TRUNCATED_PLOT_ENGINE is copied as libkorva.so into a directory of its own, and that
    // directory goes to the form in place of Bin().
    QVERIFY(QFile::copy(KORVA_TRUNCATED_PLOT_ENGINE, engine.path() + "/libkorva.so"));
    form_ = std::make_unique<TMainForm>(services_, engine.path());
    RegisterGraphWindows(*form_);
    form_->Start({});
    QVERIFY(form_->OpenFileName(project, true));
    // RunAnalysis still returns true; the failure shows only as no loaded plot and a message box.
    QVERIFY(form_->RunAnalysis());
    QVERIFY(!form_->PlotLoaded());
    const QString box = services_.boxes.last();
    QVERIFY2(box.startsWith("An error occured in running the main program.|"), qPrintable(box));
    QVERIFY2(box.contains("sand-pipe-si.kv6p"), qPrintable(box)); // the reader names the file
    // States are refreshed before checking; then the combined command is disabled, and executing
    // it either fails or opens no combined window.
    form_->UpdateCommandStates();
    QVERIFY(!form_->Action("mCombine")->isEnabled());
    QVERIFY(!form_->Execute("mCombine") || !form_->FindChild("combined"));
  }

  void aSecondConeGraphUnderAnOpenWindowGetsFreshRanges() {
    form_ = std::make_unique<TMainForm>(services_, Bin());
    RegisterGraphWindows(*form_);
    // Data without a usable step open no window.
    form_->ShowCurve({"CPT Profile", "Qc, ksf", "Depth, ft", "CPT Data",
                      {{0, 0}, {std::numeric_limits<double>::infinity(), 10}}});
    QVERIFY(!form_->FindChild(kConeGraphChild));
    // Three finite points open the cone graph window, with a full X maximum of 120, the largest X
    // given.
    form_->ShowCurve({"CPT Profile", "Qc, ksf", "Depth, ft", "CPT Data", {{0, 0}, {120, 10}, {80, 20}}});
    auto* window = static_cast<TPlotForm*>(form_->FindChild(kConeGraphChild));
    QVERIFY(window);
    QCOMPARE(static_cast<double>(window->Model().FullRanges().x.max), 120.0);
    // A second data set reuses the same window: the full ranges are worked out again from the new
    // points, 20.5 giving an X maximum of 21 and 30 a Y maximum of 30, the shown ranges equal
    // them, and the legend and menu list only the new curve.
    form_->ShowCurve({"Converted SPT from CPT Data", "SPT, N", "Depth, ft", "Converted SPT", {{0, 0}, {20.5, 30}}});
    QCOMPARE(form_->FindChild(kConeGraphChild), window);
    QCOMPARE(static_cast<double>(window->Model().FullRanges().x.max), 21.0);
    QCOMPARE(static_cast<double>(window->Model().FullRanges().y.max), 30.0);
    QCOMPARE(window->Model().Ranges(), window->Model().FullRanges());
    QCOMPARE(window->Model().Legend()[0].text, std::string("Converted SPT"));
    QCOMPARE(CurveItems(window->Menu()), QStringList{"Converted SPT"});
  }

  void graphWindowsKeepTheirPlaceInTheWorkArea() {
    const QString project = CopyExample("clay-pipe-english");
    form_ = std::make_unique<TMainForm>(services_, Bin());
    RegisterGraphWindows(*form_);
    form_->Start(project);
    form_->show();
    QVERIFY(form_->RunAnalysis());
    QMdiArea* area = form_->findChild<QMdiArea*>();
    for (const char* command : {"mTotal", "mLoad", "mCombine"}) QVERIFY(form_->Execute(command));
    auto* total = static_cast<TPlotForm*>(form_->FindChild("total"));
    auto* load = static_cast<TPlotForm*>(form_->FindChild("load"));
    QVERIFY(total && load);

    // Titled by graph and project; the pointer's values after the graph's name.
    const QString suffix = " - Clay-pipe-english.kv6d";
    QCOMPARE(total->windowTitle(), "Total Capacity vs Depth" + suffix);
    QCOMPARE(load->windowTitle(), "Load Distribution" + suffix);
    const plot::PixelRect a = total->Layout().area;
    // The middle of the plot area; a move sent there with no button held shows the pointer's
    // values in the title.
    const QPointF middle((a.left + a.right) / 2, (a.top + a.bottom) / 2);
    QMouseEvent move(QEvent::MouseMove, middle, total->mapToGlobal(middle), Qt::NoButton, {}, {});
    QApplication::sendEvent(total, &move);
    QVERIFY2(total->windowTitle().startsWith("Total Capacity vs Depth X: "), qPrintable(total->windowTitle()));
    QVERIFY(total->windowTitle().endsWith(suffix));
    // A Leave event takes the values away again, restoring the exact title.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(total, &leave);
    QCOMPARE(total->windowTitle(), "Total Capacity vs Depth" + suffix);

    // Cascaded, each graph keeps most of the work area, its legend inside the plot area.
    QVERIFY(form_->Execute("WindowCascade"));
    // The viewport of the MDI area, the room subwindows are laid out in.
    const QSize room = area->viewport()->size();
    for (QMdiSubWindow* window : area->subWindowList()) {
      // Each cascaded subwindow must be at least 60 percent of the viewport both ways; on failure
      // the message gives the title and both sizes.
      QVERIFY2(window->width() >= 0.6 * room.width() && window->height() >= 0.6 * room.height(),
               qPrintable(QString("%1: %2x%3 of %4x%5").arg(window->windowTitle()).arg(window->width())
                              .arg(window->height()).arg(room.width()).arg(room.height())));
      auto* graph = static_cast<TPlotForm*>(window->widget());
      const plot::PixelRect inside = graph->Layout().area;
      const QRect legend = graph->LegendBox()->geometry();
      // The legend sits flush in the bottom-right corner of the plot area, with the same + 1 as in
      // the font test.
      QCOMPARE(legend.right() + 1, inside.right);
      QCOMPARE(legend.bottom() + 1, inside.bottom);
    }

    // A legend dragged to the top-left corner of the plot area stays there when the window is tiled.
    TPlotLegendBox* legend = total->LegendBox();
    const plot::PixelRect before = total->Layout().area;
    // Pressing at (2, 2) in the legend and moving to the area's top-left plus (2, 2) puts the
    // legend's own corner exactly on the area's corner.
    QTest::mousePress(legend, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(legend, legend->mapFromParent(QPoint(before.left + 2, before.top + 2)));
    QTest::mouseRelease(legend, Qt::LeftButton, {}, QPoint(2, 2));
    // Tiling resizes the window and so moves the area; the legend keeps its place at the area's
    // new top-left corner, not the bottom right.
    QVERIFY(form_->Execute("WindowArrange"));
    const plot::PixelRect after = total->Layout().area;
    QVERIFY(after != before);
    QCOMPARE(legend->pos(), QPoint(after.left, after.top));

    // Over a maximised graph a window comes at its own size, not maximised.
    total->parentWidget()->showMaximized();
    QVERIFY(form_->Execute("ViewReport"));
    auto* report = qobject_cast<QMdiSubWindow*>(form_->FindChild("report")->parentWidget());
    QVERIFY(!report->isMaximized());
    QVERIFY(report->width() < room.width() && report->height() < room.height());
    QVERIFY(total->parentWidget()->isMaximized());
  }

  void graphicsItemsAfterARunAndUnderTension() {
    const QString project = CopyExample("clay-pipe-english"), other = CopyExample("sand-pipe-si");
    form_ = std::make_unique<TMainForm>(services_, Bin());
    RegisterGraphWindows(*form_);
    form_->Start({});
    // Nine graph commands, all disabled before any project has results.
    const QStringList all{"uSkin", "mSkin", "mTip", "mTotal", "mLoad", "mCombine", "mAxial", "mtzcurves", "mQw"};
    for (const QString& name : all) QVERIFY(!form_->Action(name)->isEnabled());
    // The SI project runs first and then the clay project, so the loaded results are the clay
    // project's.
    QVERIFY(form_->OpenFileName(other, true));
    QVERIFY(form_->RunAnalysis());
    QVERIFY(form_->OpenFileName(project, true));
    QVERIFY(form_->RunAnalysis());
    QVERIFY(form_->PlotLoaded());
    form_->UpdateCommandStates();
    for (const QString& name : all) QVERIFY2(form_->Action(name)->isEnabled(), qPrintable(name));
    // The extra t-z command is enabled only when the project's ExtraTzCurves is 1.
    QCOMPARE(form_->Action("Extratzcurves")->isEnabled(), form_->Project().ExtraTzCurves == 1);
    QVERIFY(form_->Execute("mCombine"));
    auto* combined = static_cast<TPlotForm*>(form_->FindChild("combined"));
    QVERIFY(combined);
    // Three legend entries, Total Capacity the last of them.
    QCOMPARE(combined->Model().Legend().size(), size_t{3});
    QCOMPARE(combined->Model().Legend()[2].text, std::string("Total Capacity"));
    QVERIFY(combined->Model().HasRanges());
    // Closing the window takes its menu away; another graph merges its own.
    combined->parentWidget()->close();
    QTRY_VERIFY(!form_->FindChild("combined"));
    QVERIFY(form_->Execute("mAxial"));
    auto* settlement = static_cast<TPlotForm*>(form_->FindChild("settlement"));
    QVERIFY(settlement);
    // The settlement graph's menu is merged into the menu bar as the combined graph's was.
    QVERIFY(form_->menuBar()->actions().contains(settlement->Menu()->menuAction()));

    // LoadingType 1 makes the next run one under tension; afterwards mTip and mQw are the only
    // graph commands disabled, and the combined graph's middle entry becomes Self Weight.
    form_->Project().LoadingType = 1;
    QVERIFY(form_->RunAnalysis());
    QVERIFY(form_->PlotLoaded());
    form_->UpdateCommandStates();
    for (const QString& name : all)
      QCOMPARE(form_->Action(name)->isEnabled(), name != "mTip" && name != "mQw");
    QVERIFY(form_->Execute("mCombine"));
    combined = static_cast<TPlotForm*>(form_->FindChild("combined"));
    QCOMPARE(combined->Model().Legend()[1].text, std::string("Self Weight"));

    // Another project's results renew the open graph's ranges and legend.
    const plot::AxisRanges clay = combined->Model().FullRanges();
    const plot::PixelRect a = combined->Layout().area;
    // The zoom goes straight through the model, so the shown ranges differ from the full ones
    // before the next project opens.
    QVERIFY(combined->Model().ZoomToBand(a, {a.left + 10, a.top + 10}, {a.left + 200, a.top + 200}));
    // The other project's results load into the same combined window: new full ranges, the zoom
    // dropped, and the middle entry back to Tip Resistance.
    QVERIFY(form_->OpenFileName(other, true));
    QVERIFY(form_->PlotLoaded());
    QCOMPARE(form_->FindChild("combined"), combined);
    QVERIFY(combined->Model().FullRanges() != clay);
    QCOMPARE(combined->Model().Ranges(), combined->Model().FullRanges());
    QCOMPARE(combined->Model().Legend()[1].text, std::string("Tip Resistance"));

    // A project opened without results closes the result graphs.
    const QString fresh = CopyExample("fhwa-hpile-english");
    QVERIFY(form_->OpenFileName(fresh, true));
    QVERIFY(!form_->PlotLoaded());
    QTRY_VERIFY(!form_->FindChild("combined"));
  }

  // File > Export Report after a run: PDF on Letter, HTML by the filter, and a message naming the file.
  void exportReportAfterARun() {
    const QString project = korva::CopyExample(work_.path(), "clay-pipe-english", "export"); // without results
    form_ = std::make_unique<TMainForm>(services_, Bin());
    RegisterGraphWindows(*form_);
    form_->Start({});
    QVERIFY(form_->OpenFileName(project, true));
    form_->UpdateCommandStates();
    // Export Report stays disabled until the project has run.
    QVERIFY(!form_->Action("FileExportReport")->isEnabled());
    QVERIFY(form_->RunAnalysis());
    form_->UpdateCommandStates();
    QVERIFY(form_->Action("FileExportReport")->isEnabled());

    const QString pdf = work_.path() + "/report";
    services_.boxes.clear();
    // The name has no extension; with the Letter PDF filter chosen the file is written as
    // report.pdf, and the single message names that path.
    services_.saveNames = {pdf};
    services_.chosenFilters = {"PDF document, Letter (*.pdf)"};
    QVERIFY(form_->Execute("FileExportReport"));
    QCOMPARE(services_.boxes, QStringList{"The calculation report was written to " + pdf + ".pdf|"});
    QFile written(pdf + ".pdf");
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // At 72 points per inch, 612 by 792 points is 8.5 by 11 inches.
    QVERIFY(bytes.contains("/MediaBox [0 0 612.000000 792.000000]")); // the Letter page, 8.5 by 11 inches

    services_.boxes.clear();
    // The HTML filter with an .html name writes the report as HTML, checked by its heading.
    services_.saveNames = {work_.path() + "/report.html"};
    services_.chosenFilters = {"HTML document (*.html)"};
    QVERIFY(form_->Execute("FileExportReport"));
    QFile html(work_.path() + "/report.html");
    QVERIFY(html.open(QIODevice::ReadOnly));
    QVERIFY(html.readAll().contains("<h1>Open-ended steel pipe in stiff clay</h1>"));

    services_.boxes.clear();
    // A name inside a folder that does not exist makes the write fail: exactly one box, saying the
    // report could not be written and naming the folder.
    services_.saveNames = {work_.path() + "/no-such-folder/report.html"};
    QVERIFY(form_->Execute("FileExportReport"));
    QCOMPARE(services_.boxes.size(), qsizetype{1});
    QVERIFY2(services_.boxes[0].startsWith("The calculation report could not be written.|") &&
                 services_.boxes[0].contains("no-such-folder"),
             qPrintable(services_.boxes[0]));
  }
};

} // namespace korva

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot as a test; the
// .moc include supplies the Q_OBJECT code for a class declared in this .cpp file.
QTEST_MAIN(korva::PlotWindowTest)
#include "plot_window_qtest.moc"
