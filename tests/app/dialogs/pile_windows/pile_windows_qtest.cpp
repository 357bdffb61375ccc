// The pile dialogs and the elevation view offscreen, inside the main window:
// fill, edit and commit against the project's members, the type switches,
// refused entries, the sketches, the picture and its printout.
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <functional>

#include "app/dialogs/dialog_windows.h"
#include "app/dialogs/elevation_view_window.h"
#include "app/dialogs/pile_property_windows.h"
#include "app/dialogs/pile_sketch.h"
#include "app/project/project_file_writer.h"
#include "app/shell/main_form.h"
#include "app/shell/table_editor_window.h"
#include "components/entry/data_edit_field.h"
#include "tests/support/text_room.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// Boxes are recorded; questions are answered No and file dialogs cancelled.
class TRecordingServices : public TShellServices {
 public:
  // Inform and Warn both append to boxes, so a test reads the latest message with boxes.last()
  // whichever kind of box raised it.
  void Inform(QWidget*, const QString& text, const QString&) override { boxes << text; }
  void Warn(QWidget*, const QString& text, const QString&) override { boxes << text; }
  TAnswer Ask(QWidget*, const QString&, bool) override { return TAnswer::No; }
  QString OpenFile(QWidget*, QString&) override { return {}; }
  QString SaveFile(QWidget*, const QString&, const QString&) override { return {}; }
  // Messages in the order they were raised; Open assigns a fresh TRecordingServices, so each
  // opened project starts with an empty list.
  QStringList boxes;
};

// The name is used twice, for the folder and the file: "sand-pipe-si" gives
// <source>/examples/sand-pipe-si/sand-pipe-si.kv6d.
QString Example(const char* name) {
  return QString("%1/examples/%2/%2.kv6d").arg(KORVA_SOURCE_DIR, name);
}

// Narrows the project's long double values so QCOMPARE compares them with plain double literals
// such as 0.5 or 21.8.
double D(long double value) { return static_cast<double>(value); }

// The dark run through column x... of an image row: its left and right pixels around a column.
std::pair<int, int> DarkRun(const QImage& image, int row, int around) {
  // A pixel counts as dark when its gray level is below 100 of 255, so lighter antialiased edge
  // pixels fall outside the run.
  const auto dark = [&](int x) { return qGray(image.pixel(x, row)) < 100; };
  // A light starting column gives the empty run {around, around - 1}, for which DarkWidth reports
  // 0.
  if (!dark(around)) return {around, around - 1};
  // The run grows one pixel at a time in each direction while the neighbour is dark, stopping at
  // the image's edges.
  int left = around, right = around;
  while (left > 0 && dark(left - 1)) --left;
  while (right + 1 < image.width() && dark(right + 1)) ++right;
  return {left, right};
}
// Inclusive pixel count: a run from column 194 to 205 is 12 pixels wide.
int DarkWidth(const QImage& image, int row, int around) {
  const auto [left, right] = DarkRun(image, row, around);
  return right - left + 1;
}

} // namespace

// Each test function builds its own main window through Open, and cleanup destroys it afterwards;
// work_ is one temporary folder shared by all of them for copies, images and PDFs.
class PileWindowsTest : public QObject {
  Q_OBJECT

 private:
  // Declared before form_, so at destruction the window goes first and never outlives the services
  // it was built with.
  TRecordingServices services_;
  std::unique_ptr<TMainForm> form_;
  QTemporaryDir work_;

  // The main window with the dialogs installed, on an example (or a new project).
  TMainForm& Open(const QString& project = {}) {
    // The old window is destroyed before the services object it was given is overwritten below.
    form_.reset();
    services_ = TRecordingServices();
    form_ = std::make_unique<TMainForm>(services_, QString());
    // Registration comes before Start, so the dialogs named by Execute and ShowChild exist for the
    // project that Start opens.
    RegisterDialogWindows(*form_);
    form_->Start(project);
    form_->show();
    return *form_;
  }
  template <class W>
  W* Find(QWidget* in, const char* name) {
    W* widget = in->findChild<W*>(name);
    if (!widget) qWarning("no widget %s", name);
    return widget;
  }
  // Type sets the whole text at once; an expression such as 29E6*2 stays text until the commit,
  // which stores its value 58E6.
  TDataEditField* FieldOf(QWidget* in, const char* name) { return Find<TDataEditField>(in, name); }
  void Click(QWidget* in, const char* name) { Find<QAbstractButton>(in, name)->click(); }
  void Type(QWidget* in, const char* name, const QString& text) { FieldOf(in, name)->setText(text); }

 private slots:
  // Runs after every test function, so no window or dialog carries into the next one.
  void cleanup() { form_.reset(); }

  // For every example, opening each dialog and committing it untouched must leave the written
  // project text identical, the project unmodified and no box raised.
  void fillAloneChangesNothing() {
    for (const char* example : {"clay-pipe-english", "fhwa-hpile-english", "offshore-pipe-si", "sand-pipe-si"}) {
      TMainForm& form = Open(Example(example));
      const std::string before = ProjectFileText(form.Project());
      // Circular projects use the PileProperties1 dialog for the shape, noncircular ones
      // SoilParameters1.
      const QString shape = form.Project().Circular ? "PileProperties1" : "SoilParameters1";
      for (const QString& name : {QString("material"), shape, QString("ViewSoilLayerCoordinates1")}) {
        QVERIFY(form.Execute(name));
        QWidget* child = form.FindChild(name);
        QVERIFY2(child, qPrintable(name));
        // Its window frames it whole.
        QVERIFY(child->parentWidget()->contentsRect().contains(child->geometry()));
        QVERIFY(form.CommitActiveChild());
      }
      QVERIFY2(!form.IsModified(), example);
      QCOMPARE(ProjectFileText(form.Project()), before);
      QVERIFY(services_.boxes.isEmpty());
    }
  }

  void pileMaterialEditsAndWriteBack() {
    struct Case {
      const char* what;
      std::function<void(TProgramData&)> setup;
      std::function<void(QWidget*)> edit;
      std::function<void(const TProgramData&)> check;
    };
    // Each case gets a fresh copy of the example; setup runs before the dialog opens so its fill
    // sees the changes, then the edit, the commit and the check follow.
    const std::vector<Case> cases{
        {"H-pile is noncircular", [](TProgramData&) {}, [this](QWidget* w) { Click(w, "Type6"); },
         [](const TProgramData& p) {
           QCOMPARE(p.PileType, 6);
           QVERIFY(!p.Circular);
         }},
        {"square precast concrete", [](TProgramData&) {},
         [this](QWidget* w) {
           Click(w, "Type3");
           Click(w, "Rectangular");
         },
         [](const TProgramData& p) {
           QCOMPARE(p.PileType, 3);
           QVERIFY(!p.Circular);
         }},
        {"timber with FHWA takes its taper", [](TProgramData& p) { p.MethodFlags[1] = 1; },
         [this](QWidget* w) {
           Click(w, "Type2");
           Type(w, "Taper", "1/2");
         },
         [](const TProgramData& p) {
           QCOMPARE(p.PileType, 2);
           QCOMPARE(D(p.TaperAngle), 0.5);
         }},
        {"timber without FHWA stores no taper",
         [](TProgramData& p) {
           // This case has no edit, yet the commit must still modify the project: the stored 0.5°
           // taper is dropped to 0 because FHWA is off.
           p.PileType = 2;
           p.TaperAngle = 0.5L;
           p.MethodFlags[1] = 0;
         },
         [](QWidget*) {}, [](const TProgramData& p) { QCOMPARE(D(p.TaperAngle), 0.0); }},
        {"modulus and a constant area", [](TProgramData&) {},
         [this](QWidget* w) {
           Type(w, "Modulus", "29E6*2");
           Click(w, "AreaOption1");
           Type(w, "ConstantArea", "21.8");
         },
         [](const TProgramData& p) {
           // The typed expression 29E6*2 was evaluated to 58E6.
           QCOMPARE(D(p.ElasticModulus), 58E6);
           QCOMPARE(p.AreaOption, 1);
           QCOMPARE(D(p.SectionArea), 21.8);
         }},
        {"the area table", [](TProgramData& p) { p.AreaOption = 1, p.SectionArea = 5; },
         [this](QWidget* w) { Click(w, "AreaOption2"); },
         [](const TProgramData& p) {
           // The setup stored a constant area of 5; choosing the table option replaces it.
           QCOMPARE(p.AreaOption, 2);
           QCOMPARE(D(p.SectionArea), 0.0); // the disabled field shows 0
         }},
    };
    for (const Case& c : cases) {
      TMainForm& form = Open(Example("clay-pipe-english"));
      c.setup(form.Project());
      QWidget* window = form.ShowChild("material");
      // Filling alone must not mark the project, so the IsModified check after the commit is due
      // to the edit.
      QVERIFY(!form.IsModified());
      c.edit(window);
      QVERIFY2(form.CommitActiveChild(), c.what);
      QVERIFY2(form.IsModified(), c.what);
      c.check(form.Project());
    }
  }

  // What each type radio enables and the area it computes (clay-pipe-english: OD 24 in, ID 22.5 in).
  void pileTypeSwitches() {
    // taper tells whether the Taper field is enabled, shapes whether both shape radios are, and
    // area gives the ComputedArea expected for that type.
    struct Case {
      int type;
      bool fhwa;
      bool taper, shapes;
      double area;
    };
    // With OD 24 and ID 22.5 the squares are 576 and 506.25, so the ring is 69.75 · 3.1416 / 4 =
    // 54.78 in²; the 1e-9 tolerance below requires the dialog to use 3.1416 for pi as well.
    const Case cases[] = {
        {1, false, false, false, (576 - 506.25) * 3.1416 / 4}, // the ring of the steel pipe
        {3, false, false, true, 576 * 3.1416 / 4},            // a circular concrete disc
        {6, false, false, false, 15.5},                        // the noncircular tip area
        {2, true, true, false, 576 * 3.1416 / 4},              // timber with FHWA: the taper
        {2, false, false, false, 576 * 3.1416 / 4},
    };
    for (const Case& c : cases) {
      TMainForm& form = Open(Example("clay-pipe-english"));
      // The FHWA switch and the tip area are set before the dialog opens, because its fill reads
      // them.
      form.Project().MethodFlags[1] = c.fhwa ? 1 : 0;
      form.Project().TipArea = 15.5L;
      QWidget* window = form.ShowChild("material");
      Click(window, qPrintable(QString("Type%1").arg(c.type)));
      QCOMPARE(FieldOf(window, "Taper")->isEnabled(), c.taper);
      QCOMPARE(Find<QRadioButton>(window, "Rectangular")->isEnabled(), c.shapes);
      QCOMPARE(Find<QRadioButton>(window, "Circular")->isEnabled(), c.shapes);
      QVERIFY(std::abs(D(FieldOf(window, "ComputedArea")->Number()) - c.area) < 1e-9);
    }
  }

  // The Data button stays disabled until the table option AreaOption2 is chosen; clicking it then
  // opens the editor for the sectional data table.
  void dataButtonOpensTheAreaTable() {
    TMainForm& form = Open(Example("clay-pipe-english"));
    QWidget* window = form.ShowChild("material");
    QVERIFY(!Find<QPushButton>(window, "DataButton")->isEnabled());
    Click(window, "AreaOption2");
    Click(window, "DataButton");
    const QString editor = TableEditorName(form.Tables().Sectionaldata());
    QVERIFY(form.FindChild(editor));
    QCOMPARE(form.Project().AreaOption, 2); // the dialog wrote back as the editor took over
  }

  void siAreaAndTheProjectsModulus() {
    TMainForm& form = Open(Example("sand-pipe-si"));
    TProgramData& p = form.Project();
    p.OutsideDiameter = 914, p.InsideDiameter = 876, p.TipArea = 0.0213L, p.ElasticModulus = 2E8L;
    QWidget* window = form.ShowChild("material");
    // (914² − 876²) · 3.1416 / 4 mm² = 53422.9 mm² = 0.0534229 m².
    QVERIFY(std::abs(D(FieldOf(window, "ComputedArea")->Number()) - 68020 * 3.1416 / 4 / 1E6) < 1e-12);
    // The modulus of 2E8 is shown as a whole number, with no exponent.
    QCOMPARE(FieldOf(window, "Modulus")->text(), QString("200000000"));
    QCOMPARE(FieldOf(window, "Modulus")->Rules().LabelText(), std::string("Modulus of &Elasticity, E (kN/m²)"));
    Click(window, "Type6"); // the tip area is in m² already
    QCOMPARE(D(FieldOf(window, "ComputedArea")->Number()), 0.0213);
  }

  // Switching the pile to the noncircular H-pile closes the open circular dialog and swaps which
  // shape action the menu enables.
  void theOtherShapesDialogClosesAndItsItemSwitches() {
    TMainForm& form = Open(Example("clay-pipe-english"));
    QVERIFY(form.Execute("PileProperties1"));
    QWidget* material = form.ShowChild("material");
    Click(material, "Type6");
    QVERIFY(form.CommitActiveChild());
    // QTRY_VERIFY waits, since the dialog may disappear only after pending events run.
    QTRY_VERIFY(!form.FindChild("PileProperties1"));
    QVERIFY(form.Action("SoilParameters1")->isEnabled());
    QVERIFY(!form.Action("PileProperties1")->isEnabled());
    // Reopened, a square concrete pile stays square.
    Click(material, "Type3");
    Click(material, "Rectangular");
    QVERIFY(form.CommitActiveChild());
    // Closing the frame around the dialog removes it, so the ShowChild below builds a new one
    // whose fill must read the square choice back from the project.
    material->parentWidget()->close();
    QTRY_VERIFY(!form.FindChild("material"));
    material = form.ShowChild("material");
    QVERIFY(Find<QRadioButton>(material, "Type3")->isChecked());
    QVERIFY(Find<QRadioButton>(material, "Rectangular")->isChecked());
  }

  void circularPropertiesByPileType() {
    // A steel pipe: every dimension and the plug condition.
    TMainForm& form = Open(Example("clay-pipe-english"));
    // The cast relies on PileProperties1 being the TfrmShaftpeneta dialog; its fields are reached
    // both by index and by name.
    auto* circular = static_cast<TfrmShaftpeneta*>(form.ShowChild("PileProperties1"));
    QCOMPARE(circular->windowTitle(), QString("Circular Pile Properties"));
    QCOMPARE(circular->Field(TfrmShaftpenetaModel::OD)->Rules().LabelText(), std::string("&Outer Diameter, OD (in)"));
    // For a steel pipe the plug-condition group shows.
    QVERIFY(circular->findChild<QGroupBox*>()->isVisible());
    Type(circular, "OD", "30");
    Type(circular, "ID", "28.5");
    Type(circular, "ESL", "5");
    Type(circular, "EID", "27");
    Type(circular, "PSL", "2");
    // Plug1 stores PlugOption 1.
    Click(circular, "Plug1");
    QVERIFY(form.CommitActiveChild());
    const TProgramData& p = form.Project();
    QCOMPARE(D(p.OutsideDiameter), 30.0);
    QCOMPARE(D(p.InsideDiameter), 28.5);
    QCOMPARE(D(p.EndSectionLength), 5.0);
    QCOMPARE(D(p.EndSectionDiameter), 27.0);
    QCOMPARE(D(p.StickUp), 2.0);
    QCOMPARE(p.PlugOption, 1);
    QVERIFY(form.IsModified());

    // Another type: ID, ESL and EID show 0 and are stored so; no plug group.
    TMainForm& concrete = Open(Example("clay-pipe-english"));
    // Set before the dialog opens: for pile type 3 the fill disables ID, ESL and EID and shows 0,
    // and the commit stores those zeros over 5 and 20.
    concrete.Project().PileType = 3;
    concrete.Project().EndSectionLength = 5;
    concrete.Project().EndSectionDiameter = 20;
    circular = static_cast<TfrmShaftpeneta*>(concrete.ShowChild("PileProperties1"));
    for (const char* name : {"ID", "ESL", "EID"}) {
      QVERIFY2(!FieldOf(circular, name)->isEnabled(), name);
      QCOMPARE(FieldOf(circular, name)->text(), QString("0"));
    }
    QVERIFY(!circular->findChild<QGroupBox*>()->isVisible());
    QVERIFY(concrete.CommitActiveChild());
    QCOMPARE(D(concrete.Project().InsideDiameter), 0.0);
    QCOMPARE(D(concrete.Project().EndSectionLength), 0.0);
    QCOMPARE(D(concrete.Project().EndSectionDiameter), 0.0);
    QVERIFY(concrete.IsModified());
  }

  void sketchPartsFocusTheirFields() {
    TMainForm& form = Open(Example("clay-pipe-english"));
    auto* circular = static_cast<TfrmShaftpeneta*>(form.ShowChild("PileProperties1"));
    // The sketch belongs to the dialog and is gone once the next Open replaces the window.
    TPileSketch* sketch = circular->Sketch();
    // Every field's label point maps back to that field, so each label is a clickable part.
    for (int field = 0; field < TfrmShaftpenetaModel::kFieldCount; ++field)
      QCOMPARE(sketch->FieldAt(sketch->LabelPoint(field)), field);
    QSignalSpy clicked(sketch, &TPileSketch::PartClicked);
    // A click on TL's label emits PartClicked with TL's index, and the dialog then moves focus to
    // that field; QTRY_VERIFY allows for focus arriving later.
    QTest::mouseClick(sketch, Qt::LeftButton, {}, sketch->LabelPoint(TfrmShaftpenetaModel::TL).toPoint());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), int(TfrmShaftpenetaModel::TL));
    QTRY_VERIFY(circular->Field(TfrmShaftpenetaModel::TL)->hasFocus());

    // For a type other than steel pipe, the end-section parts take no click.
    form.Project().PileType = 2;
    form.RefillChildren();
    // -1 means no part: these end-section labels no longer take a click, while OD still does.
    for (int field : {TfrmShaftpenetaModel::ID, TfrmShaftpenetaModel::ESL, TfrmShaftpenetaModel::EID})
      QCOMPARE(sketch->FieldAt(sketch->LabelPoint(field)), -1);
    QCOMPARE(sketch->FieldAt(sketch->LabelPoint(TfrmShaftpenetaModel::OD)), int(TfrmShaftpenetaModel::OD));

    // Replaces the window, so circular and sketch are no longer valid from here.
    TMainForm& hpile = Open(Example("fhwa-hpile-english"));
    auto* noncircular = static_cast<TfrmNCsection*>(hpile.ShowChild("SoilParameters1"));
    for (int field : {TfrmNCsectionModel::TL, TfrmNCsectionModel::ZFL, TfrmNCsectionModel::PSL})
      QCOMPARE(noncircular->Sketch()->FieldAt(noncircular->Sketch()->LabelPoint(field)), field);
  }

  void noncircularProperties() {
    TMainForm& form = Open(Example("fhwa-hpile-english"));
    auto* window = static_cast<TfrmNCsection*>(form.ShowChild("SoilParameters1"));
    QCOMPARE(window->windowTitle(), QString("Noncircular Pile Properties"));
    // Labels in field-index order; the doubled spaces before the units are part of the expected
    // text.
    const char* labels[] = {"&Perimeter for Noncircular Section  (in)", "Tip &Area for Noncircular Section  (in²)",
                            "&Total Length, TL (ft)", "Zero-&Friction from Length Ground, ZFL (ft)",
                            "&Pile Stickup Length, PSL (ft)"};
    for (int field = 0; field < TfrmNCsectionModel::kFieldCount; ++field)
      QCOMPARE(window->Field(field)->Rules().LabelText(), std::string(labels[field]));
    // 2*(12+12) is evaluated to 48 on commit.
    Type(window, "Perimeter", "2*(12+12)");
    Type(window, "TipArea", "144");
    Type(window, "TL", "80");
    Type(window, "ZFL", "3");
    Type(window, "PSL", "1.5");
    QVERIFY(form.CommitActiveChild());
    const TProgramData& p = form.Project();
    QCOMPARE(D(p.Perimeter), 48.0);
    QCOMPARE(D(p.TipArea), 144.0);
    QCOMPARE(D(p.PileLength), 80.0);
    QCOMPARE(D(p.ZeroFrictionLength), 3.0);
    QCOMPARE(D(p.StickUp), 1.5);
    QVERIFY(form.IsModified());
  }

  // A refused entry: the field's message, the dialog stays, Save does nothing.
  void invalidEntriesKeepTheDialog() {
    struct Case {
      const char* example;
      const char* window;
      const char* field;
      const char* input;
      const char* message;
    };
    const Case cases[] = {
        {"clay-pipe-english", "material", "Modulus", "abc", "Entry could not be evaluated:"},
        {"clay-pipe-english", "PileProperties1", "TL", "12*", "Entry could not be evaluated:"},
        {"fhwa-hpile-english", "SoilParameters1", "Perimeter", "x1", "Entry could not be evaluated:"},
        {"fhwa-hpile-english", "SoilParameters1", "Perimeter", "-48.6",
         "Perimeter for Noncircular Section: Entry must be greater than 0."},
        // The inside diameter of 22.5 in left as it was: its rule reads the outside one as typed.
        {"clay-pipe-english", "PileProperties1", "OD", "20",
         "Inner Diameter, ID: Entry must be smaller than the outside diameter 20."},
    };
    for (const Case& c : cases) {
      // Each window gets its own folder under work_ with a copy of the example, so a save could
      // only touch the copy, and its unchanged write time shows that nothing was written.
      const fs::path folder = fs::path(work_.path().toStdString()) / c.window;
      fs::create_directories(folder);
      const fs::path copy = folder / (std::string(c.example) + ".kv6d");
      fs::copy_file(Example(c.example).toStdString(), copy, fs::copy_options::overwrite_existing);
      const auto stamp = fs::last_write_time(copy);
      TMainForm& form = Open(QString::fromStdString(copy.string()));
      QWidget* window = form.ShowChild(c.window);
      Type(window, c.field, c.input);
      // The refused commit returns false; the message is compared by prefix because the evaluation
      // messages continue after the colon.
      QVERIFY2(!form.CommitActiveChild(), c.window);
      QVERIFY2(!services_.boxes.isEmpty() && services_.boxes.last().startsWith(c.message), c.window);
      // With the refused entry still in the dialog, Save returns false and leaves the file alone.
      QVERIFY(!form.Execute("FileSave"));
      QCOMPARE(fs::last_write_time(copy), stamp);
      QVERIFY(form.FindChild(c.window));
      QVERIFY(!form.IsModified());
    }
  }

  void unitSwitchRefillsTheOpenDialogs() {
    TMainForm& form = Open(Example("clay-pipe-english"));
    QWidget* material = form.ShowChild("material");
    auto* circular = static_cast<TfrmShaftpeneta*>(form.ShowChild("PileProperties1"));
    // Unit system 2 is SI: the open dialogs refill with SI labels, and OD is formatted by its own
    // field rules from the converted project value.
    form.SetUnitSystem(2);
    QCOMPARE(FieldOf(material, "Modulus")->Rules().LabelText(), std::string("Modulus of &Elasticity, E (kN/m²)"));
    QCOMPARE(circular->Field(TfrmShaftpenetaModel::OD)->Rules().LabelText(), std::string("&Outer Diameter, OD (mm)"));
    QCOMPARE(circular->Field(TfrmShaftpenetaModel::OD)->text(),
             QString::fromStdString(circular->Field(TfrmShaftpenetaModel::OD)->Rules().Format(form.Project().OutsideDiameter)));
  }

  // A 24 in pipe 40 ft long of steel (29,000,000 psi) in SI: 609.6 mm, 12.192 m and
  // 29e6 x 4.4482216152605 N / 0.0254^2 m^2 = 199947961.5 kPa at ten digits. Each field
  // shows its number whole; leaving the dialogs keeps every digit of the converted value,
  // and English again gives the values back.
  void siFieldsShowTheConvertedNumbersWhole() {
    // A new project, so no example values interfere.
    TMainForm& form = Open();
    TProgramData& p = form.Project();
    p.OutsideDiameter = 24, p.InsideDiameter = 23, p.PileLength = 40, p.ElasticModulus = 29000000;
    form.SetUnitSystem(2);
    // The converted values, kept to check that closing the dialogs writes nothing different back.
    const long double od = p.OutsideDiameter, length = p.PileLength, modulus = p.ElasticModulus;
    QWidget* material = form.ShowChild("material");
    auto* circular = static_cast<TfrmShaftpeneta*>(form.ShowChild("PileProperties1"));
    const struct {
      TDataEditField* field;
      const char* text;
    } shown[] = {{circular->Field(TfrmShaftpenetaModel::OD), "609.6"},
                 {circular->Field(TfrmShaftpenetaModel::TL), "12.192"},
                 {FieldOf(material, "Modulus"), "199947961.5"}};
    for (const auto& [field, text] : shown) {
      QCOMPARE(field->text(), QString(text));
      // A cursor at 0 means the field shows its text from the first character.
      QCOMPARE(field->cursorPosition(), 0);
      // The whole number must fit in the room test::TextRoom reports for the field, so no digit is
      // hidden.
      QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) <= test::TextRoom(*field), text);
    }
    // close returns true only when the dialog actually closed.
    QVERIFY(circular->parentWidget()->close());
    QVERIFY(material->parentWidget()->close());
    QCOMPARE(p.OutsideDiameter, od);
    QCOMPARE(p.PileLength, length);
    QCOMPARE(p.ElasticModulus, modulus);
    form.SetUnitSystem(1);
    // Back in English, the round trip must restore 24, 40 and 29e6 to a relative error below
    // 1e-12.
    for (const auto& [value, english] : {std::pair{p.OutsideDiameter, 24.0}, {p.PileLength, 40.0}, {p.ElasticModulus, 29e6}})
      QVERIFY(std::abs(D(value) / english - 1) < 1e-12);
  }

  // A noncircular pile of 48 in perimeter, 60 ft long, 5 ft stick-up, one layer to 60 ft, in 400 × 800:
  // world x ±0.525 ft, y −5.25 to 63 ft; fitted, x ±0.525 · 32.5 = ±17.0625 ft, so 1 ft = 400 / 34.125 = 11.72 px;
  // the ground at 800 · 5.25 / 68.25 = 61.5 px.
  void elevationPicture() {
    TMainForm& form = Open();
    TProgramData& p = form.Project();
    p.Circular = false, p.Perimeter = 48, p.PileLength = 60, p.StickUp = 5;
    ProjectTables& tables = form.Tables();
    // One layer whose bottom is at 60 ft, the pile's length.
    tables.D().SetRowCount(1);
    tables.D().Cell(layer_column::kBottomDepth, 0).SetFloat(60);
    // A white background with black lines, so the pile and the ground line are the dark pixels.
    const TElevationStyle style = ScreenStyle(Qt::white, Qt::black);
    QImage image = ElevationImage(BuildElevation(p, tables), {400, 800}, style);
    // Saved for inspection; only the success of the save is checked.
    QVERIFY(image.save(work_.filePath("elevation.png"), "PNG"));
    // 12000 / 68.25 = 175.8, truncated to row 175.
    const int middle = 400 * 30 / 68.25; // depth 24.75 ft
    // The pile should be one foot wide, 400 / 34.125 ≈ 11.7 px, within 2 px.
    QVERIFY(std::abs(DarkWidth(image, middle, 200) - 400 / 34.125) <= 2);
    const auto [left, right] = DarkRun(image, middle, 200);
    // Column 200 is the middle of the 400 px width.
    QVERIFY(std::abs((left + right) / 2.0 - 200) <= 1.5); // on its axis
    // Column 300 is about 100 px from the axis, outside the pile.
    QCOMPARE(qGray(image.pixel(300, middle)), 255);      // the background beside it
    // The ground at 61.5 px falls on row 61 or 62; row 40 above it is background.
    QVERIFY(qGray(image.pixel(390, 61)) < 100 || qGray(image.pixel(390, 62)) < 100); // the ground line
    QCOMPARE(qGray(image.pixel(390, 40)), 255);

    // A timber pile 2 ft wide, tapered 0.5°: 60 · tan 0.5° = 0.524 ft less on each side at the tip.
    p.Circular = true, p.OutsideDiameter = 24, p.TaperAngle = 0.5L;
    image = ElevationImage(BuildElevation(p, tables), {400, 800}, style);
    // The rows and the scale come from this picture's own fitted world, because the taper
    // picture's extent differs from the first one.
    const TWorldRect display = FitToWindow(BuildElevation(p, tables).world, 400, 800);
    const double pxPerFoot = 400 / D(display.xTo - display.xFrom);
    // Maps a depth linearly from the display's yFrom at row 0 to yTo at row 800.
    const auto rowAt = [&](double depth) { return int(800 * (depth - D(display.yFrom)) / D(display.yTo - display.yFrom)); };
    // -4.5 ft is in the stick-up just below the head at -5 ft; 54.5 ft is near the tip.
    const double head = DarkWidth(image, rowAt(-4.5), 200), tip = DarkWidth(image, rowAt(54.5), 200);
    QVERIFY(std::abs(head - 2 * pxPerFoot) <= 2);
    // 59.5 ft runs from the head at -5 ft to the 54.5 ft sample, so the tip is 2 · 59.5 · tan 0.5°
    // ≈ 1.04 ft narrower.
    QVERIFY(std::abs(tip - (2 - 2 * 59.5 * std::tan(0.5 * 3.1416 / 180)) * pxPerFoot) <= 2);
    // At least 5 px narrower, so the taper shows beyond the ±2 px tolerance.
    QVERIFY(tip < head - 5);
  }

  // Four degenerate setups: no layers, a pile of zero size, a 60° taper, and no layers with zero
  // diameter, length and stick-up; each must still draw and open the view.
  void degenerateProjectsRender() {
    const std::vector<std::function<void(TProgramData&, ProjectTables&)>> cases{
        [](TProgramData&, ProjectTables& t) { t.D().SetRowCount(0); },
        [](TProgramData& p, ProjectTables&) { p.OutsideDiameter = 0, p.Perimeter = 0, p.Circular = false; },
        [](TProgramData& p, ProjectTables&) { p.TaperAngle = 60; },
        [](TProgramData& p, ProjectTables& t) {
          t.D().SetRowCount(0);
          p.OutsideDiameter = 0, p.PileLength = 0, p.StickUp = 0;
        },
    };
    for (const auto& setup : cases) {
      TMainForm& form = Open(Example("clay-pipe-english"));
      setup(form.Project(), form.Tables());
      const QImage image = ElevationImage(BuildElevation(form.Project(), form.Tables()), {400, 800},
                                          ScreenStyle(Qt::white, Qt::black));
      int dark = 0;
      // Column 5 lies far from the pile axis, so its dark pixels come from lines across the
      // picture, such as the ground line.
      for (int y = 0; y < image.height(); ++y) dark += qGray(image.pixel(5, y)) < 100;
      QVERIFY(dark > 0); // the ground line at least
      auto* view = static_cast<TDlgSideView*>(form.ShowChild("ViewSoilLayerCoordinates1"));
      QVERIFY(view);
      QVERIFY(!view->Canvas()->grab().isNull());
    }
  }

  // The view follows a dialog's commit, and shows the depth under the pointer.
  void viewRedrawsWhenADialogCommits() {
    TMainForm& form = Open(Example("clay-pipe-english"));
    auto* view = static_cast<TDlgSideView*>(form.ShowChild("ViewSoilLayerCoordinates1"));
    // outline[1].x is half the OD in feet: 24 in gives 1.0 ft, and 36 in after the commit gives
    // 1.5 ft without reopening the view.
    QCOMPARE(D(view->Canvas()->Picture().outline[1].x), 1.0); // OD 24 in
    QWidget* circular = form.ShowChild("PileProperties1");
    Type(circular, "OD", "36");
    QVERIFY(form.CommitActiveChild());
    QCOMPARE(D(view->Canvas()->Picture().outline[1].x), 1.5);

    // QTRY_VERIFY waits for the title, which the pointer move updates through events.
    QTest::mouseMove(view->Canvas(), QPoint(10, view->Canvas()->height() / 2));
    QTRY_VERIFY(view->windowTitle().startsWith("  Depth: "));
  }

  void printToPdf() {
    // The project is copied first because the Print button writes its PDF beside the project file.
    const fs::path folder = fs::path(work_.path().toStdString()) / "print";
    fs::create_directories(folder);
    const fs::path copy = folder / "clay-pipe-english.kv6d";
    fs::copy_file(Example("clay-pipe-english").toStdString(), copy, fs::copy_options::overwrite_existing);
    TMainForm& form = Open(QString::fromStdString(copy.string()));
    auto* view = static_cast<TDlgSideView*>(form.ShowChild("ViewSoilLayerCoordinates1"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(work_.filePath("profile.pdf"));
    // PrintTo sets the orientation and the document name checked below; a PDF over 1000 bytes is
    // taken as having content.
    QVERIFY(view->PrintTo(printer));
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(printer.docName(), QString("Soil-Pile Profile"));
    QVERIFY(QFileInfo(work_.filePath("profile.pdf")).size() > 1000);

    // Skipped when a default printer exists; without one, Print writes clay-pipe-english.pdf
    // beside the copy and a box names where it went.
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is set up here");
    Click(view, "Print");
    const fs::path pdf = folder / "clay-pipe-english.pdf";
    QVERIFY(fs::file_size(pdf) > 1000);
    QVERIFY(services_.boxes.last().startsWith("No printer is set up: the profile was written to "));
  }
};

} // namespace korva

QTEST_MAIN(korva::PileWindowsTest)
#include "pile_windows_qtest.moc"
