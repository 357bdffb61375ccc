/*
 * Runs the main window. A multiple-document area holds the child windows, and the command bar
 * sends each command's name to Execute. Execute finds the handler, asks the active child to commit
 * its entry, runs the handler so that exceptions become warnings, and refreshes the enabled and
 * checked states. A project session owns the data, and its signals refill the children, retitle
 * the window and reload results. Dialogs, messages and program starts all go through the shell
 * services.
 */
#include "app/shell/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>

#include "app/project/driveability_file.h"
#include "app/project/plot_data_file.h"
#include "app/project/project_file_reader.h"
#include "app/project/project_input_check.h"
#include "app/project/word_reader.h"
#include "app/shell/about_box.h"
#include "app/shell/analysis_run.h"
#include "app/shell/child_form.h"
#include "app/shell/command_bar.h"
#include "app/shell/curve_table_view.h"
#include "common/flag_guard.h"
#include "app/shell/project_names.h"
#include "app/shell/report_viewer.h"
#include "app/shell/table_editor_window.h"

namespace korva {
namespace {

constexpr char kReportChild[] = "report";
constexpr char kReportInViewer[] = "No word processor could be started: the report is shown in KORVA's report viewer.";

// The documents the Help items open, beside the program; an item is hidden when its document is not there.
const std::map<QString, QString> kHelpDocuments{{"HelpContents", "KORVA_2014.chm"},
                                                {"UserManual1", "KORVA 2014 Users Manual.pdf"},
                                                {"TechnicalManual1", "KORVA Technical Manual.pdf"}};

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }
bool FileExists(const std::string& path) { return std::filesystem::is_regular_file(path); }

} // namespace

// ConnectShellCommands assigns the whole handler map. It must therefore run before RegisterCommand
// and RegisterTableEditors, or it would wipe their entries.
TMainForm::TMainForm(TShellServices& services, QString engineFolder, QWidget* parent)
    : QMainWindow(parent), services_(services), engineFolder_(std::move(engineFolder)), mdi_(new QMdiArea(this)),
      bar_(new TCommandBar(*this, *mdi_)), children_(std::make_unique<TChildWindows>(*this, *mdi_, session_)) {
  setCentralWidget(mdi_);
  setAcceptDrops(true);
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A window comes to the front as it is, even over a maximised one.
  mdi_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  connect(bar_, &TCommandBar::Triggered, this, &TMainForm::Execute);
  connect(bar_, &TCommandBar::RecentChosen, this, [this](int k) { Guarded([this, k] { OpenRecent(k); }); });
  connect(bar_, &TCommandBar::MenuAboutToShow, this, &TMainForm::MenuAboutToShow);
  connect(children_.get(), &TChildWindows::Committed, this, &TMainForm::ChildCommitted);
  connect(children_.get(), &TChildWindows::ActiveMenuChanged, bar_, &TCommandBar::MergeMenu);
  connect(&session_, &TProjectSession::AboutToReplace, children_.get(), &TChildWindows::CloseOldResults);
  connect(&session_, &TProjectSession::Replaced, this, &TMainForm::ProjectReplaced);
  connect(&session_, &TProjectSession::Converted, this, [this] {
    children_->Refill();
    UpdateCommandStates();
  });
  connect(&session_, &TProjectSession::Renamed, this, &TMainForm::SetTitle);
  ConnectShellCommands();
  RegisterChild(kReportChild, [](TMainForm& main) { return new TReportViewer(main); });
  RegisterCommand("ViewReport", [this] { ShowChild(kReportChild); });
  RegisterTableEditors(*this);
  // statusBar() creates the status bar now, so it exists before any message is shown on it.
  statusBar();
  resize(1280, 800);
  SetTitle();
}

TMainForm::~TMainForm() = default;

// ---- menus and commands -------------------------------------------------------

void TMainForm::MenuAboutToShow(const QString& name, QMenu* menu) {
  // Graphics and Window do not take over from a child.
  if (name != "Graphics" && name != "Window" && !CommitActiveChild()) {
    // A refused commit closes the menu on the next event-loop turn, after it has opened.
    QTimer::singleShot(0, menu, [menu] { menu->close(); });
    return;
  }
  // The recent-files list is rebuilt each time File opens, with the project's folder passed
  // alongside it.
  if (name == "File") bar_->ShowRecentFiles(RecentFiles(), S(QFileInfo(Q(Project().FileName)).absolutePath()));
  if (name == "Data" || name == "Options") UpdatePileShapeItems();
  UpdateCommandStates();
}

// Checks the disk on every call, so the states follow files written or removed outside the
// program.
TCommandState TMainForm::CommandState() const {
  const TProgramData& project = session_.Project();
  const std::string& file = project.FileName;
  TCommandState state;
  state.circular = project.Circular;
  // An unnamed project never counts as on disk. The other files are looked for beside its name
  // whatever that name is.
  state.projectFileExists = !IsUnnamed(file) && FileExists(file);
  state.runNotesExist = FileExists(WithExtension(file, kRunNotesExtension));
  state.reportExists = FileExists(WithExtension(file, kReportExtension));
  state.driveabilityExists = FileExists(WithExtension(file, kDriveabilityExtension));
  state.plotLoaded = session_.ResultsLoaded();
  state.plotFileExists = FileExists(WithExtension(file, kPlotExtension));
  // Only an ExtraTzCurves of 1 and a LoadingType of 0 set these two flags; any other value clears
  // them.
  state.extraTzCurves = project.ExtraTzCurves == 1;
  state.compression = project.LoadingType == 0;
  state.unitSystem = project.UnitSystem;
  return state;
}

void TMainForm::UpdateCommandStates() { bar_->UpdateStates(CommandState()); }

QStringList TMainForm::MenuStates() {
  UpdatePileShapeItems();
  UpdateCommandStates();
  // The first line is "title", a tab and the window title, followed by one line per entry from the
  // bar.
  return QStringList{"title\t" + windowTitle()} + bar_->States();
}

QAction* TMainForm::Action(const QString& name) const { return bar_->Action(name); }

void TMainForm::ConnectShellCommands() {
  // Builds a handler that opens the file with the given extension beside the current project in
  // the word processor.
  const auto wordProcessorOn = [this](const char* extension) {
    return [this, extension] { WordProcessorOn(Q(WithExtension(Project().FileName, extension))); };
  };
  // This assignment replaces the map, dropping any handler registered before this call.
  handlers_ = {
      {"FileNew", [this] { FileNew(); }},
      {"FileOpen", [this] { FileOpen(); }},
      {"FileSave", [this] { FileSave(); }},
      {"FileSaveAs", [this] { FileSaveAs(); }},
      {"FileExit", [this] { close(); }},
      {"EnglishUnits", [this] { SetUnitSystem(1); }},
      {"SIUnits", [this] { SetUnitSystem(2); }},
      {"CompRun", [this] { RunAnalysis(); }},
      {"CompInput", [this] { WordProcessorOn(Q(Project().FileName)); }},
      {"CompKernel", wordProcessorOn(kRunNotesExtension)},
      {"CompOutput", [this] { ViewOutput(); }},
      {"EditGRLWeapDataFile1", wordProcessorOn(kDriveabilityExtension)},
      {"WindowCascade", [this] { mdi_->cascadeSubWindows(); }},
      {"WindowArrange", [this] { mdi_->tileSubWindows(); }},
      {"HelpAbout", [this] { ShowAboutBox(this); }},
  };
  for (const auto& [name, file] : kHelpDocuments) {
    handlers_[name] = [this, file] { OpenHelpDocument(file); };
    // A help item is visible only when its document sits beside the executable at construction.
    bar_->SetCommandVisible(name, QFileInfo::exists(QCoreApplication::applicationDirPath() + "/" + file));
  }
}

bool TMainForm::Execute(const QString& name) {
  const auto handler = handlers_.find(name);
  // An unknown name returns false without committing the child or refreshing the states.
  if (handler == handlers_.end()) return false;
  // Every command takes over from the active child; a refused entry stops it.
  if (name != "FileExit" && !name.startsWith("Window") && !CommitActiveChild()) return false;
  Guarded(handler->second);
  // The states are refreshed even when the handler ended in a warning.
  UpdateCommandStates();
  return true;
}

void TMainForm::Guarded(const std::function<void()>& action) {
  // No exception may cross the event loop: it becomes a message.
  try {
    // A std::exception ends the action at that point, and its text becomes a warning.
    action();
  } catch (const std::exception& e) {
    services_.Warn(this, QString::fromStdString(e.what()));
  }
}

void TMainForm::RegisterCommand(const QString& name, std::function<void()> handler) {
  handlers_[name] = std::move(handler);
  // Registering also makes the item visible.
  bar_->SetCommandVisible(name, true);
}

void TMainForm::SetPlotReader(std::function<bool(const std::string&, bool)> reader) {
  plotReader_ = std::move(reader);
}

void TMainForm::SetCurveViewer(std::function<void(const TCurveView&)> viewer) { curveViewer_ = std::move(viewer); }

void TMainForm::ShowCurve(const TCurveView& curve) {
  // A registered viewer takes the place of the table window entirely.
  if (curveViewer_) return curveViewer_(curve);
  children_->ShowUnnamed(new TCurveTableView(*this, curve));
}

// ---- the project ------------------------------------------------------------

void TMainForm::SetTitle() { setWindowTitle(Q(WindowTitle(Project().FileName))); }

void TMainForm::VisibleOffshoreColumns() {
  Tables().VisibleOffshoreColumns(Project().OffshoreMethods, Project().TzMethod);
}

void TMainForm::UpdatePileShapeItems() {
  const TCommandState state = CommandState();
  // Exactly one of the two shape items is enabled, depending on whether the pile is circular.
  Action("PileProperties1")->setEnabled(IsEnabled(TEnabledRule::Circular, state));
  Action("SoilParameters1")->setEnabled(IsEnabled(TEnabledRule::Noncircular, state));
  // The dialog of the other shape has nothing to show.
  children_->Discard(Project().Circular ? "SoilParameters1" : "PileProperties1");
}

void TMainForm::ProjectReplaced() {
  // Results for a replaced project are read silently, with no warning on failure.
  TakeResults(false);
  SetTitle();
  UpdatePileShapeItems();
  VisibleOffshoreColumns();
  // The windows fill from the new project with its results read.
  children_->Refill();
  CheckSpeedButtons();
}

void TMainForm::ShowLoadMessages(const TLoadReport& report) {
  if (report.messages.empty()) return;
  QStringList lines;
  for (const std::string& message : report.messages) lines << QString::fromStdString(message);
  services_.Warn(this, lines.join("\n"));
}

std::optional<TLoadReport> TMainForm::LoadProject(const QString& path, bool currentLayout) {
  const QFileInfo file(path);
  if (!file.isFile()) {
    services_.Inform(this, "The project file " + path + (file.exists() ? " is not a file." : " does not exist."));
    return std::nullopt;
  }
  // Load messages are shown even when the load succeeds. The report goes back with its readError
  // flag for the caller to judge.
  const TLoadReport report = session_.Load(S(file.absoluteFilePath()), currentLayout);
  ShowLoadMessages(report);
  return report;
}

void TMainForm::TakeResults(bool verbose) {
  const std::string plot = WithExtension(Project().FileName, kPlotExtension);
  // The flag is cleared first, so a missing or unreadable plot file leaves results unloaded.
  session_.SetResultsLoaded(false);
  if (!FileExists(plot)) return;
  try {
    TWordReader reader = TWordReader::fromFile(plot);
    Project().TakePlotData(ReadPlotData(reader));
  } catch (const std::exception& e) {
    if (verbose) services_.Warn(this, "An error occured in running the main program.", QString::fromStdString(e.what()));
    return;
  }
  // By this point the plot data is already in the project. The loaded flag follows the plot reader
  // and stays false when none is set.
  session_.SetResultsLoaded(plotReader_ ? plotReader_(plot, verbose) : false);
}

bool TMainForm::OpenFileName(const QString& path, bool currentLayout) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  const std::optional<TLoadReport> report = LoadProject(absolute, currentLayout);
  if (!report || report->readError) return false;
  // Settings are written only when the recent list actually changed.
  if (settings_.recent.Update(S(absolute))) WriteSettings();
  return true;
}

void TMainForm::Start(const QString& commandLineProject) {
  settings_ = TProgramSettings::Read();
  // A new project is made when no path is given or the path is not a file. A file that loads with
  // read errors does not trigger this.
  if (commandLineProject.isEmpty() ||
      !LoadProject(QFileInfo(Q(CommandLineProjectPath(S(commandLineProject)))).absoluteFilePath(),
                   !IsOlderLayout(S(commandLineProject))))
    session_.New();
  UpdateCommandStates();
}

bool TMainForm::ConfirmSaveChanges() {
  if (!IsModified()) return true;
  switch (services_.Ask(this, "Do you want to save any changes?", true)) {
    case TAnswer::Cancel: return false;
    case TAnswer::No: return true;
    // Yes counts only when the save went through and the project now has a name, so a cancelled
    // Save As also cancels here.
    case TAnswer::Yes: return FileSave() && !IsUnnamed(Project().FileName);
  }
  return false;
}

void TMainForm::FileNew() {
  if (ConfirmSaveChanges()) session_.New();
}

void TMainForm::FileOpen() {
  if (!ConfirmSaveChanges()) return;
  QString filter;
  const QString path = services_.OpenFile(this, filter);
  // The older layout is read when its filter was picked in the dialog or the file itself is
  // detected as older.
  if (!path.isEmpty()) OpenFileName(path, filter != kOlderLayoutFilter && !IsOlderLayout(S(path)));
}

void TMainForm::OpenRecent(int index) {
  if (!CommitActiveChild() || !ConfirmSaveChanges()) return;
  const std::string path = RecentFiles()[index];
  OpenFileName(Q(path), !IsOlderLayout(path));
  UpdateCommandStates();
}

void TMainForm::OpenDropped(const QString& path) {
  if (CommitActiveChild() && ConfirmSaveChanges()) OpenFileName(path, !IsOlderLayout(S(path)));
  // The states refresh even when the drop is declined.
  UpdateCommandStates();
}

bool TMainForm::SaveProject(const QString& failureText) {
  // A file changed by another program is overwritten only on an explicit Yes.
  if (session_.ChangedOutside() &&
      services_.Ask(this, "The project file was changed outside KORVA. Overwrite it?", false) != TAnswer::Yes)
    return false;
  const TSaveReport report = session_.Save();
  // With no failure text, the save's own message is the warning. Otherwise the failure text leads
  // and that message becomes the detail.
  if (!report.saved)
    services_.Warn(this, failureText.isEmpty() ? Q(report.message) : failureText,
                   failureText.isEmpty() ? QString() : Q(report.message));
  return report.saved;
}

bool TMainForm::FileSave() {
  if (session_.NeedsName()) return FileSaveAs();
  return SaveProject({});
}

bool TMainForm::FileSaveAs() {
  const QString title = "Save " + Q(ProjectShortName(Project().FileName)) + " As";
  const QString chosen = services_.SaveFile(this, title, Q(SaveAsProposal(Project().FileName)));
  bool saved = false;
  if (chosen.isEmpty()) {
    // A cancelled dialog clears saveOk_, which RunAnalysis also checks before going further.
    saveOk_ = false;
  } else {
    // The dialog asked before overwriting; a failed save keeps the old name.
    const TSaveReport report = session_.SaveAs(S(QFileInfo(Q(SaveAsChosenName(S(chosen)))).absoluteFilePath()));
    if (!report.saved) services_.Warn(this, Q(report.message));
    saved = report.saved;
  }
  // The children close whether or not a save happened.
  CloseAllChildren();
  return saved;
}

// ---- the analysis run -------------------------------------------------------

bool TMainForm::RunAnalysis() {
  // running_ refuses a second run started while one is under way, with a message.
  if (running_) {
    services_.Inform(this, "Attempt to reinitialize DLL");
    return false;
  }
  const TFlagGuard running(running_);
  saveOk_ = true;
  // Saves first: an unnamed project goes through Save As, and a named one is overwritten with a
  // run-specific failure text.
  const bool saved = session_.NeedsName() ? FileSaveAs() : SaveProject("An error occured during saving");
  // The run stops on a failed or cancelled save, and also whenever the project is still unnamed.
  if (!saved || !saveOk_ || IsUnnamed(Project().FileName)) return false;
  // The engine's input check, as the library will hold the saved files against it.
  if (const std::string problem = CheckForRun(SavedTexts(Project())).FirstMessage(); !problem.empty()) {
    services_.Warn(this, Q(problem));
    return false;
  }
  const TRunResult result = RunEngine(Project().FileName, engineFolder_, services_, this);
  // Results are read with warnings shown. When the engine was called but wrote none, the loaded
  // flag is cleared; when it was never called, the flag is left as it was.
  if (result.resultsWritten) {
    TakeResults(true);
    // The save before the run gave the driveability file the old profile.
    const std::string failure = SaveFailureText(writeWholeFile(
        Project().GwiFileName, DriveabilityFileText(Project().PrepareDriveabilityPile(), Project().ResistanceProfile)));
    // A failed write of the driveability file is only warned about and does not change the return.
    if (!failure.empty()) services_.Warn(this, Q(failure));
  } else if (result.called) {
    session_.SetResultsLoaded(false);
  }
  CheckSpeedButtons();
  CloseAllChildren();
  // The return is the run's completion, which is separate from whether results were written.
  return result.completed;
}

// ---- word processor, help -----------------------------------------------------

bool TMainForm::StartWordProcessor(const QString& path) {
  const QString program = WordProcessor();
  // With no word processor set, the document is handed to the services' OpenDocument instead.
  return program.isEmpty() ? services_.OpenDocument(path) : services_.StartDetached(program, {path});
}

void TMainForm::WordProcessorOn(const QString& path) {
  if (!StartWordProcessor(path)) services_.Inform(this, "An error occurred in running the Word Processor");
}

void TMainForm::ViewOutput() {
  // Falls back to the built-in report viewer only when the word processor could not be started.
  if (StartWordProcessor(Q(WithExtension(Project().FileName, kReportExtension)))) return;
  ShowChild(kReportChild);
  statusBar()->showMessage(kReportInViewer);
}

void TMainForm::OpenHelpDocument(const QString& file) {
  services_.OpenDocument(QCoreApplication::applicationDirPath() + "/" + file);
}

// ---- closing, drops -----------------------------------------------------------

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!CommitActiveChild() || !ConfirmSaveChanges()) {
    event->ignore();
    return;
  }
  // Settings are written before the children close. A refused commit or a cancelled save keeps the
  // window open.
  WriteSettings();
  CloseAllChildren();
  event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  // Any drag carrying URLs is accepted here. dropEvent then uses only the first URL, and only when
  // it is a local file.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  event->acceptProposedAction();
  // urls is captured by reference, which holds because Guarded runs the lambda before this
  // function returns.
  if (!urls.isEmpty() && urls.first().isLocalFile()) Guarded([this, &urls] { OpenDropped(urls.first().toLocalFile()); });
}

} // namespace korva
