// The Soil Layers window and its layer dialog, Computation Methods, Control
// Options, t-z printing, Project Title and the cone data window, offscreen
// inside the main window: fill, edit, commit, refused entries, what each
// switch shows and enables, and the commands that take over from them.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/dialogs/cone_data.h"
#include "app/dialogs/control_options.h"
#include "app/dialogs/dialog_windows.h"
#include "app/dialogs/soil_layers_window.h"
#include "app/project/project_file_writer.h"
#include "app/shell/main_form.h"
#include "app/shell/table_editor_window.h"
#include "components/entry/data_edit_field.h"
#include "tests/app/project/project_fixture.h"
#include "tests/app/shell/scripted_services.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// Compares through double with an absolute tolerance, so a long double from a unit conversion can
// be checked against a literal. For example, 10 ft times 0.3048 is compared with 3.048 within
// 1e-9.
bool Near(long double a, double b, double tolerance = 1e-9) { return std::fabs(static_cast<double>(a) - b) <= tolerance; }

// The property table of a layer, cell by cell.
std::vector<long double> PropertyValues(const ProjectTables& tables, int layer) {
  // Collects 16 values: 8 columns of 2 rows (top and bottom of the layer). The column is the outer
  // loop, so the order is col0 row0, col0 row1, col1 row0, and so on. Two vectors compare equal
  // only if this order is the same.
  std::vector<long double> values;
  // The layer index must be valid; the callers take it from a loop bounded by LayerCount().
  const TGridTable& table = tables.LayerProperties(layer);
  for (int col = 0; col < 8; ++col)
    for (int row = 0; row < 2; ++row) values.push_back(table.Cell(col, row).AsFloat());
  return values;
}

// The user entering a field: its line becomes the current one.
void Enter(QWidget* widget) {
  // A synthetic FocusIn is sent straight to the widget, without moving real keyboard focus. The
  // field's own focus handling then makes its grid row the current layer, which Insert and Delete
  // act on.
  QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(widget, &event);
}

} // namespace

// Each slot builds its own main form through NewForm. Every window is looked up by the object name
// it is registered under. The scripted services stand in for dialogs and message boxes and record
// what the program asked or showed.
class SoilOptionWindowsTest : public QObject {
  Q_OBJECT

 private:
  // Handed to KeepSettingsIn once, so settings written by the program, such as the word processor,
  // go to this folder for the whole run.
  QTemporaryDir settings_;
  // Example copies and field files go here. The folder lives as long as the test object, so a file
  // saved in a slot can be reopened by a second NewForm in the same slot.
  QTemporaryDir work_;
  // Supplies scripted answers (chosenNames, saveNames, answers) and records boxes, questions,
  // filters and documents. It is reset by each NewForm, so index 0 of a record always belongs to
  // the current form.
  TScriptedServices services_;
  // Owned here and destroyed by cleanup() after every slot, or by the next NewForm.
  std::unique_ptr<TMainForm> form_;

  // The main window with these windows installed, on a copy of an example (or a new project).
  TMainForm& NewForm(const QString& example = {}) {
    // The previous form and all its child windows are destroyed before the scripted services start
    // over.
    form_.reset();
    // Empty records and answer queues, so checks such as boxes.isEmpty() or boxes.value(0) see
    // only what this form produced.
    services_ = TScriptedServices();
    form_ = std::make_unique<TMainForm>(services_, QString());
    // The windows are registered before Start, so their menu actions exist when the checks look
    // them up by name.
    RegisterDialogWindows(*form_);
    form_->Start({});
    // Works on a copy of the example in the work folder. With no example, the form keeps the new
    // project that Start created.
    if (!example.isEmpty()) form_->OpenFileName(CopyExample(work_.path(), example), true);
    return *form_;
  }

  // Returns null when the window is not open, so callers must show it first. An empty name matches
  // any object name, which is how the grid, the tab widget and the confirmation check box are
  // reached.
  template <class T>
  T* Control(const QString& window, const QString& name) const {
    TChildForm* child = form_->FindChild(window);
    return child ? child->findChild<T*>(name) : nullptr;
  }
  TDataEditField* Field(const QString& window, const QString& name) const {
    return Control<TDataEditField>(window, name);
  }
  // Uses click() rather than setChecked(), so clicked() and toggled() fire exactly as they would
  // for the user.
  void Click(const QString& window, const QString& name) const {
    QAbstractButton* button = Control<QAbstractButton>(window, name);
    QVERIFY2(button, qPrintable(name));
    button->click();
  }
  // A check box clicked when it does not show the wanted state.
  void Set(const QString& window, const QString& name, bool checked) const {
    QAbstractButton* box = Control<QAbstractButton>(window, name);
    QVERIFY2(box, qPrintable(name));
    // Only a box in the other state is clicked, so calling this with the current state changes
    // nothing and emits nothing.
    if (box->isChecked() != checked) box->click();
  }
  // The first table widget in Soil Layers; null when that window is not open.
  QTableWidget* Grid() const { return Control<QTableWidget>("SoilLayersNew", {}); }
  // The row is the layer, counted from 0. Columns 0 and 1 hold a push button and a combo box, so
  // the cast returns null there. Column 2 is the depth at the bottom of the layer.
  TDataEditField* Cell(int layer, int col) const {
    return qobject_cast<TDataEditField*>(Grid()->cellWidget(layer, col));
  }
  // The project as the writer would save it, compared as a whole string to prove that nothing
  // changed.
  std::string ProjectText() const { return ProjectFileText(form_->Project()); }

  // The cone data window of a copy of `example` after Browse chose a copy of
  // a field file of the project tests' data, named `as`; the curves it
  // shows go to `shown`.
  TMainForm& ConeDataOfFieldFile(const QString& example, const char* file, const char* as,
                                 std::vector<TCurveView>& shown) {
    // The viewer lambda captures the caller's vector by reference, so each curve the form shows is
    // appended there. The vector must outlive the form.
    TMainForm& form = NewForm(example);
    form.SetCurveViewer([&shown](const TCurveView& curve) { shown.push_back(curve); });
    const fs::path data = fs::path(KORVA_SOURCE_DIR) / "tests/app/project/data";
    // The field file is copied next to the project file under the name `as`, because Browse names
    // it relative to the project folder.
    fs::copy_file(data / file, fs::path(form.Project().FileName).parent_path() / as);
    form.ShowChild("Conedata1");
    // Browse takes the next scripted name in place of a file dialog.
    services_.chosenNames = {as};
    Click("Conedata1", "Browse");
    return form;
  }

  // Opens the layer dialog by its "Edit Layer" button and runs act on it while it is modal.
  void WithLayerDialog(int layer, const std::function<void(TDlgSoils&)>& act) {
    // The flag proves that the lambda ran while the dialog was modal. The zero-time timer fires
    // only inside the nested event loop that the dialog's exec starts from the click below.
    // Without a modal loop, the click returns first and `ran` is still false.
    bool ran = false;
    QTimer::singleShot(0, form_.get(), [this, &act, &ran] {
      // The dialog is found among the descendants of the Soil Layers window.
      auto* dialog = form_->FindChild("SoilLayersNew")->findChild<TDlgSoils*>();
      QVERIFY(dialog);
      ran = true;
      act(*dialog);
      // `act` may have accepted already, or may have left the dialog open after a refused accept.
      // Accepting here only while it is still visible ends the modal loop, so the click below can
      // return.
      if (dialog->isVisible()) dialog->accept();
    });
    // Column 0 of the layer's row holds its "Edit Layer" button, which opens the dialog modally.
    qobject_cast<QPushButton*>(Grid()->cellWidget(layer, 0))->click();
    QVERIFY(ran);
  }

 private slots:
  void initTestCase() {
    // Settings of every slot go to the temporary folder, keeping the user's settings untouched.
    KeepSettingsIn(settings_.path());
  }
  // Runs after each slot, so no window or form outlives the slot that made it.
  void cleanup() { form_.reset(); }

  // Each menu command must be visible, must open its window with the given caption, and must bring
  // back the same window when run a second time. The second Execute returns the existing child
  // instead of creating another.
  void menusOpenEachWindowOnce() {
    TMainForm& form = NewForm();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QStringList names{"SoilLayersNew", "PrintingIncrements1", "CompText", "PrintExtratz1", "DataTitle", "Conedata1"};
    // Captions are listed in the same order as the names and are compared exactly.
    const QStringList captions{"Soill Layers",    "Computation Methods", "Control Options", "Option of Printing t-z Curves",
                               "Project Title", "Data of Cone Penetration Test"};
    for (int i = 0; i < names.size(); ++i) {
      QVERIFY(form.Action(names[i])->isVisible());
      QVERIFY(form.Execute(names[i]));
      TChildForm* child = form.FindChild(names[i]);
      QVERIFY2(child, qPrintable(names[i]));
      QCOMPARE(child->windowTitle(), captions[i]);
      QVERIFY(form.Execute(names[i]));
      QCOMPARE(form.FindChild(names[i]), child);
      // Nothing is clipped: the frame holds the whole of the window's contents.
      QVERIFY2(child->size().height() >= child->minimumSizeHint().height(), qPrintable(names[i]));
      QVERIFY2(child->size().width() >= child->minimumSizeHint().width(), qPrintable(names[i]));
    }
  }

  // Every caption of Computation Methods shows whole on both pages, the
  // field labels that take their texts from the project included.
  void computationMethodsShowsEveryCaptionWhole() {
    // The offshore SI example fills the labels that take their texts from the project with real
    // values.
    TMainForm& form = NewForm("unified-offshore-si");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.Execute("PrintingIncrements1"));
    auto* pages = form.FindChild("PrintingIncrements1")->findChild<QTabWidget*>();
    QVERIFY(pages);
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      // Lets the newly shown page lay out before sizes are read.
      QApplication::processEvents();
      for (QWidget* widget : pages->widget(page)->findChildren<QWidget*>()) {
        // Only visible widgets count; hidden lines of the page are skipped.
        if (!widget->isVisible()) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        else continue;
        // A label or button narrower than its size hint would show its text cut off. The text
        // names the widget in the failure message.
        QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(text));
      }
    }
  }

  // Six examples times six windows gives 36 fresh forms. Each window is filled, committed
  // untouched and closed. The saved text, the modified flag and the program's word processor must
  // all stay as they were.
  void fillAloneChangesNothing() {
    for (const QString example : {"clay-pipe-english", "fhwa-hpile-english", "offshore-pipe-si", "sand-pipe-si",
                                  "uplift-pipe-english", "unified-offshore-si"}) {
      for (const QString window :
           {"SoilLayersNew", "PrintingIncrements1", "CompText", "PrintExtratz1", "DataTitle", "Conedata1"}) {
        TMainForm& form = NewForm(example);
        // Both values are read before the window opens, so anything written by the fill or the
        // commit shows up as a difference.
        const std::string before = ProjectText();
        const QString wordProcessor = form.WordProcessor();
        QVERIFY(form.ShowChild(window));
        // Committing what the fill put in must store exactly the values the project already held.
        QVERIFY(form.CommitActiveChild());
        form.CloseAllChildren();
        QVERIFY2(ProjectText() == before, qPrintable(example + " " + window));
        QVERIFY2(!form.IsModified(), qPrintable(example + " " + window));
        QCOMPARE(form.WordProcessor(), wordProcessor);
      }
    }
  }

  // Per window: a fixture, the user's edit, and what the commit stores.
  void editsCommitIntoTheProject() {
    // For each case: `edit` acts on the open window, `expected` checks the project after the
    // commit, and `modified` is the IsModified state the commit must leave.
    struct Case {
      const char* name;
      const char* example;
      const char* window;
      std::function<void(SoilOptionWindowsTest&, TMainForm&)> edit;
      std::function<bool(TMainForm&)> expected;
      // False only where the edit changes a program setting rather than the project.
      bool modified;
    };
    using T = SoilOptionWindowsTest;
    const std::vector<Case> cases{
        {"title", "sand-pipe-si", "DataTitle",
         [](T& t, TMainForm&) {
           QLineEdit* title = t.Control<QLineEdit>("DataTitle", "Title");
           title->selectAll();
           // The keys are typed after selectAll, so they replace the example's title instead of
           // adding to it.
           QTest::keyClicks(title, "Pier 7");
         },
         [](TMainForm& f) { return f.Project().Title == "Pier 7"; }, true},
        {"designer alone marks the project modified", "sand-pipe-si", "DataTitle",
         [](T& t, TMainForm&) { t.Control<QLineEdit>("DataTitle", "Designer")->setText("A. Engineer"); },
         [](TMainForm& f) { return f.Project().Designer == "A. Engineer"; }, true},
        {"a title of 81 characters cannot be typed", "sand-pipe-si", "DataTitle",
         [](T& t, TMainForm&) {
           QLineEdit* title = t.Control<QLineEdit>("DataTitle", "Title");
           title->selectAll();
           // Of the 81 characters typed, only 80 are kept, as the expected title shows.
           QTest::keyClicks(title, QString(81, 'x'));
         },
         [](TMainForm& f) { return f.Project().Title == std::string(80, 'x'); }, true},
        {"increment and print interval", "clay-pipe-english", "CompText",
         [](T& t, TMainForm&) {
           t.Field("CompText", "Increment")->setText("2.5");
           t.Field("CompText", "PrintInterval")->setText("3");
         },
         [](TMainForm& f) { return f.Project().Increment == 2.5L && f.Project().PrintIncrement == 3; }, true},
        {"word processor by Browse is the program's, not the project's", "clay-pipe-english", "CompText",
         [](T& t, TMainForm&) {
           // Browse takes this name as the chosen program. The value goes to the settings folder,
           // so the project stays unmodified.
           t.services_.chosenNames = {"/usr/bin/editor"};
           t.Click("CompText", "Browse");
         },
         [](TMainForm& f) { return f.WordProcessor() == "/usr/bin/editor"; }, false},
        {"t-z printing switch and its menu check mark", "clay-pipe-english", "PrintExtratz1",
         [](T& t, TMainForm&) {
           // In this example the switch starts off, and Edit Depths is enabled only while it is
           // on.
           QVERIFY(!t.Control<QPushButton>("PrintExtratz1", "EditDepths")->isEnabled());
           t.Click("PrintExtratz1", "PrintCurves");
           QVERIFY(t.Control<QPushButton>("PrintExtratz1", "EditDepths")->isEnabled());
         },
         [](TMainForm& f) { return f.Project().ExtraTzCurves == 1 && f.Action("PrintExtratz1")->isChecked(); }, true},
        {"Edit Depths opens the depths table's editor, the switch stored first", "clay-pipe-english", "PrintExtratz1",
         [](T& t, TMainForm& f) {
           t.Click("PrintExtratz1", "PrintCurves");
           t.Click("PrintExtratz1", "EditDepths");
           // The depths table's editor is open as a child window of its own, under the name that
           // TableEditorName gives.
           QVERIFY(f.FindChild(TableEditorName(f.Tables().TblTZDepth())));
         },
         [](TMainForm& f) { return f.Project().ExtraTzCurves == 1; }, true},
        {"Revised Lambda, then Clear Selections", "sand-pipe-si", "PrintingIncrements1",
         [](T& t, TMainForm&) {
           // LoadTransfer3 checks method 3. Clear Selections then clears every capacity flag from
           // 1 to 9 except the chosen load-transfer method's own.
           t.Click("PrintingIncrements1", "LoadTransfer3");
           t.Click("PrintingIncrements1", "ClearSelections");
         },
         [](TMainForm& f) {
           for (int code = 1; code <= 9; ++code)
             if (f.Project().MethodFlags[code] != (code == 3 ? 1 : 0)) return false;
           return f.Project().TzMethod == 3;
         },
         true},
        {"taper kept while FHWA stays checked under another load-transfer method", "fhwa-hpile-english",
         "PrintingIncrements1",
         [](T& t, TMainForm& f) {
           // The taper is set on the project and then pushed into the open window by
           // RefillChildren. It stays 0.5 because FHWA (Capacity1) is still checked when the
           // window commits.
           f.Project().TaperAngle = 0.5;
           f.RefillChildren();
           t.Set("PrintingIncrements1", "Capacity1", true);
           t.Click("PrintingIncrements1", "LoadTransfer4");
         },
         [](TMainForm& f) { return f.Project().TaperAngle == 0.5L && f.Project().TzMethod == 4; }, true},
        {"taper zeroed when FHWA ends unchecked", "fhwa-hpile-english", "PrintingIncrements1",
         [](T& t, TMainForm& f) {
           // Here no refill follows. Since FHWA ends unchecked, the commit stores a taper of 0
           // whatever was set.
           f.Project().TaperAngle = 0.5;
           t.Click("PrintingIncrements1", "LoadTransfer4");
           t.Set("PrintingIncrements1", "Capacity1", false);
         },
         [](TMainForm& f) { return f.Project().TaperAngle == 0 && f.Project().MethodFlags[1] == 0; }, true},
        {"tension with its reduction factor", "sand-pipe-si", "PrintingIncrements1",
         [](T& t, TMainForm&) {
           // API (Capacity4) is checked first, because the tension factor is enabled only with API
           // and tension together.
           t.Set("PrintingIncrements1", "Capacity4", true);
           t.Click("PrintingIncrements1", "Tension");
           t.Field("PrintingIncrements1", "TensionFactor")->setText("0.5");
         },
         [](TMainForm& f) { return f.Project().LoadingType == 1 && f.Project().TensionFactor == 0.5L; }, true},
        {"USACE with a user-specified critical depth", "sand-pipe-si", "PrintingIncrements1",
         [](T& t, TMainForm&) {
           // USACE (Capacity2) enables the critical depth choice. Its second option enables the
           // depth field, stored as option 2 with depth 12.
           t.Set("PrintingIncrements1", "Capacity2", true);
           t.Click("PrintingIncrements1", "CriticalDepth2");
           t.Field("PrintingIncrements1", "CriticalDepth")->setText("12");
         },
         [](TMainForm& f) {
           return f.Project().CriticalDepthOption == 2 && f.Project().CriticalDepth == 12 && f.Project().MethodFlags[2];
         },
         true},
        {"user-specified load transfer shows the user columns of every layer's table", "clay-pipe-english",
         "PrintingIncrements1", [](T& t, TMainForm&) { t.Click("PrintingIncrements1", "LoadTransfer5"); },
         [](TMainForm& f) {
           for (int layer = 0; layer < f.Tables().LayerCount(); ++layer) {
             const TGridTable& table = f.Tables().LayerProperties(layer);
             if (!table.Column(clay_column::kUserSkinFriction).Shown() || table.Column(clay_column::kQc).Shown())
               return false;
           }
           return f.Project().TzMethod == 5 && f.Project().MethodFlags[5] == 1;
         },
         true},
        {"offshore box on shows the Qc columns", "clay-pipe-english", "PrintingIncrements1",
         [](T& t, TMainForm&) { t.Click("PrintingIncrements1", "Offshore"); },
         [](TMainForm& f) {
           // Switching offshore on shows the Qc and plasticity index columns, checked here on the
           // first layer's table.
           return f.Project().OffshoreMethods == 1 && f.Tables().LayerProperties(0).Column(clay_column::kQc).Shown() &&
                  f.Tables().LayerProperties(0).Column(clay_column::kPlasticityIndex).Shown();
         },
         true},
        {"offshore box on, Select All takes NGI to Unified", "sand-pipe-si", "PrintingIncrements1",
         [](T& t, TMainForm&) {
           // Offshore is switched on first, so Select All also reaches methods 6 to 10 and every
           // flag from 1 to 10 ends set.
           t.Click("PrintingIncrements1", "Offshore");
           t.Click("PrintingIncrements1", "SelectAll");
         },
         [](TMainForm& f) {
           for (int code = 1; code <= 10; ++code)
             if (!f.Project().MethodFlags[code]) return false;
           return f.Project().OffshoreMethods == 1;
         },
         true},
        {"offshore box off keeps the offshore flags", "offshore-pipe-si", "PrintingIncrements1",
         [](T& t, TMainForm&) {
           // Method 4 is chosen first, because an offshore load-transfer method locks the offshore
           // switch on. With 4 chosen, the switch can be turned off after Capacity7 is checked.
           t.Click("PrintingIncrements1", "LoadTransfer4");
           t.Set("PrintingIncrements1", "Capacity7", true);
           t.Click("PrintingIncrements1", "Offshore");
           // Once offshore is off, the box is disabled, but its flag is still stored as 1.
           QVERIFY(!t.Control<QCheckBox>("PrintingIncrements1", "Capacity7")->isEnabled());
         },
         [](TMainForm& f) { return f.Project().OffshoreMethods == 0 && f.Project().MethodFlags[7] == 1; }, true},
        {"cone data layout", "sand-pipe-si", "Conedata1",
         [](T& t, TMainForm&) {
           // The file name is a plain line edit, while the layout values are data edit fields with
           // their own rules.
           t.Control<QLineEdit>("Conedata1", "FileName")->setText("readings.txt");
           t.Field("Conedata1", "DataLines")->setText("25");
           t.Field("Conedata1", "HeaderLines")->setText("3");
           t.Field("Conedata1", "Columns")->setText("4");
         },
         [](TMainForm& f) {
           const TProgramData& p = f.Project();
           return p.CptReadingsFile == "readings.txt" && p.CptDataLines == 25 && p.CptHeaderLines == 3 &&
                  p.CptColumns == 4;
         },
         true},
        {"a layer's depth and factors in the grid", "clay-pipe-english", "SoilLayersNew",
         [](T& t, TMainForm&) {
           // Column 5 of the grid is the side factor; column 2 is the bottom depth.
           t.Cell(0, 2)->setText("33");
           t.Cell(0, 5)->setText("0.75");
         },
         [](TMainForm& f) {
           return f.Tables().D().Cell(layer_column::kBottomDepth, 0).AsFloat() == 33 &&
                  f.Tables().D().Cell(layer_column::kSideFactor, 0).AsFloat() == 0.75L;
         },
         true},
    };
    // Every case gets a fresh form. ShowChild makes the window the active one, so
    // CommitActiveChild commits that window.
    for (const Case& c : cases) {
      TMainForm& form = NewForm(c.example);
      QVERIFY2(form.ShowChild(c.window), c.name);
      c.edit(*this, form);
      QVERIFY2(form.CommitActiveChild(), c.name);
      QVERIFY2(c.expected(form), c.name);
      QVERIFY2(form.IsModified() == c.modified, c.name);
      // No case may raise a message box. On failure, the joined boxes show what was raised.
      QVERIFY2(services_.boxes.isEmpty(), qPrintable(QString(c.name) + ": " + services_.boxes.join(";")));
    }
  }

  // An invalid entry: the edit control's message, the window stays, Save does nothing.
  void refusedEntriesKeepTheWindowAndStopSave() {
    // An empty `field` means the bottom depth cell of the first layer in the grid. `prepare` is
    // optional and brings the window into the state the field needs.
    struct Case {
      const char* window;
      const char* field; // empty: the depth of the first layer in the grid
      const char* input;
      const char* message;
      std::function<void(SoilOptionWindowsTest&)> prepare;
    };
    // The tension factor is enabled only with API and tension together, so both are set before it
    // is typed in.
    const auto tensionWithApi = [](SoilOptionWindowsTest& t) {
      t.Set("PrintingIncrements1", "Capacity4", true);
      t.Click("PrintingIncrements1", "Tension");
    };
    // Each recorded box reads as text, '|' and detail; here the detail is empty, so every message
    // ends with '|'.
    const std::vector<Case> cases{
        {"PrintingIncrements1", "TensionFactor", "0",
         "Reduction factor for tension loading: Entry must be greater than or equal to 0.001", tensionWithApi},
        {"PrintingIncrements1", "TensionFactor", "11",
         "Reduction factor for tension loading: Entry must be less than or equal to 10", tensionWithApi},
        {"CompText", "Increment", "600", "Length of each computation increment: Entry must be less than or equal to 500",
         nullptr},
        {"CompText", "PrintInterval", "0",
         "Print only every computation increment(s): Entry must be greater than or equal to 1", nullptr},
        {"Conedata1", "Columns", "1", "Entry must be greater than or equal to 2", nullptr},
        {"Conedata1", "HeaderLines", "2.5", "Entry must be an integer.", nullptr},
        {"Conedata1", "HeaderLines", "abc", "Entry must be a valid integer.", nullptr},
        {"SoilLayersNew", "", "abc", "Entry could not be evaluated:\ninvalid character(s) in expression", nullptr},
    };
    for (const Case& c : cases) {
      TMainForm& form = NewForm("sand-pipe-si");
      const std::string file = form.Project().FileName;
      // The file's time stamp proves that the refused Save wrote nothing.
      const auto stamp = fs::last_write_time(file);
      TChildForm* child = form.ShowChild(c.window);
      if (c.prepare) c.prepare(*this);
      // `*c.field` reads the first character, so the empty string selects the grid cell.
      TDataEditField* field = *c.field ? Field(c.window, c.field) : Cell(0, 2);
      QVERIFY2(field, c.field);
      field->setText(c.input);
      // Save commits the active window first; the invalid entry makes that commit fail, and Save
      // returns false.
      QVERIFY2(!form.Execute("FileSave"), c.input);
      QCOMPARE(services_.boxes.value(0), QString(c.message) + "|");
      // The same window object stays open and is not replaced.
      QCOMPARE(form.FindChild(c.window), child);
      QVERIFY(fs::last_write_time(file) == stamp);
    }
  }

  // Layer bottoms 40 and 80 ft: a layer added below them is proposed at
  // 80 + (80 - 40) = 120; typed at 70 it is refused, naming the layer and the
  // bottom above it, and nothing is saved.
  void aLayerBottomAboveTheOneAboveIsRefused() {
    TMainForm& form = NewForm("clay-pipe-english");
    const std::string file = form.Project().FileName;
    const auto stamp = fs::last_write_time(file);
    form.ShowChild("SoilLayersNew");
    Click("SoilLayersNew", "AddLayer");
    // The new row is the third, row index 2, which is why the message below names "Layer 3".
    QCOMPARE(Cell(2, 2)->text(), QString("120"));
    Cell(2, 2)->setText("70");
    QVERIFY(!form.Execute("FileSave"));
    QCOMPARE(services_.boxes.value(0),
             QString("Layer 3, Depth at Bottom of each Layer: Entry must be greater than 80, the bottom of the layer "
                     "above.|"));
    // The refused text stays in the cell, so the user can change it.
    QCOMPARE(Cell(2, 2)->text(), QString("70"));
    QVERIFY(fs::last_write_time(file) == stamp);
    // 95 lies below the 80 of the layer above, so the commit inside Save succeeds and stores it.
    Cell(2, 2)->setText("95");
    QVERIFY(form.Execute("FileSave"));
    QCOMPARE(double(form.Tables().D().Cell(layer_column::kBottomDepth, 2).AsFloat()), 95.0);
  }

  void blowCountAbove100IsRefusedByTheLayerDialog() {
    TMainForm& form = NewForm("sand-pipe-si");
    form.ShowChild("SoilLayersNew");
    // The first sand layer of the example, or -1 if the example has none, which the check below
    // rejects.
    const int sand = [&form] {
      for (int layer = 0; layer < form.Tables().LayerCount(); ++layer)
        if (form.Tables().D().Cell(layer_column::kSoilType, layer).AsInteger() == kSoilSand) return layer;
      return -1;
    }();
    QVERIFY(sand >= 0);
    WithLayerDialog(sand, [this](TDlgSoils& dialog) {
      dialog.findChild<QRadioButton*>("BlowCounts")->click();
      auto* top = dialog.findChild<TDataEditField*>("Top2");
      QVERIFY(top->isEnabled());
      top->setText("101");
      // 101 is over the limit of 100, so accept() shows the box and leaves the dialog open.
      dialog.accept();
      QVERIFY(dialog.isVisible());
      QCOMPARE(services_.boxes.value(0),
               QString("Enter Blow Counts from SPT, top of layer: Entry must be less than or equal to 100|"));
      // Valid values are typed in. WithLayerDialog then accepts the still visible dialog, and the
      // values go to the property table.
      top->setText("12");
      dialog.findChild<TDataEditField*>("Bottom2")->setText("20");
    });
    // The blow-count radio chosen: the friction angles are stored as 0.
    const TGridTable& table = form.Tables().LayerProperties(sand);
    QCOMPARE(table.Cell(sand_column::kBlowCount, 0).AsInteger(), 12);
    QCOMPARE(table.Cell(sand_column::kBlowCount, 1).AsInteger(), 20);
    QCOMPARE(double(table.Cell(sand_column::kFrictionAngle, 0).AsFloat()), 0.0);
    QCOMPARE(double(table.Cell(sand_column::kFrictionAngle, 1).AsFloat()), 0.0);
    QVERIFY(form.IsModified());
  }

  void layerDialogLinesFollowTheSwitches() {
    // `set` changes the project before the window opens, so the fill sees the switches. `line`
    // selects the fields named Top<line> and Bottom<line>.
    struct Case {
      const char* name;
      const char* example;
      int soil;                       // the first layer of this type is edited
      std::function<void(TProgramData&)> set;
      int line;                       // of the page, from 0
      bool visible, enabled;
      const char* label;              // the line's label, when it has one to check
    };
    const std::vector<Case> cases{
        {"sand Qc hidden without the offshore switch", "sand-pipe-si", kSoilSand,
         [](TProgramData& p) { p.OffshoreMethods = 0; }, 7, false, false, nullptr},
        {"sand Qc shown and enabled with NGI", "sand-pipe-si", kSoilSand,
         [](TProgramData& p) { p.OffshoreMethods = 1, p.MethodFlags[6] = 1; }, 7, true, true,
         "5. Qc from Cone Penetration Data (kN/m^2)"},
        {"clay PI follows ICP/MTD", "offshore-pipe-si", kSoilClay,
         [](TProgramData& p) { p.OffshoreMethods = 1, p.MethodFlags[7] = 0; }, 6, true, false, nullptr},
        {"clay PI enabled with ICP/MTD", "offshore-pipe-si", kSoilClay,
         [](TProgramData& p) { p.OffshoreMethods = 1, p.MethodFlags[7] = 1; }, 6, true, true, nullptr},
        {"user-specified lines with the user method", "clay-pipe-english", kSoilClay,
         [](TProgramData& p) { p.MethodFlags[5] = 1; }, 3, true, true, "4a. Unit Skin Friction (lbs/ft^2)"},
        {"remolded strength with a steel pipe", "clay-pipe-english", kSoilClay,
         [](TProgramData& p) { p.PileType = 1; }, 2, true, true, "3. Remolded Shear Strength (lbs/ft^2)"},
        {"remolded strength disabled for a concrete pile", "clay-pipe-english", kSoilClay,
         [](TProgramData& p) { p.PileType = 3; }, 2, true, false, nullptr},
        {"API lines without API", "sand-pipe-si", kSoilSand, [](TProgramData& p) { p.MethodFlags[4] = 0; }, 3, true,
         false, nullptr},
    };
    // Every case builds a fresh form, so one case's switches never reach the next.
    for (const Case& c : cases) {
      TMainForm& form = NewForm(c.example);
      c.set(form.Project());
      form.ShowChild("SoilLayersNew");
      int layer = -1;
      // The loop stops at the first layer of the wanted type.
      for (int k = 0; k < form.Tables().LayerCount() && layer < 0; ++k)
        if (form.Tables().D().Cell(layer_column::kSoilType, k).AsInteger() == c.soil) layer = k;
      if (layer < 0) {
        // The example has none of this type: the first layer becomes one.
        qobject_cast<QComboBox*>(Grid()->cellWidget(0, 1))->setCurrentIndex(c.soil - 1);
        layer = 0;
      }
      WithLayerDialog(layer, [&c, layer](TDlgSoils& dialog) {
        // The title counts layers from 1, while the grid rows count from 0.
        QCOMPARE(dialog.windowTitle(), "Data for Layer " + QString::number(layer + 1));
        auto* top = dialog.findChild<TDataEditField*>(QString("Top%1").arg(c.line));
        auto* bottom = dialog.findChild<TDataEditField*>(QString("Bottom%1").arg(c.line));
        QVERIFY2(top && bottom, c.name);
        // isVisibleTo asks whether the line would show within the dialog, whatever the state of
        // the dialog's own window.
        QVERIFY2(top->isVisibleTo(&dialog) == c.visible, c.name);
        // A hidden line must also be disabled, which is why the expected state is `enabled &&
        // visible`.
        QVERIFY2(top->isEnabled() == (c.enabled && c.visible), c.name);
        // Top and bottom fields of a line are always enabled or disabled together.
        QVERIFY2(bottom->isEnabled() == top->isEnabled(), c.name);
        if (c.label) {
          QStringList labels;
          for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
          QVERIFY2(labels.contains(c.label), qPrintable(labels.join(" | ")));
        }
      });
    }
  }

  void computationMethodsEnablingFollowsTheSwitches() {
    TMainForm& form = NewForm("sand-pipe-si");
    // With offshore switched off before the window opens, the fill starts with every offshore
    // control disabled.
    form.Project().OffshoreMethods = 0;
    form.ShowChild("PrintingIncrements1");
    const QString w = "PrintingIncrements1";
    const auto enabled = [this, &w](const QString& name) { return Control<QWidget>(w, name)->isEnabled(); };
    // Offshore methods are codes 6 to 10, both as load-transfer radios and as capacity boxes.
    for (int code = 6; code <= 10; ++code) {
      QVERIFY(!enabled(QString("LoadTransfer%1").arg(code)));
      QVERIFY(!enabled(QString("Capacity%1").arg(code)));
    }
    QVERIFY(!enabled("InterfaceAngle") && !enabled("ClayFactor"));
    Click(w, "Offshore");
    // Only the load-transfer radios of 6 to 10 are checked after the switch, not their capacity
    // boxes.
    for (int code = 6; code <= 10; ++code) QVERIFY(enabled(QString("LoadTransfer%1").arg(code)));
    QVERIFY(enabled("InterfaceAngle") && enabled("ClayFactor"));
    // An offshore load-transfer method: its box checked and fixed, its marker shown, the switch locked on.
    Click(w, "LoadTransfer7");
    QVERIFY(Control<QCheckBox>(w, "Capacity7")->isChecked());
    // The box of the chosen load-transfer method is checked and disabled, so it cannot be cleared
    // while that method is chosen.
    QVERIFY(!enabled("Capacity7"));
    QVERIFY(!enabled("Offshore"));
    QVERIFY(!Control<QLabel>(w, "Marker7")->isHidden());
    QVERIFY(Control<QLabel>(w, "Marker4")->isHidden());
    // The drained and undrained choices are enabled once method 7 is chosen.
    QVERIFY(enabled("Drained") && enabled("Undrained"));
    // USACE with the user's depth.
    Set(w, "Capacity2", false);
    QVERIFY(!enabled("CriticalDepth0") && !enabled("CriticalDepth"));
    Click(w, "Capacity2");
    // Checking USACE enables the option radios only; the depth field waits for the user-specified
    // option.
    QVERIFY(enabled("CriticalDepth0") && !enabled("CriticalDepth"));
    Click(w, "CriticalDepth2");
    QVERIFY(enabled("CriticalDepth"));
    // Tension with API.
    Click(w, "Tension");
    Set(w, "Capacity4", false);
    QVERIFY(!enabled("TensionFactor"));
    Click(w, "Capacity4");
    QVERIFY(enabled("TensionFactor"));
    // Going back to compression disables the factor again, even with API checked.
    Click(w, "Compression");
    QVERIFY(!enabled("TensionFactor"));
    QVERIFY(form.CommitActiveChild());
    // The method-7 choice from above is what the commit stores, with a tension factor of 1 under
    // compression.
    QCOMPARE(form.Project().TzMethod, 7);
    QCOMPARE(double(form.Project().TensionFactor), 1.0);
  }

  // Two rows: the default font, and the font scaled by 1.5 as on a 144 dpi screen.
  void computationMethodsLabelsShowWhole_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("96 dpi") << 1.0;
    QTest::newRow("144 dpi") << 1.5; // the fonts of a 144 dpi screen
  }
  void computationMethodsLabelsShowWhole() {
    QFETCH(double, scale);
    const QFont before = QApplication::font();
    QFont font = before;
    // The point size is scaled from the current application font, which every new widget then
    // takes.
    font.setPointSizeF(before.pointSizeF() * scale);
    QApplication::setFont(font);
    // The guard restores the font when the slot returns, including an early return from a failed
    // check, so later slots start with the default font.
    const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
    TMainForm& form = NewForm("clay-pipe-english");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.ShowChild("PrintingIncrements1");
    // The empty name selects the first tab widget of the window.
    auto* pages = Control<QTabWidget>("PrintingIncrements1", {});
    QVERIFY(pages);
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      QApplication::processEvents();
      for (QWidget* widget : pages->widget(page)->findChildren<QWidget*>()) {
        // Every label and button of the page is checked, whether or not it is shown.
        if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QAbstractButton*>(widget)) continue;
        // The failure message gives the text, the actual width and the width that the text needs.
        QVERIFY2(widget->width() >= widget->sizeHint().width(),
                 qPrintable(QString("%1: %2 of %3").arg(widget->property("text").toString()).arg(widget->width())
                                .arg(widget->sizeHint().width())));
      }
    }
  }

  void unitLabelsFollowTheUnitSystem() {
    TMainForm& form = NewForm("clay-pipe-english");
    form.ShowChild("PrintingIncrements1");
    form.ShowChild("CompText");
    form.ShowChild("SoilLayersNew");
    // Returns the label text that the field's rules build, including the unit suffix.
    const auto label = [this](const QString& window, const QString& field) {
      return Field(window, field)->Rules().LabelText();
    };
    QCOMPARE(label("PrintingIncrements1", "CriticalDepth"), std::string(" (ft)"));
    QCOMPARE(label("CompText", "Increment"), std::string("Length of each computation &increment  (ft)"));
    // Header texts are compared exactly, including their padding and line breaks.
    QCOMPARE(Grid()->horizontalHeaderItem(2)->text(), QString(" Depth at Bottom * \n of each layer (ft) "));
    QCOMPARE(Grid()->horizontalHeaderItem(3)->text(), QString(" Max. Side Friction ** \n       (lb/ft^2)    "));
    // The depth in feet is read before the switch and used below for the worked conversion.
    const long double feet = form.Tables().D().Cell(layer_column::kBottomDepth, 0).AsFloat();
    QVERIFY(form.Execute("SIUnits"));
    // Every open window is refilled, Soil Layers and Control Options included.
    QCOMPARE(label("PrintingIncrements1", "CriticalDepth"), std::string(" (m)"));
    QCOMPARE(label("CompText", "Increment"), std::string("Length of each computation &increment  (m)"));
    QCOMPARE(Grid()->horizontalHeaderItem(2)->text(), QString(" Depth at Bottom * \n of each layer (m) "));
    QCOMPARE(Grid()->horizontalHeaderItem(4)->text(), QString(" Max. End Bearing ** \n       (kN/m^2)    "));
    // The first layer's depth in feet times 0.3048; for example, 40 ft shows as 12.192 m.
    QVERIFY(Near(Cell(0, 2)->Number(), static_cast<double>(feet) * 0.3048, 1e-9));
  }

  void soilLayerColumnsAreScaledToTheGrid() {
    NewForm("clay-pipe-english");
    form_->ShowChild("SoilLayersNew");
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // The window is shown first, so the viewport has its real width when the column widths are
    // computed.
    QTableWidget* grid = Grid();
    // The expected widths come from the same function that the window applies to the viewport
    // width.
    const std::array<int, kGridColumns> widths = SoilLayersColumnWidths(grid->viewport()->width());
    for (int col = 0; col < kGridColumns; ++col) QCOMPARE(grid->columnWidth(col), widths[static_cast<std::size_t>(col)]);
    // The grid never gets narrower than its design width, which the header check below relies on.
    QVERIFY(grid->viewport()->width() >= kGridDesignWidth);
    // Every header line fits its column.
    for (int col = 0; col < kGridColumns; ++col)
      for (const QString& line : grid->horizontalHeaderItem(col)->text().split('\n'))
        QVERIFY2(grid->horizontalHeader()->fontMetrics().horizontalAdvance(line) < grid->columnWidth(col), qPrintable(line));
  }

  void reactivationKeepsTheControls() {
    // A click that activates the window lands on one of its controls: the fill must not replace them.
    TMainForm& form = NewForm("clay-pipe-english");
    form.ShowChild("SoilLayersNew");
    TDataEditField* depth = Cell(0, 2);
    QPointer<QWidget> type = Grid()->cellWidget(0, 1);
    // Showing another window and then Soil Layers again reactivates it without a new fill of its
    // rows.
    form.ShowChild("CompText");
    form.ShowChild("SoilLayersNew");
    // The same widget objects are still in place. A refill would have put new widgets in the
    // cells.
    QCOMPARE(Cell(0, 2), depth);
    QCOMPARE(Grid()->cellWidget(0, 1), type.data());
    // Deleting a layer discards the controls of the row that goes.
    const int count = Grid()->rowCount();
    // The window's check box decides whether Delete asks first; unchecked, it deletes at once.
    Control<QCheckBox>("SoilLayersNew", {})->setChecked(false);
    // The QPointer turns null once the last row's depth field is deleted.
    QPointer<QWidget> last = Grid()->cellWidget(count - 1, 2);
    Click("SoilLayersNew", "DeleteLayer");
    // QTRY_VERIFY keeps running the event loop until the deferred deletion has happened or the
    // timeout ends.
    QTRY_VERIFY(!last); // the view deletes it later
  }

  void insertAtTheFirstLayerMovesWholeLayers() {
    TMainForm& form = NewForm("clay-pipe-english");
    form.ShowChild("SoilLayersNew");
    const int count = form.Tables().LayerCount();
    QVERIFY(count >= 2);
    // A snapshot of every layer's property values and soil type before the insert, to compare
    // after the layers have shifted down.
    std::vector<std::vector<long double>> tables;
    std::vector<int> types;
    for (int layer = 0; layer < count; ++layer) {
      tables.push_back(PropertyValues(form.Tables(), layer));
      types.push_back(form.Tables().D().Cell(layer_column::kSoilType, layer).AsInteger());
    }
    // An uncommitted depth moves with its layer.
    Cell(1, 2)->setText("77");
    // Entering a cell of the first row makes layer 0 current, so Insert puts the new layer above
    // it.
    Enter(Cell(0, 3));
    // The profile's views are told of the insert through one ChildCommitted signal, raised during
    // the click.
    QSignalSpy redraws(&form, &TMainForm::ChildCommitted); // views of the profile redraw at once
    Click("SoilLayersNew", "InsertLayer");
    QCOMPARE(redraws.count(), 1);
    QCOMPARE(Grid()->rowCount(), count + 1);
    // The last row's button is numbered count + 1 after the insert.
    QCOMPARE(qobject_cast<QPushButton*>(Grid()->cellWidget(count, 0))->text(), "Edit Layer " + QString::number(count + 1));
    // The 77 typed into old row 1 moved with its layer to row 2 before any commit.
    QCOMPARE(Cell(2, 2)->text(), QString("77"));
    // The new first layer's bottom: midway between the ground and the old first one's, (0 + 40) / 2.
    QCOMPARE(Cell(0, 2)->text(), QString("20"));
    // The new layer starts as sand with a factor of 1 in column 5.
    QCOMPARE(Cell(0, 5)->text(), QString("1"));
    QCOMPARE(qobject_cast<QComboBox*>(Grid()->cellWidget(0, 1))->currentText(), QString("Sand"));
    QVERIFY(form.CommitActiveChild());
    QCOMPARE(form.Tables().LayerCount(), count + 1);
    // Each earlier layer k is now layer k + 1, with the same type and the same 16 property values.
    for (int layer = 0; layer < count; ++layer) {
      QCOMPARE(form.Tables().D().Cell(layer_column::kSoilType, layer + 1).AsInteger(), types[static_cast<std::size_t>(layer)]);
      QVERIFY(PropertyValues(form.Tables(), layer + 1) == tables[static_cast<std::size_t>(layer)]);
    }
    // The commit stores the uncommitted 77 under the layer that moved.
    QCOMPARE(double(form.Tables().D().Cell(layer_column::kBottomDepth, 2).AsFloat()), 77.0);
    QVERIFY(form.IsModified());
  }

  void clayToSandKeepsSixValues() {
    TMainForm& form = NewForm("clay-pipe-english");
    form.ShowChild("SoilLayersNew");
    int clay = -1;
    for (int layer = 0; layer < form.Tables().LayerCount() && clay < 0; ++layer)
      if (form.Tables().D().Cell(layer_column::kSoilType, layer).AsInteger() == kSoilClay) clay = layer;
    QVERIFY(clay >= 0);
    // A reference into the project's tables, so the values set below are what the type change
    // starts from.
    TGridTable& before = form.Tables().LayerProperties(clay);
    // Clay column indices are read again on the sand table after the change, so these values keep
    // their column positions.
    const std::vector<int> kept{clay_column::kUnitWeight, clay_column::kUserSkinFriction, clay_column::kUserEndBearing};
    // Values the example may leave 0: the user-specified ones are set first.
    for (int row = 0; row < 2; ++row) {
      before.Cell(clay_column::kUserSkinFriction, row).SetFloat(100 + row);
      before.Cell(clay_column::kUserEndBearing, row).SetFloat(200 + row);
    }
    std::vector<long double> values;
    for (int col : kept)
      for (int row = 0; row < 2; ++row) values.push_back(before.Cell(col, row).AsFloat());
    // Index 0 is Sand; choosing it changes the layer's type in the tables at once, without a
    // commit.
    qobject_cast<QComboBox*>(Grid()->cellWidget(clay, 1))->setCurrentIndex(0);
    QCOMPARE(form.Tables().D().Cell(layer_column::kSoilType, clay).AsInteger(), kSoilSand);
    const TGridTable& after = form.Tables().LayerProperties(clay);
    std::size_t i = 0;
    for (int col : kept)
      for (int row = 0; row < 2; ++row) QCOMPARE(double(after.Cell(col, row).AsFloat()), double(values[i++]));
    for (int row = 0; row < 2; ++row) {
      // Sand's friction angle and blow count start at 0 in both rows.
      QCOMPARE(double(after.Cell(sand_column::kFrictionAngle, row).AsFloat()), 0.0);
      QCOMPARE(after.Cell(sand_column::kBlowCount, row).AsInteger(), 0);
    }
    // The layer whose type changed becomes the window's current layer.
    QCOMPARE(static_cast<TDlgSoilLayers*>(form.FindChild("SoilLayersNew"))->CurrentLayer(), clay);
  }

  void deleteTheCurrentLastLayerTwice() {
    TMainForm& form = NewForm("clay-pipe-english");
    form.ShowChild("SoilLayersNew");
    // Two more layers, each with its own depth.
    for (const char* depth : {"91", "92"}) {
      Click("SoilLayersNew", "AddLayer");
      Cell(Grid()->rowCount() - 1, 2)->setText(depth);
    }
    // The commit stores the added layers, so the count and depths below include them.
    QVERIFY(form.CommitActiveChild());
    const int count = form.Tables().LayerCount();
    QVERIFY(count >= 4);
    std::vector<long double> depths;
    for (int layer = 0; layer < count; ++layer)
      depths.push_back(form.Tables().D().Cell(layer_column::kBottomDepth, layer).AsFloat());
    // Entering the last row's depth makes the last layer current.
    Enter(Cell(count - 1, 2));
    // One Yes for each of the two questions that follow.
    services_.answers = {TAnswer::Yes, TAnswer::Yes};
    Click("SoilLayersNew", "DeleteLayer");
    // Questions number rows from 1, so the last layer's row is `count`.
    QCOMPARE(services_.questions.value(0), "Do you want to delete soil layer in row " + QString::number(count));
    Click("SoilLayersNew", "DeleteLayer");
    // After the first delete, the current layer is the new last row, count - 1.
    QCOMPARE(services_.questions.value(1), "Do you want to delete soil layer in row " + QString::number(count - 1));
    QCOMPARE(Grid()->rowCount(), count - 2);
    QCOMPARE(form.Tables().LayerCount(), count - 2);
    // No: nothing goes.
    services_.answers = {TAnswer::No};
    Click("SoilLayersNew", "DeleteLayer");
    QCOMPARE(Grid()->rowCount(), count - 2);
    // Without confirmation the current layer goes at once.
    Control<QCheckBox>("SoilLayersNew", {})->setChecked(false);
    // Layer 0 becomes current, and with the confirmation box unchecked it is deleted without a
    // question.
    Enter(Cell(0, 4));
    Click("SoilLayersNew", "DeleteLayer");
    QCOMPARE(services_.questions.size(), 3);
    QVERIFY(form.CommitActiveChild());
    QCOMPARE(form.Tables().LayerCount(), count - 3);
    // The remaining layers are those from index 1 to count - 3 before the deletions. For example,
    // with count 4 only the layer at index 1 remains, now at index 0.
    for (int layer = 0; layer < count - 3; ++layer)
      QCOMPARE(double(form.Tables().D().Cell(layer_column::kBottomDepth, layer).AsFloat()),
               double(depths[static_cast<std::size_t>(layer + 1)]));
  }

  void fortyLayersAndNone() {
    TMainForm& form = NewForm();
    const QString path = work_.path() + "/layers.kv6d";
    services_.saveNames = {path};
    // Save As gives the new project a file name, so the later FileSave has somewhere to write.
    QVERIFY(form.FileSaveAs());
    form.ShowChild("SoilLayersNew");
    auto* add = Control<QPushButton>("SoilLayersNew", "AddLayer");
    while (add->isEnabled()) add->click();
    QCOMPARE(Grid()->rowCount(), kMaxLayers);
    QCOMPARE(form.Tables().LayerCount(), kMaxLayers);
    // Column 6 of the last added layer starts at 1.
    QCOMPARE(Cell(kMaxLayers - 1, 6)->text(), QString("1"));
    Control<QCheckBox>("SoilLayersNew", {})->setChecked(false);
    auto* remove = Control<QPushButton>("SoilLayersNew", "DeleteLayer");
    while (remove->isEnabled()) remove->click();
    QCOMPARE(Grid()->rowCount(), 0);
    // With no layers left, Insert has no current layer to go above and is disabled, while Add
    // stays enabled.
    QVERIFY(!Control<QPushButton>("SoilLayersNew", "InsertLayer")->isEnabled());
    QVERIFY(add->isEnabled());
    QVERIFY(form.Execute("FileSave"));
    TMainForm& reopened = NewForm();
    QVERIFY(reopened.OpenFileName(path, true));
    QVERIFY(reopened.ShowChild("SoilLayersNew"));
    // Reopening the saved file gives a grid with as many rows as the reopened tables hold layers.
    QCOMPARE(Grid()->rowCount(), reopened.Tables().LayerCount());
  }

  void saveRightAfterAnEdit() {
    TMainForm& form = NewForm("clay-pipe-english");
    const QString path = QString::fromStdString(form.Project().FileName);
    form.ShowChild("CompText");
    Field("CompText", "Increment")->setText("0.25");
    // No explicit commit comes first: Save itself commits the active window, writes 0.25 and
    // clears the modified flag.
    QVERIFY(form.Execute("FileSave"));
    QVERIFY(!form.IsModified());
    TMainForm& reopened = NewForm();
    QVERIFY(reopened.OpenFileName(path, true));
    QCOMPARE(double(reopened.Project().Increment), 0.25);
  }

  void unitSwitchWithSoilLayersOpen() {
    TMainForm& form = NewForm("clay-pipe-english");
    form.ShowChild("SoilLayersNew");
    Cell(0, 2)->setText("10");
    // The switch commits the typed 10 ft first and then converts it: 10 times 0.3048 is 3.048 m,
    // both stored and shown.
    QVERIFY(form.Execute("SIUnits"));
    // The typed feet were committed before the switch, and the grid shows them in metres.
    QVERIFY(Near(form.Tables().D().Cell(layer_column::kBottomDepth, 0).AsFloat(), 3.048));
    QVERIFY(Near(Cell(0, 2)->Number(), 3.048));
    // The Soil Layers window stays open through the switch.
    QVERIFY(form.FindChild("SoilLayersNew"));
  }

  void coneDataGraphsBrowseAndEdit() {
    TMainForm& form = NewForm("clay-pipe-english");
    std::vector<TCurveView> shown;
    form.SetCurveViewer([&shown](const TCurveView& curve) { shown.push_back(curve); });
    const QString folder = QFileInfo(QString::fromStdString(form.Project().FileName)).absolutePath();
    {
      // Binary mode keeps the '\n' line ends as written. The file has three header lines, 25 rows
      // of depth k with qc 10, and a trailing line after the 25 data lines.
      std::ofstream out((folder + "/readings.txt").toStdString(), std::ios::binary);
      out << "CPT 1\nsite\ndepth\tqc\tfs\tu\n";
      for (int k = 1; k <= 25; ++k) out << k << "\t10\t0.1\t0.2\n";
      out << "more\n";
    }
    form.ShowChild("Conedata1");
    // Edit File stays disabled until a file is named.
    QVERIFY(!Control<QPushButton>("Conedata1", "EditFile")->isEnabled());
    services_.chosenNames = {"readings.txt"};
    Click("Conedata1", "Browse");
    // Browse passes the CPT filter to the scripted file choice, which records it.
    QCOMPARE(services_.filters.value(0), QString(kCptFileFilter));
    QVERIFY(Control<QPushButton>("Conedata1", "EditFile")->isEnabled());
    Field("Conedata1", "DataLines")->setText("25");
    Field("Conedata1", "HeaderLines")->setText("3");
    Field("Conedata1", "Columns")->setText("4");
    Click("Conedata1", "Graph0");
    QCOMPARE(shown.size(), std::size_t(1));
    QCOMPARE(shown[0].plotCaption, QString("CPT Profile"));
    QCOMPARE(shown[0].xCaption, QString("Qc, ksf"));
    QCOMPARE(shown[0].yCaption, QString("Depth, ft"));
    QCOMPARE(shown[0].points.size(), std::size_t(25));
    // Each point is (qc, depth), so the last row gives qc 10 at depth 25.
    QCOMPARE(shown[0].points[24], std::make_pair(10.0, 25.0));
    // English 10 ksf: 10 · 47.875 / 280 blows and 10 / 15 ksf.
    Click("Conedata1", "Graph1");
    // 10 times 47.875 divided by 280 gives 1.7098214...
    QVERIFY(Near(shown[1].points[0].first, 1.7098214285714286, 1e-12));
    Click("Conedata1", "Graph2");
    // 10 divided by 15 gives 0.6666...
    QVERIFY(Near(shown[2].points[0].first, 0.6666666666666666, 1e-12));
    QCOMPARE(shown[2].xCaption, QString("Undrained Shear Strength Su, k/ft^2"));
    QVERIFY(form.IsModified());
    // Edit File opens the readings file by its full path in the project folder.
    Click("Conedata1", "EditFile");
    QCOMPARE(services_.documents.value(0), folder + "/readings.txt");

    // Ua 1000 scales the readings.
    Field("Conedata1", "StressFactor")->setText("1000");
    Click("Conedata1", "Graph0");
    // The stress factor multiplies each reading: 10 times 1000 gives 10000.
    QCOMPARE(shown[3].points[0].first, 10000.0);
    // The SPT graph last: the project still keeps Qc.
    Click("Conedata1", "Graph1");
    // 10000 times 47.875 divided by 280 gives about 1709.82.
    QVERIFY(Near(shown[4].points[0].first, 10000 * 47.875 / 280, 1e-9));

    // A word for a number: the box with its detail, the points as they were.
    {
      std::ofstream out((folder + "/bad.txt").toStdString(), std::ios::binary);
      // The second row's cone value is a word instead of a number.
      out << "1 2\n2 x\n";
    }
    Control<QLineEdit>("Conedata1", "FileName")->setText("bad.txt");
    Field("Conedata1", "DataLines")->setText("2");
    Field("Conedata1", "HeaderLines")->setText("0");
    Field("Conedata1", "Columns")->setText("2");
    Click("Conedata1", "Graph0");
    // A failed read adds no curve, so the count stays at 5.
    QCOMPARE(shown.size(), std::size_t(5));
    QVERIFY(services_.boxes.value(0).startsWith("There was an error reading the input CPT file.|"));
    // The box's detail after '|' is not empty; it holds the reason for the failed read.
    QVERIFY(services_.boxes.value(0).size() > QString("There was an error reading the input CPT file.|").size());
    // The cone points from the last good read, 25 of them, are kept.
    QCOMPARE(form.Tables().ConePoints().size(), std::size_t(25));
    Control<QLineEdit>("Conedata1", "FileName")->setText("missing.txt");
    Click("Conedata1", "Graph0");
    // A file that does not exist gives its own box, naming the file.
    QCOMPARE(services_.boxes.value(1), QString("File missing.txt does not exists|"));

    // Saved after the SPT graph: the cone data file holds Qc, read back on open.
    QVERIFY(form.Execute("FileSave"));
    const QString path = QString::fromStdString(form.Project().FileName);
    TMainForm& reopened = NewForm();
    QVERIFY(reopened.OpenFileName(path, true));
    QCOMPARE(reopened.Tables().ConePoints().size(), std::size_t(25));
    // The saved points hold qc as scaled by the stress factor, 10000, not the 10 in the file.
    QVERIFY(Near(reopened.Tables().ConePoints()[0].qc, 10000.0, 1e-6));
    // A new dialog starts with Ua 1.
    reopened.ShowChild("Conedata1");
    // A newly opened dialog shows a stress factor of 1 whatever was used before the save.
    QCOMPARE(Field("Conedata1", "StressFactor")->text(), QString("1"));
  }

  void coneDataReadsFieldFiles() {
    // SI: an AGS4 file of three tests, one chosen from the list.
    std::vector<TCurveView> shown;
    TMainForm& form = ConeDataOfFieldFile("sand-pipe-si", "several-tests.ags", "field.ags", shown);
    // The filter offers GEF, AGS4 and text records, in that order.
    QVERIFY(services_.filters.value(0).startsWith("GEF files (*.gef);;AGS4 files (*.ags);;CPT recors(.txt)"));
    for (const char* name : {"DataLines", "HeaderLines", "Columns", "StressFactor"})
      QVERIFY2(!Field("Conedata1", name)->isEnabled(), name);
    auto* tests = Control<QComboBox>("Conedata1", "Test");
    QVERIFY(tests->isEnabled());
    // The list has four entries: the no-test text first, then the three tests in the file.
    QCOMPARE(tests->count(), 4);
    QCOMPARE(tests->currentText(), QString(kCptNoTestText));
    QCOMPARE(tests->itemText(3), QString("CPT02:1  1 to 4 m"));
    Click("Conedata1", "Graph0");
    QVERIFY(shown.empty());
    // Without a chosen test, Graph shows nothing and the box lists the tests in its detail.
    QCOMPARE(services_.boxes.value(0), QString("The file holds 3 cone penetration tests: choose one in the list.|"
                                               "CPT01:1  0.5 to 1 m\nCPT01:2  0.2 to 0.4 m\nCPT02:1  1 to 4 m"));
    tests->setCurrentIndex(3);
    Click("Conedata1", "Graph0");
    QCOMPARE(shown.size(), std::size_t(1));
    QCOMPARE(shown[0].xCaption, QString("Qc, kPa"));
    // Points are (qc in kPa, depth in m) of test CPT02:1.
    QCOMPARE(shown[0].points, (std::vector<std::pair<double, double>>{{6000, 1}, {7100, 2}, {8000, 4}}));
    // The summary also counts the row skipped because it had no depth or cone resistance.
    QCOMPARE(Control<QLabel>("Conedata1", "Summary")->text(),
             QString("3 points, depth 1 to 4 m, qc 6000 to 8000 kPa\n"
                     "1 row skipped, on line 17: no depth or cone resistance"));
    QVERIFY(form.IsModified());
    QVERIFY(form.Execute("FileSave"));
    QCOMPARE(form.Project().CptTest, std::string("CPT02:1"));
    // Saving writes the chosen test's points to a .cpt file beside the project, with CRLF line
    // ends and E-format numbers.
    QCOMPARE(test::Bytes(fs::path(form.Project().FileName).replace_extension(".cpt")),
             std::string(" 2 3\r\n  1.00E+00  6.00E+03\r\n  2.00E+00  7.10E+03\r\n  4.00E+00  8.00E+03\r\n"));

    // English: a GEF file in feet and ksf (0.02 m = 0.0656168 ft, 1250 kPa = 26.1068 ksf).
    ConeDataOfFieldFile("clay-pipe-english", "column-order.gef", "CPT-01.GEF", shown);
    // A GEF file holds a single test, so the test list is disabled.
    QVERIFY(!Control<QComboBox>("Conedata1", "Test")->isEnabled());
    Click("Conedata1", "Graph0");
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown[1].xCaption, QString("Qc, ksf"));
    QVERIFY(Near(shown[1].points[0].first, 26.1068, 1e-4));
    QVERIFY(Near(shown[1].points[0].second, 0.0656168, 1e-7));
    // Back to a file of columns: the layout applies again.
    Control<QLineEdit>("Conedata1", "FileName")->setText("readings.txt");
    // With a column-file name in the field, the layout fields are enabled again.
    QVERIFY(Field("Conedata1", "Columns")->isEnabled());
  }
};

} // namespace korva

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(korva::SoilOptionWindowsTest)
#include "soil_option_windows_qtest.moc"
