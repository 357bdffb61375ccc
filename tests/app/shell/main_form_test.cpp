// The main window offscreen: the child protocol, saving and opening, the
// analysis run on every example and with a broken engine, recent files, the
// word processor and the headless door.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTableWidget>
#include <QProcess>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <fstream>

#include "app/project/driveability_file.h"
#include "app/shell/child_form.h"
#include "app/shell/grab_door.h"
#include "app/shell/main_form.h"
#include "app/shell/report_viewer.h"
#include "tests/app/shell/scripted_services.h"
#include "components/entry/data_edit_field.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// A child with one numeric field on the pile length: the protocol's test double.
class TLengthChild : public TChildForm {
 public:
  // The field reports its validation messages to an empty handler, so they are discarded.
  explicit TLengthChild(TMainForm& main) : TChildForm(main), field(new TDataEditField(this)) {
    (new QVBoxLayout(this))->addWidget(field);
    field->SetMessageHandler([](const QString&) {});
    // Every change, the fill's own included, asks to mark the project modified.
    connect(field, &QLineEdit::textChanged, this, [this] { Main().SetModified(true); });
  }
  // Setting the number fires textChanged like typing does. The first test relies on this to show
  // that the main form ignores changes made during a fill.
  void Fill() override { field->SetNumber(Main().Project().PileLength); }
  // When the field does not validate, the project is left untouched and false is returned. The
  // refused-commit test shows that the main form then stops the command without writing. Otherwise
  // the evaluated number is written back.
  bool Commit() override {
    if (!field->Validate()) return false;
    Main().Project().PileLength = field->Number();
    return true;
  }
  TDataEditField* field;
};

// KORVA_BIN_DIR is a macro given at compile time. It is the default engine folder and the place
// korva-gui is started from.
QString Bin() { return KORVA_BIN_DIR; }

} // namespace

// QtTest runs each private slot as a test. initTestCase runs once before all of them, and cleanup
// runs after each one.
class MainFormTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir settings_;
  QTemporaryDir work_;
  // Holds the scripted answers and save names the form consumes, and records the message boxes and
  // questions it shows. The tests read boxes.last() for the latest message.
  TScriptedServices services_;
  std::unique_ptr<TMainForm> form_;

  // Returns the path of the copied project. Its five-character extension is cut off with
  // chopped(5) to find the result files beside it.
  QString CopyExample(const QString& name, const QString& folder = {}) {
    return korva::CopyExample(work_.path(), name, folder);
  }

  TMainForm& NewForm(const QString& engineFolder = Bin()) {
    // The previous window is destroyed before services_ is replaced. Each new form therefore
    // starts with no recorded boxes or questions and no queued answers.
    form_.reset();
    services_ = TScriptedServices();
    form_ = std::make_unique<TMainForm>(services_, engineFolder);
    form_->Start({});
    return *form_;
  }

 private slots:
  void initTestCase() {
    // Points the settings at one temporary folder before any form exists. Every form in the run
    // shares it, and recentFilesSurviveARestart depends on that.
    KeepSettingsIn(settings_.path());
  }
  void cleanup() { form_.reset(); }

  // ShowChild creates a registered child once and fills it without marking the project modified,
  // while typing does mark it. FileSave commits the child before writing: the field evaluates
  // "12*2.5" to 30, and that value reaches the saved file and the reopened project.
  void childFillsWithoutModifyingAndCommitsBeforeSave() {
    TMainForm& form = NewForm();
    form.RegisterChild("length", [](TMainForm& main) { return new TLengthChild(main); });
    auto* child = static_cast<TLengthChild*>(form.ShowChild("length"));
    QVERIFY(child);
    QCOMPARE(form.ShowChild("length"), child); // one instance
    QVERIFY(!form.IsModified());               // the fill's change is ignored
    child->field->setText("12*2.5");
    QVERIFY(form.IsModified());
    const QString path = work_.path() + "/typed";
    services_.saveNames = {path}; // a bare name gets the project extension
    QVERIFY(form.Execute("FileSave"));
    QCOMPARE(QString::fromStdString(form.Project().FileName), path + ".kv6d");
    QCOMPARE(double(form.Project().PileLength), 30.0);

    TMainForm& reopened = NewForm();
    QVERIFY(reopened.OpenFileName(path + ".kv6d", true));
    QCOMPARE(double(reopened.Project().PileLength), 30.0);
    // The title shows the file name with its first letter upper-cased: "typed" appears as
    // "Typed.kv6d".
    QCOMPARE(reopened.windowTitle(), QString("KORVA 2014.6.2 - Typed.kv6d"));
  }

  // Switching 100 ft to SI gives 100 × 0.3048 = 30.48. The open child is refilled with the
  // converted value, the switch marks the project modified, and both UnitSystem 2 and 30.48
  // survive a save and reopen.
  void unitSwitchRefillsAndSurvivesSaveAndOpen() {
    TMainForm& form = NewForm();
    form.RegisterChild("length", [](TMainForm& main) { return new TLengthChild(main); });
    auto* child = static_cast<TLengthChild*>(form.ShowChild("length"));
    child->field->setText("100");
    const QString path = work_.path() + "/si.kv6d";
    services_.saveNames = {path};
    QVERIFY(form.Execute("FileSave"));
    QVERIFY(!form.FindChild("length")); // Save As closes the children
    // The child has to be shown again because the Save As closed it.
    child = static_cast<TLengthChild*>(form.ShowChild("length"));
    QVERIFY(form.Execute("SIUnits"));
    QVERIFY(form.IsModified());
    QVERIFY2(std::abs(child->field->text().toDouble() - 30.48) < 1e-9, qPrintable(child->field->text()));
    // The project now has a file name, so this save needs no scripted name.
    QVERIFY(form.FileSave());
    TMainForm& reopened = NewForm();
    QVERIFY(reopened.OpenFileName(path, true));
    QCOMPARE(reopened.Project().UnitSystem, 2);
    QVERIFY(std::abs(double(reopened.Project().PileLength) - 30.48) < 1e-9);
  }

  void refusedCommitKeepsTheChildAndStopsTheCommand() {
    TMainForm& form = NewForm();
    form.RegisterChild("length", [](TMainForm& main) { return new TLengthChild(main); });
    auto* child = static_cast<TLengthChild*>(form.ShowChild("length"));
    // "12*" does not validate, so the commit fails and the save stops before anything is written.
    child->field->setText("12*");
    services_.saveNames = {work_.path() + "/refused.kv6d"};
    QVERIFY(!form.Execute("FileSave"));
    QVERIFY(!fs::exists((work_.path() + "/refused.kv6d").toStdString()));
    QCOMPARE(form.FindChild("length"), child);
  }

  // Each example is analysed twice, so the second run must replace the first run's outputs. The
  // .gwi text must match DriveabilityFileText for the current pile and resistance profile, and no
  // names.dat may be left beside the project or in the working folder.
  void runOnEachExampleWritesThisRunsResults() {
    for (const QString name : {"clay-pipe-english", "fhwa-hpile-english", "offshore-pipe-si", "sand-pipe-si"}) {
      const QString project = CopyExample(name);
      TMainForm& form = NewForm();
      // This reader accepts only paths naming an existing regular file, so PlotLoaded shows that
      // the run wrote its plot file.
      form.SetPlotReader([](const std::string& path, bool) { return fs::is_regular_file(path); });
      QVERIFY(form.OpenFileName(project, true));
      for (int run = 0; run < 2; ++run) {
        QVERIFY2(form.RunAnalysis(), qPrintable(name + ": " + services_.boxes.join(";")));
        QVERIFY(services_.boxes.last().startsWith("Computations are completed."));
        // chopped(5) removes ".kv6d", leaving the base path the result files share.
        const std::string base = project.chopped(5).toStdString();
        QVERIFY(fs::file_size(base + ".kv6o") > 0);
        QVERIFY(fs::file_size(base + ".kv6p") > 0);
        QVERIFY(!form.Project().ResistanceProfile.empty());
        std::ifstream gwi(base + ".gwi", std::ios::binary);
        const std::string written((std::istreambuf_iterator<char>(gwi)), std::istreambuf_iterator<char>());
        QCOMPARE(written, DriveabilityFileText(form.Project().PrepareDriveabilityPile(), form.Project().ResistanceProfile));
        QVERIFY(!fs::exists(fs::path(base).parent_path() / "names.dat"));
        QVERIFY(!fs::exists("names.dat"));
        QVERIFY(form.PlotLoaded());
        QVERIFY(form.Action("ViewReport")->isEnabled());
      }
      if (name == QString("offshore-pipe-si")) {
        QFile report(project.chopped(5) + ".kv6o");
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray text = report.readAll();
        // The report is upper-cased first, so the four method names match in any case.
        for (const char* method : {"NGI", "ICP", "FUGRO", "UWA"}) QVERIFY2(text.toUpper().contains(method), method);
      }
      TReportViewer* viewer = static_cast<TReportViewer*>(form.ShowChild("report"));
      QVERIFY(viewer->Text().contains("INPUT INFORMATION"));
    }
  }

  // The busy engine copied in as libkorva.so writes into the report the cursor shape and status
  // message it saw during its call. Both must be set during the run and cleared afterwards, even
  // when the engine throws, and its exception text then reaches a message box.
  void theWindowShowsItIsBusyWhileTheEngineRuns() {
    QTemporaryDir engine;
    QVERIFY(QFile::copy(QString(KORVA_BUSY_ENGINE), engine.path() + "/libkorva.so"));
    for (const QString folder : {"busy", "throwing"}) {
      // The folder name puts "throwing" into the project name the engine checks.
      const QString project = CopyExample("clay-pipe-english", folder);
      TMainForm& form = NewForm(engine.path());
      QVERIFY(form.OpenFileName(project, true));
      const bool completed = form.RunAnalysis();
      // However the call ended, the cursor and the status bar are back.
      QVERIFY(!QApplication::overrideCursor());
      QVERIFY2(form.statusBar()->currentMessage().isEmpty(), qPrintable(form.statusBar()->currentMessage()));
      if (folder == QString("throwing")) {
        QVERIFY(!completed);
        QVERIFY2(services_.boxes.last().contains("the engine gave up"), qPrintable(services_.boxes.last()));
        continue;
      }
      QVERIFY2(completed, qPrintable(services_.boxes.join(";")));
      QFile seen(project.chopped(5) + ".kv6o");
      QVERIFY(seen.open(QIODevice::ReadOnly));
      QCOMPARE(QString(seen.readAll()), QString("cursor %1\nstatus Running the analysis of clay-pipe-english.kv6d...\n")
                                            .arg(int(Qt::WaitCursor)));
    }
  }

  // None of the three folders gives a working engine: one is empty, one holds 4096 bytes that are
  // not a library, and one holds a library without the entry point. Each failed run must leave the
  // first good report's modification time unchanged and the plot loaded, with some detail after
  // the '|' of the failure text.
  void aBrokenEngineKeepsTheEarlierResults() {
    const QString project = CopyExample("clay-pipe-english", "broken");
    QTemporaryDir engines;
    const QString empty = engines.path() + "/empty", garbage = engines.path() + "/garbage",
                  noEntry = engines.path() + "/noentry";
    for (const QString& folder : {empty, garbage, noEntry}) QDir().mkpath(folder);
    {
      QFile file(garbage + "/libkorva.so");
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(4096, '\x7f'));
    }
    QVERIFY(QFile::copy(QString(KORVA_NO_ENTRY_LIBRARY), noEntry + "/libkorva.so"));

    TMainForm& good = NewForm();
    QVERIFY(good.OpenFileName(project, true));
    QVERIFY(good.RunAnalysis());
    const auto report = fs::last_write_time(project.chopped(5).toStdString() + ".kv6o");
    for (const QString& folder : {empty, garbage, noEntry}) {
      TMainForm& form = NewForm(folder);
      form.SetPlotReader([](const std::string&, bool) { return true; });
      QVERIFY(form.OpenFileName(project, true));
      QVERIFY(form.PlotLoaded());
      QVERIFY(!form.RunAnalysis());
      QVERIFY2(services_.boxes.last().startsWith("Attempt to initialize DLL failed|"), qPrintable(services_.boxes.last()));
      QVERIFY(services_.boxes.last().size() > QString("Attempt to initialize DLL failed|").size());
      QVERIFY(form.PlotLoaded());
      QCOMPARE(fs::last_write_time(project.chopped(5).toStdString() + ".kv6o"), report);
    }
  }

  // The run saves the project first. No folder can be made under /proc, so that save fails and the
  // run stops with the saving message.
  void aFolderThatCannotBeWrittenStopsTheRun() {
    const QString project = CopyExample("clay-pipe-english", "readonly");
    TMainForm& form = NewForm();
    QVERIFY(form.OpenFileName(project, true));
    form.Project().FileName = "/proc/korva-no-such-folder/pile.kv6d";
    QVERIFY(!form.RunAnalysis());
    QVERIFY(services_.boxes.last().startsWith("An error occured during saving|"));
  }

  // A missing file and a folder each give their own message and leave the open project's title and
  // file name as they were.
  void aVanishedFileOrAFolderLeavesTheProjectAsItWas() {
    const QString project = CopyExample("clay-pipe-english", "vanished");
    TMainForm& form = NewForm();
    QVERIFY(form.OpenFileName(project, true));
    const std::string title = form.Project().Title;
    const QString gone = work_.path() + "/vanished/gone.kv6d";
    QVERIFY(!form.OpenFileName(gone, true));
    QCOMPARE(services_.boxes.last(), "The project file " + gone + " does not exist.|");
    QVERIFY(!form.OpenFileName(work_.path() + "/vanished", true));
    QVERIFY(services_.boxes.last().endsWith(" is not a file.|"));
    QCOMPARE(form.Project().Title, title);
    QCOMPARE(QString::fromStdString(form.Project().FileName), project);
  }

  void aFileThatDoesNotReadStaysOutOfTheRecentFiles() {
    const QString good = CopyExample("clay-pipe-english", "unread");
    const QString broken = work_.path() + "/unread/broken.kv6d";
    {
      // The title and one record: the file stops before the unit system.
      QFile file(broken);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("A pile\r\n");
    }
    TMainForm& form = NewForm();
    QVERIFY(form.OpenFileName(good, true));
    QVERIFY(!form.OpenFileName(broken, true));
    QVERIFY2(!services_.boxes.isEmpty(), "the reading error is shown");
    // Only the file that read successfully heads the recent list, and the broken file appears in
    // no entry.
    QCOMPARE(QString::fromStdString(form.RecentFiles()[0]), good);
    for (const std::string& file : form.RecentFiles().Entries()) QVERIFY(QString::fromStdString(file) != broken);
  }

  // Save As into a missing folder fails with a box that names the folder. The project keeps its
  // old name and window title, and a plain Save then writes to that old name.
  void aFailedSaveAsKeepsTheOldName() {
    const QString project = CopyExample("clay-pipe-english", "keep");
    TMainForm& form = NewForm();
    QVERIFY(form.OpenFileName(project, true));
    const QString title = form.windowTitle();
    services_.saveNames = {work_.path() + "/no-such-folder/other.kv6d"};
    QVERIFY(!form.FileSaveAs());
    QVERIFY(services_.boxes.last().contains("no-such-folder"));
    QCOMPARE(QString::fromStdString(form.Project().FileName), project);
    QCOMPARE(form.windowTitle(), title);
    QVERIFY(form.FileSave()); // Save goes to the old name again
  }

  void openingWithoutPlotDataClearsTheResults() {
    const QString analysed = CopyExample("clay-pipe-english", "analysed"), fresh = CopyExample("sand-pipe-si", "fresh");
    TMainForm& form = NewForm();
    // This reader accepts any path, so the cleared plot after opening the fresh project cannot
    // come from a refused read.
    form.SetPlotReader([](const std::string&, bool) { return true; });
    QVERIFY(form.OpenFileName(analysed, true));
    QVERIFY(form.RunAnalysis());
    QVERIFY(form.PlotLoaded());
    QVERIFY(form.OpenFileName(fresh, true));
    QVERIFY(!form.PlotLoaded());
    QVERIFY(form.Project().ResistanceProfile.empty());
    QVERIFY(!form.Action("ViewReport")->isEnabled());
  }

  void curvesShowAsAReadOnlyTableAndAChildMenuIsMerged() {
    TMainForm& form = NewForm();
    // ShowCurve opens one subwindow with a read-only table, one row per point, and the axis label
    // heads column 0.
    form.ShowCurve({"Skin Friction", "Depth (ft)", "Load (kips)", "API", {{0, 0}, {10, 2.5}}});
    QMdiArea* area = form.findChild<QMdiArea*>();
    QCOMPARE(area->subWindowList().size(), 1);
    auto* table = area->subWindowList().first()->findChild<QTableWidget*>();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 1)->text(), QString("2.5"));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("Depth (ft)"));
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);

    class TPlotChild : public TChildForm {
     public:
      explicit TPlotChild(TMainForm& main) : TChildForm(main), menu("&Plot", this) {}
      QMenu* MergedMenu() override { return &menu; }
      QMenu menu;
    };
    // A child that returns a menu from MergedMenu has it placed in the menu bar just before
    // &Window while the child is open. The menu is removed once all children close.
    form.RegisterChild("plot", [](TMainForm& main) { return new TPlotChild(main); });
    QVERIFY(form.ShowChild("plot"));
    const auto captions = [&form] {
      QStringList list;
      for (QAction* action : form.menuBar()->actions())
        if (action->isVisible()) list << action->text();
      return list;
    };
    QVERIFY(captions().contains("&Plot"));
    QCOMPARE(captions().indexOf("&Plot") + 1, captions().indexOf("&Window"));
    form.CloseAllChildren();
    QVERIFY(!captions().contains("&Plot"));
  }

  void aFileChangedOutsideIsOverwrittenOnlyWhenTheUserSaysSo() {
    const QString project = CopyExample("clay-pipe-english", "outside");
    TMainForm& form = NewForm();
    QVERIFY(form.OpenFileName(project, true));
    {
      QFile file(project);
      // The appended newline makes the file on disk differ from the one the form read.
      QVERIFY(file.open(QIODevice::Append));
      file.write("\n");
    }
    const auto changed = fs::file_size(project.toStdString());
    services_.answers = {TAnswer::No};
    QVERIFY(!form.FileSave());
    QCOMPARE(services_.questions.last(), QString("The project file was changed outside KORVA. Overwrite it?"));
    QCOMPARE(fs::file_size(project.toStdString()), changed);
    // A No to the overwrite question keeps the file at its changed size, and the run asks the same
    // question because it saves first.
    QVERIFY(!form.RunAnalysis()); // the run saves first: the same question stops it
    services_.answers = {TAnswer::Yes};
    QVERIFY(form.FileSave());
    QVERIFY(fs::file_size(project.toStdString()) != changed);
    QVERIFY(form.FileSave()); // saved by KORVA itself: no question
    // Three questions were asked: by the refused save, the run's save and the accepted save. The
    // final save asked none.
    QCOMPARE(services_.questions.size(), 3);
  }

  // The most recent file comes first. b, opened last, is entry 0 in the second form, which reads
  // the list from the shared settings folder.
  void recentFilesSurviveARestart() {
    const QString a = CopyExample("clay-pipe-english", "recent-a"), b = CopyExample("sand-pipe-si", "recent-b");
    TMainForm& first = NewForm();
    QVERIFY(first.OpenFileName(a, true));
    QVERIFY(first.OpenFileName(b, true));
    const int count = first.RecentFiles().Count();
    first.close();
    TMainForm& second = NewForm();
    QCOMPARE(second.RecentFiles().Count(), count);
    QCOMPARE(QString::fromStdString(second.RecentFiles()[0]), b);
    QCOMPARE(QString::fromStdString(second.RecentFiles()[1]), a);
  }

  // Cancel keeps the open project, while No discards it for a new one named NewKORVA.kv6d. Yes
  // without a scripted save name cancels the Save As, so New aborts and the title stays "kept".
  // Yes with a name saves and then starts a project titled New Pile.
  void askToSaveYesNoCancel() {
    const QString project = CopyExample("clay-pipe-english", "ask");
    TMainForm& form = NewForm();
    QVERIFY(form.OpenFileName(project, true));
    form.SetModified(true);
    services_.answers = {TAnswer::Cancel};
    form.FileNew();
    QCOMPARE(QString::fromStdString(form.Project().FileName), project); // Cancel: as it was
    services_.answers = {TAnswer::No};
    form.FileNew();
    QCOMPARE(QString::fromStdString(form.Project().FileName), QString("NewKORVA.kv6d"));
    form.SetModified(true);
    services_.answers = {TAnswer::Yes}; // Save As of a new project cancelled: New aborts
    form.Project().Title = "kept";
    form.FileNew();
    QCOMPARE(QString::fromStdString(form.Project().Title), QString("kept"));
    services_.answers = {TAnswer::Yes};
    services_.saveNames = {work_.path() + "/asked.kv6d"};
    form.FileNew();
    QVERIFY(fs::exists((work_.path() + "/asked.kv6d").toStdString()));
    QCOMPARE(QString::fromStdString(form.Project().Title), QString("New Pile"));
  }

  // The folder name holds a space and shell syntax. The script records its argument count and
  // arguments, writing a .part file first and renaming it, so the test never reads a half-written
  // file.
  void wordProcessorGetsThePathAsOneArgument() {
    const QString folder = work_.path() + "/a b $(touch x)";
    const QString project = CopyExample("clay-pipe-english", "a b $(touch x)");
    const QString record = work_.path() + "/arguments.txt", script = work_.path() + "/record.sh";
    {
      QFile file(script);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + record + ".part' && mv '" + record + ".part' '" +
                  record + "'\n").toUtf8());
    }
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TMainForm& form = NewForm();
    QVERIFY(form.OpenFileName(project, true));
    form.SetWordProcessor(script);
    QVERIFY(form.Execute("CompInput"));
    // The file is polled for up to 10 seconds while events are processed.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The count 1 followed by the full path shows that the path arrived as a single argument. The
    // absence of x shows that nothing ran the $(touch x) inside it.
    QCOMPARE(QString::fromUtf8(file.readAll()), "1\n" + project + "\n");
    QVERIFY(!QFile::exists(folder + "/x") && !QFile::exists("x"));
    form.SetWordProcessor(work_.path() + "/no-such-program");
    form.Execute("CompInput");
    QCOMPARE(services_.boxes.last(), QString("An error occurred in running the Word Processor|"));
  }

  // When the word processor cannot start, CompOutput still succeeds by opening the report in the
  // report viewer. It says so in the status bar instead of a box, so the box count stays the same.
  void viewOutputWithoutAWordProcessorShowsTheReportInItsViewer() {
    const QString project = CopyExample("clay-pipe-english", "view");
    TMainForm& form = NewForm();
    QVERIFY(form.OpenFileName(project, true));
    QVERIFY(form.RunAnalysis());
    const int boxes = static_cast<int>(services_.boxes.size());
    form.SetWordProcessor(work_.path() + "/no-such-program");
    QVERIFY(form.Execute("CompOutput"));
    auto* viewer = static_cast<TReportViewer*>(form.FindChild("report"));
    QVERIFY(viewer);
    QVERIFY(viewer->Text().contains("INPUT INFORMATION"));
    QCOMPARE(services_.boxes.size(), boxes); // no box: the status bar says where the report went
    QVERIFY(form.statusBar()->currentMessage().contains("report viewer"));
  }

  // DataTitle stays hidden until a command is registered for it, and Execute then runs that
  // command. MenuStates starts with the window title, followed by tab-separated lines of action
  // name, caption, enabled state and, where it applies, checked.
  void menusNameTheirItemsAndHooksAppearWhenRegistered() {
    TMainForm& form = NewForm();
    QVERIFY(!form.Action("DataTitle")->isVisible());
    bool shown = false;
    form.RegisterCommand("DataTitle", [&shown] { shown = true; });
    QVERIFY(form.Action("DataTitle")->isVisible());
    QVERIFY(form.Execute("DataTitle"));
    QVERIFY(shown);
    const QStringList states = form.MenuStates();
    QCOMPARE(states.first(), QString("title\tKORVA 2014.6.2 - NewKORVA.kv6d"));
    QVERIFY(states.contains("CompOutput\tEdit &Output Text\tdisabled"));
    QVERIFY(states.contains("EnglishUnits\t&English Units (kips, ft, in)\tenabled\tchecked"));
  }

  void doorArguments() {
    QString error;
    TGrabRequest request = ParseGrabRequest({"--grab", "a.png", "--run", "--show", "report", "--menus", "p.kv6d"}, error);
    QVERIFY(error.isEmpty());
    QCOMPARE(request.picture, QString("a.png"));
    QVERIFY(request.run && request.menus);
    QCOMPARE(request.show, QStringList{"report"});
    QCOMPARE(request.project, QString("p.kv6d"));
    // Without --grab the arguments are not a door request, and the picture stays empty.
    QVERIFY(ParseGrabRequest({"p.kv6d"}, error).picture.isEmpty()); // not the door
    // Each list must set an error: a missing picture, an option in the picture's place, no
    // project, two projects, and an unknown option after --show has taken its name.
    for (const QStringList& wrong : {QStringList{"--grab"}, QStringList{"--grab", "--run", "p.kv6d"},
                                     QStringList{"--grab", "a.png"}, QStringList{"--grab", "a.png", "p", "q"},
                                     QStringList{"--grab", "a.png", "--show", "p.kv6d", "--fast"}}) {
      error.clear();
      ParseGrabRequest(wrong, error);
      QVERIFY2(!error.isEmpty(), qPrintable(wrong.join(' ')));
    }
  }

  // Runs korva-gui as a separate process. A run with the report shown must save a 1280 by 800
  // picture whose three sample pixels are not all the same colour.
  void doorGrabsARunAndAnEngineAloneFails() {
    const QString project = CopyExample("clay-pipe-english", "door");
    const QString picture = work_.path() + "/door.png";
    QProcess door;
    door.start(Bin() + "/korva-gui", {"--grab", picture, "--run", "--show", "report", project});
    QVERIFY(door.waitForFinished(60000));
    QCOMPARE(door.exitCode(), 0);
    QImage image(picture);
    QCOMPARE(image.size(), QSize(1280, 800));
    QVERIFY(image.pixel(5, 5) != image.pixel(640, 200) || image.pixel(640, 200) != image.pixel(1200, 700));

    QTemporaryDir alone;
    // Copied into an empty folder, the program fails the run with exit code 1 and the DLL failure
    // text on standard error. A missing project gives exit code 2.
    QVERIFY(QFile::copy(Bin() + "/korva-gui", alone.path() + "/korva-gui"));
    QFile::setPermissions(alone.path() + "/korva-gui", QFile::ReadOwner | QFile::ExeOwner);
    door.start(alone.path() + "/korva-gui", {"--grab", picture, "--run", project});
    QVERIFY(door.waitForFinished(60000));
    QCOMPARE(door.exitCode(), 1);
    QVERIFY(door.readAllStandardError().contains("Attempt to initialize DLL failed"));
    door.start(Bin() + "/korva-gui", {"--grab", picture, work_.path() + "/missing.kv6d"});
    QVERIFY(door.waitForFinished(60000));
    QCOMPARE(door.exitCode(), 2);
  }
};

} // namespace korva

// QTEST_MAIN builds the application object and runs the test slots. Because the Q_OBJECT class
// sits in this .cpp file, its moc output is included after it.
QTEST_MAIN(korva::MainFormTest)
#include "main_form_test.moc"
