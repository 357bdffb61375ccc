#include "app/shell/main_form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/project/driveability_file.h"
#include "app/project/plot_data_file.h"
#include "app/project/taper_check.h"
#include "app/project/word_reader.h"
#include "app/shell/child_form.h"
#include "app/shell/curve_table_view.h"
#include "app/shell/dynamic_library.h"
#include "app/shell/engine_call.h"
#include "app/project/project_file_reader.h"
#include "app/shell/project_names.h"
#include "app/shell/report_viewer.h"
#include "app/shell/table_editor_window.h"

namespace korva {
namespace {

constexpr int kMaxWindowItems = 50;
constexpr char kSettingsGroup[] = "2014.6.2";
constexpr char kReportChild[] = "report";
const QDate kReleaseDate(2014, 5, 8);

const char kCompleted[] = "Computations are completed. Please, check output file for results or error messages.";

// The documents the Help items open, beside the program; an item is hidden when its document is not there.
const std::map<QString, QString> kHelpDocuments{{"HelpContents", "KORVA_2014.chm"},
                                                {"UserManual1", "KORVA 2014 Users Manual.pdf"},
                                                {"TechnicalManual1", "KORVA Technical Manual.pdf"}};

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string S(const QString& text) { return text.toStdString(); }
bool FileExists(const std::string& path) { return std::filesystem::is_regular_file(path); }

// Puts a flag back however the scope ends.
class TFlagGuard {
 public:
  explicit TFlagGuard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~TFlagGuard() { flag_ = old_; }
  TFlagGuard(const TFlagGuard&) = delete;
  TFlagGuard& operator=(const TFlagGuard&) = delete;

 private:
  bool& flag_;
  bool old_;
};

class TWaitCursor {
 public:
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace

TMainForm::TMainForm(TShellServices& services, QString engineFolder, QWidget* parent)
    : QMainWindow(parent), services_(services), engineFolder_(std::move(engineFolder)),
      project_(std::make_unique<TProgramData>(tables_)), mdi_(new QMdiArea(this)) {
  setCentralWidget(mdi_);
  setAcceptDrops(true);
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(mdi_, &QMdiArea::subWindowActivated, this, &TMainForm::ChildActivated);
  BuildMenus();
  BuildToolBar();
  ConnectShellCommands();
  RegisterChild(kReportChild, [](TMainForm& main) { return new TReportViewer(main); });
  RegisterCommand("ViewReport", [this] { ShowChild(kReportChild); });
  RegisterTableEditors(*this);
  statusBar();
  resize(1280, 800);
  SetTitle();
}

TMainForm::~TMainForm() {
  // The children go first: their destruction must not reach a half-destroyed main window.
  for (auto& [name, slot] : children_) delete slot.window;
}

// ---- menus and tool bar ---------------------------------------------------

void TMainForm::BuildMenus() {
  std::map<QString, QMenu*> menus;
  for (std::string_view caption : MenuCaptions()) {
    QMenu* menu = menuBar()->addMenu(Q(caption));
    menus[Q(caption)] = menu;
    const QString name = Q(caption).remove('&');
    connect(menu, &QMenu::aboutToShow, this, [this, menu, name] {
      // Graphics and Window do not take over from a child.
      if (name != "Graphics" && name != "Window" && !CommitActiveChild()) {
        QTimer::singleShot(0, menu, [menu] { menu->close(); });
        return;
      }
      if (name == "File") RebuildRecentItems();
      if (name == "Data" || name == "Options") UpdatePileShapeItems();
      if (name == "Window") RebuildWindowItems();
      UpdateCommandStates();
    });
  }
  windowMenu_ = menus["&Window"];
  auto* unitGroup = new QActionGroup(this);
  for (const TCommandSpec& spec : Commands()) {
    const QString path = Q(spec.menu);
    QMenu* menu = menus[path.section('/', 0, 0)];
    if (path.contains('/')) {
      QMenu*& submenu = menus[path];
      if (!submenu) submenu = menu->addMenu(path.section('/', 1));
      menu = submenu;
    }
    if (spec.separatorBefore) {
      QAction* separator = menu->addSeparator();
      if (spec.name == "FileExit") recentSeparator_ = separator;
    }
    auto* action = new QAction(Q(spec.caption), this);
    action->setObjectName(Q(spec.name));
    if (!spec.shortcut.empty()) action->setShortcut(QKeySequence(Q(spec.shortcut)));
    action->setStatusTip(Q(spec.hint));
    action->setToolTip(Q(spec.hint));
    action->setCheckable(spec.checked != TCheckRule::None);
    if (spec.checked == TCheckRule::EnglishUnits || spec.checked == TCheckRule::SIUnits) unitGroup->addAction(action);
    action->setVisible(spec.handler == THandler::Shell);
    const QString name = Q(spec.name);
    connect(action, &QAction::triggered, this, [this, name] { Execute(name); });
    menu->addAction(action);
    actions_[name] = action;
    if (spec.name == "FileSaveAs") {
      menu->addSeparator();
      for (int k = 0; k < TRecentFiles::kCount; ++k) {
        QAction* item = menu->addAction(QString());
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, k] { Guarded([this, k] { OpenRecent(k); }); });
        recentItems_.push_back(item);
      }
    }
  }
  windowMenu_->addSeparator();
  for (const auto& [name, file] : kHelpDocuments)
    actions_[name]->setVisible(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/" + file));
  UpdateMenuVisibility();
}

void TMainForm::UpdateMenuVisibility() {
  for (QAction* top : menuBar()->actions()) {
    QMenu* menu = top->menu();
    if (!menu || menu == windowMenu_ || top == mergedMenu_) continue;
    const QList<QAction*> items = menu->actions();
    top->setVisible(std::any_of(items.begin(), items.end(),
                                [](const QAction* item) { return item->isVisible() && !item->isSeparator(); }));
  }
}

void TMainForm::BuildToolBar() {
  QToolBar* bar = addToolBar("Tools");
  bar->setObjectName("ToolBar");
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const TToolButtonSpec& spec : ToolButtons()) {
    QAction* button = bar->addAction(Q(spec.hint));
    button->setObjectName(Q(spec.name));
    button->setToolTip(Q(spec.hint));
    const TCommandSpec* command = FindCommand(spec.command);
    button->setVisible(command && command->handler == THandler::Shell);
    const QString name = Q(spec.command);
    connect(button, &QAction::triggered, this, [this, name] {
      // New, Open, Save and Run take over from the active child first, as their menu does.
      Execute(name);
    });
    toolButtons_.push_back(button);
  }
}

void TMainForm::RebuildRecentItems() {
  const std::string folder = S(QFileInfo(QString::fromStdString(project_->FileName)).absolutePath());
  for (int k = 0; k < TRecentFiles::kCount; ++k) {
    recentItems_[static_cast<std::size_t>(k)]->setVisible(k < recent_.Count());
    if (k < recent_.Count()) recentItems_[static_cast<std::size_t>(k)]->setText(Q(recent_.MenuCaption(k, folder)));
  }
  recentSeparator_->setVisible(recent_.Count() > 0);
}

void TMainForm::RebuildWindowItems() {
  const QList<QAction*> items = windowMenu_->actions();
  const int fixed = static_cast<int>(items.indexOf(actions_["WindowArrange"])) + 1;
  for (int i = fixed + 1; i < items.size(); ++i) delete items[i];
  const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
  items[fixed]->setVisible(!windows.isEmpty()); // the separator
  for (int i = 0; i < windows.size() && i < kMaxWindowItems; ++i) {
    QMdiSubWindow* window = windows[i];
    QAction* item = windowMenu_->addAction(QString("&%1 %2").arg(i + 1).arg(window->windowTitle()));
    item->setCheckable(true);
    item->setChecked(window == mdi_->activeSubWindow());
    connect(item, &QAction::triggered, this, [this, window] { mdi_->setActiveSubWindow(window); });
  }
}

TCommandState TMainForm::CommandState() const {
  const std::string& file = project_->FileName;
  TCommandState state;
  state.circular = project_->Circular;
  state.projectFileExists = !IsUnnamed(file) && FileExists(file);
  state.runNotesExist = FileExists(WithExtension(file, kRunNotesExtension));
  state.reportExists = FileExists(WithExtension(file, kReportExtension));
  state.driveabilityExists = FileExists(WithExtension(file, kDriveabilityExtension));
  state.plotLoaded = plotLoaded_;
  state.plotFileExists = FileExists(WithExtension(file, kPlotExtension));
  state.extraTzCurves = project_->ExtraTzCurves == 1;
  state.compression = project_->LoadingType == 0;
  state.unitSystem = project_->UnitSystem;
  return state;
}

void TMainForm::UpdateCommandStates() {
  const TCommandState state = CommandState();
  for (const TCommandSpec& spec : Commands()) {
    QAction* action = actions_[Q(spec.name)];
    action->setEnabled(IsEnabled(spec.enabled, state));
    if (spec.checked != TCheckRule::None) action->setChecked(IsChecked(spec.checked, state));
  }
  for (std::size_t i = 0; i < toolButtons_.size(); ++i)
    toolButtons_[i]->setEnabled(IsEnabled(ToolButtons()[i].enabled, state));
}

void TMainForm::CheckSpeedButtons() { UpdateCommandStates(); }

QStringList TMainForm::MenuStates() {
  UpdatePileShapeItems();
  UpdateCommandStates();
  QStringList lines{"title\t" + windowTitle()};
  for (const TCommandSpec& spec : Commands()) {
    const QAction* action = actions_[Q(spec.name)];
    if (!action->isVisible()) continue;
    QString line = Q(spec.name) + "\t" + Q(spec.caption) + "\t" + (action->isEnabled() ? "enabled" : "disabled");
    if (action->isCheckable()) line += action->isChecked() ? "\tchecked" : "\tunchecked";
    lines << line;
  }
  for (std::size_t i = 0; i < toolButtons_.size(); ++i) {
    if (!toolButtons_[i]->isVisible()) continue;
    lines << Q(ToolButtons()[i].name) + "\t" + toolButtons_[i]->text() + "\t" +
                 (toolButtons_[i]->isEnabled() ? "enabled" : "disabled");
  }
  return lines;
}

QAction* TMainForm::Action(const QString& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

// ---- commands ---------------------------------------------------------------

void TMainForm::ConnectShellCommands() {
  const auto wordProcessorOn = [this](const char* extension) {
    return [this, extension] { WordProcessorOn(Q(WithExtension(project_->FileName, extension))); };
  };
  handlers_ = {
      {"FileNew", [this] { FileNew(); }},
      {"FileOpen", [this] { FileOpen(); }},
      {"FileSave", [this] { FileSave(); }},
      {"FileSaveAs", [this] { FileSaveAs(); }},
      {"FileExit", [this] { close(); }},
      {"EnglishUnits", [this] { SetUnitSystem(1); }},
      {"SIUnits", [this] { SetUnitSystem(2); }},
      {"CompRun", [this] { RunAnalysis(); }},
      {"CompInput", [this] { WordProcessorOn(Q(project_->FileName)); }},
      {"CompKernel", wordProcessorOn(kRunNotesExtension)},
      {"CompOutput", wordProcessorOn(kReportExtension)},
      {"EditGRLWeapDataFile1", wordProcessorOn(kDriveabilityExtension)},
      {"WindowCascade", [this] { mdi_->cascadeSubWindows(); }},
      {"WindowArrange", [this] { mdi_->tileSubWindows(); }},
      {"HelpAbout", [this] { ShowAbout(); }},
  };
  for (const auto& [name, file] : kHelpDocuments) handlers_[name] = [this, file] { OpenHelpDocument(file); };
}

bool TMainForm::Execute(const QString& name) {
  const auto handler = handlers_.find(name);
  if (handler == handlers_.end()) return false;
  // Every command takes over from the active child; a refused entry stops it.
  if (name != "FileExit" && !name.startsWith("Window") && !CommitActiveChild()) return false;
  Guarded(handler->second);
  UpdateCommandStates();
  return true;
}

void TMainForm::Guarded(const std::function<void()>& action) {
  // No exception may cross the event loop: it becomes a message.
  try {
    action();
  } catch (const std::exception& e) {
    services_.Warn(this, QString::fromStdString(e.what()));
  }
}

void TMainForm::RegisterCommand(const QString& name, std::function<void()> handler) {
  handlers_[name] = std::move(handler);
  if (QAction* action = Action(name)) action->setVisible(true);
  UpdateMenuVisibility();
  for (std::size_t i = 0; i < toolButtons_.size(); ++i)
    if (Q(ToolButtons()[i].command) == name) toolButtons_[i]->setVisible(true);
}

void TMainForm::SetPlotReader(std::function<bool(const std::string&, bool)> reader) {
  plotReader_ = std::move(reader);
}

void TMainForm::SetCurveViewer(std::function<void(const TCurveView&)> viewer) { curveViewer_ = std::move(viewer); }

void TMainForm::ShowCurve(const TCurveView& curve) {
  if (curveViewer_) return curveViewer_(curve);
  auto* view = new TCurveTableView(*this, curve);
  const QSize size = view->size();
  QMdiSubWindow* window = mdi_->addSubWindow(view);
  window->resize(size.grownBy(window->contentsMargins()));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
}

// ---- child windows ----------------------------------------------------------

void TMainForm::RegisterChild(const QString& name, TChildFactory create) { children_[name].create = std::move(create); }

TChildForm* TMainForm::FindChild(const QString& name) const {
  const auto slot = children_.find(name);
  if (slot == children_.end() || !slot->second.window) return nullptr;
  return static_cast<TChildForm*>(slot->second.window->widget());
}

TChildForm* TMainForm::ShowChild(const QString& name) {
  const auto slot = children_.find(name);
  if (slot == children_.end()) return nullptr;
  QMdiSubWindow*& window = slot->second.window;
  if (!window) {
    TChildForm* child = slot->second.create(*this);
    if (!child) return nullptr;  // nothing to show under that name now
    const QSize size = child->size();
    window = mdi_->addSubWindow(child);
    window->resize(size.grownBy(window->contentsMargins()));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, [this, name] {
      auto& closed = children_[name].window;
      if (activeChild_ == closed) activeChild_ = nullptr;
      closed = nullptr;
    });
    // The first fill, before it shows: activation then finds it current.
    {
      TFlagGuard filling(filling_);
      child->Fill();
    }
    window->show();
    // The frame and its title bar come on top of the child's minimum size.
    window->resize(window->size().expandedTo(window->minimumSizeHint()));
  }
  mdi_->setActiveSubWindow(window);
  return FindChild(name);
}

bool TMainForm::CommitChild(QMdiSubWindow* window) {
  if (!window || committing_) return true;
  auto* child = qobject_cast<TChildForm*>(window->widget());
  if (!child) return true;
  TFlagGuard guard(committing_);
  if (!child->Commit()) return false;
  emit ChildCommitted();
  return true;
}

bool TMainForm::CommitActiveChild() {
  if (!CommitChild(activeChild_)) {
    mdi_->setActiveSubWindow(activeChild_);
    return false;
  }
  return true;
}

void TMainForm::ChildActivated(QMdiSubWindow* window) {
  // The application losing focus activates no window: nothing takes over.
  if (!window || window == activeChild_ || committing_) return;
  if (activeChild_ && !CommitChild(activeChild_)) {
    QMdiSubWindow* refusing = activeChild_;
    TFlagGuard guard(committing_);
    mdi_->setActiveSubWindow(refusing);
    return;
  }
  if (mergedMenu_) {
    menuBar()->removeAction(mergedMenu_);
    mergedMenu_ = nullptr;
  }
  activeChild_ = window;
  if (auto* child = qobject_cast<TChildForm*>(window->widget())) {
    TFlagGuard filling(filling_);
    child->Fill();
    if (QMenu* menu = child->MergedMenu()) mergedMenu_ = menuBar()->insertMenu(windowMenu_->menuAction(), menu);
  }
}

void TMainForm::RefillChildren() {
  TFlagGuard filling(filling_);
  for (QMdiSubWindow* window : mdi_->subWindowList())
    if (auto* child = qobject_cast<TChildForm*>(window->widget())) child->Fill();
}

void TMainForm::CloseAllChildren() {
  // The command that closes them has taken over already: no second write-back.
  TFlagGuard guard(committing_);
  if (mergedMenu_) {
    menuBar()->removeAction(mergedMenu_);
    mergedMenu_ = nullptr;
  }
  for (QMdiSubWindow* window : mdi_->subWindowList()) delete window;
  activeChild_ = nullptr;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close) {
    auto* window = qobject_cast<QMdiSubWindow*>(watched);
    if (window && !CommitChild(window)) {
      event->ignore();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---- the project ------------------------------------------------------------

void TMainForm::SetModified(bool modified) {
  if (filling_ && modified) return;
  modified_ = modified;
  if (!modified)
    for (TGridTable* table : tables_.DataTables()) table->ResetChanged();
}

bool TMainForm::IsModified() {
  if (modified_) return true;
  for (TGridTable* table : tables_.DataTables())
    if (table->Changed()) return true;
  return false;
}

void TMainForm::SetTitle() { setWindowTitle(Q(WindowTitle(project_->FileName))); }

void TMainForm::VisibleOffshoreColumns() { tables_.VisibleOffshoreColumns(project_->OffshoreMethods, project_->TzMethod); }

void TMainForm::UpdatePileShapeItems() {
  const TCommandState state = CommandState();
  actions_["PileProperties1"]->setEnabled(IsEnabled(TEnabledRule::Circular, state));
  actions_["SoilParameters1"]->setEnabled(IsEnabled(TEnabledRule::Noncircular, state));
  // The dialog of the other shape has nothing to show.
  const QString other = project_->Circular ? "SoilParameters1" : "PileProperties1";
  if (children_.count(other) && children_[other].window) {
    TFlagGuard guard(committing_);
    delete children_[other].window;
  }
}

void TMainForm::ShowLoadMessages(const TLoadReport& report) {
  if (report.messages.empty()) return;
  QStringList lines;
  for (const std::string& message : report.messages) lines << QString::fromStdString(message);
  services_.Warn(this, lines.join("\n"));
}

void TMainForm::RememberFileStamp() {
  std::error_code error;
  fileTime_ = std::filesystem::last_write_time(project_->FileName, error);
  fileSize_ = error ? 0 : std::filesystem::file_size(project_->FileName, error);
  fileStamped_ = !error;
}

bool TMainForm::ConfirmOverwriteChanged() {
  if (!fileStamped_) return true;
  std::error_code error;
  const auto time = std::filesystem::last_write_time(project_->FileName, error);
  const auto size = error ? 0 : std::filesystem::file_size(project_->FileName, error);
  if (error || (time == fileTime_ && size == fileSize_)) return true;
  return services_.Ask(this, "The project file was changed outside KORVA. Overwrite it?", false) == TAnswer::Yes;
}

void TMainForm::NewProject() {
  project_ = std::make_unique<TProgramData>(tables_);
  loadProblem_ = false;
  fileStamped_ = false;
  plotLoaded_ = false;
  SetModified(false);
  SetTitle();
  UpdatePileShapeItems();
  VisibleOffshoreColumns();
  RefillChildren();
  CheckSpeedButtons();
}

bool TMainForm::LoadProject(const QString& path, bool currentLayout) {
  const QFileInfo file(path);
  if (!file.isFile()) {
    services_.Inform(this, "The project file " + path + (file.exists() ? " is not a file." : " does not exist."));
    return false;
  }
  project_ = std::make_unique<TProgramData>(tables_);
  const TLoadReport report = project_->Load(S(file.absoluteFilePath()), currentLayout);
  loadProblem_ = report.readError || report.coneError;
  SetModified(false);
  RememberFileStamp();
  ShowLoadMessages(report);
  SetTitle();
  TakeResults(false);
  UpdatePileShapeItems();
  VisibleOffshoreColumns();
  RefillChildren();
  CheckSpeedButtons();
  return true;
}

void TMainForm::TakeResults(bool verbose) {
  const std::string plot = WithExtension(project_->FileName, kPlotExtension);
  plotLoaded_ = false;
  if (!FileExists(plot)) return;
  try {
    TWordReader reader = TWordReader::fromFile(plot);
    project_->TakePlotData(ReadPlotData(reader));
  } catch (const std::exception& e) {
    if (verbose) services_.Warn(this, "An error occured in running the main program.", QString::fromStdString(e.what()));
    return;
  }
  plotLoaded_ = plotReader_ ? plotReader_(plot, verbose) : false;
}

bool TMainForm::OpenFileName(const QString& path, bool currentLayout) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  if (!LoadProject(absolute, currentLayout)) return false;
  if (recent_.Update(S(absolute))) WriteSettings();
  return true;
}

void TMainForm::Start(const QString& commandLineProject) {
  ReadSettings();
  if (commandLineProject.isEmpty() ||
      !LoadProject(QFileInfo(Q(CommandLineProjectPath(S(commandLineProject)))).absoluteFilePath(),
                   !IsOlderLayout(S(commandLineProject))))
    NewProject();
  VisibleOffshoreColumns();
  SetTitle();
  UpdateCommandStates();
}

bool TMainForm::ConfirmSaveChanges() {
  if (!IsModified()) return true;
  switch (services_.Ask(this, "Do you want to save any changes?", true)) {
    case TAnswer::Cancel: return false;
    case TAnswer::No: return true;
    case TAnswer::Yes: return FileSave() && !IsUnnamed(project_->FileName);
  }
  return false;
}

void TMainForm::FileNew() {
  if (ConfirmSaveChanges()) NewProject();
}

void TMainForm::FileOpen() {
  if (!ConfirmSaveChanges()) return;
  QString filter;
  const QString path = services_.OpenFile(this, filter);
  if (!path.isEmpty()) OpenFileName(path, filter != kOlderLayoutFilter && !IsOlderLayout(S(path)));
  VisibleOffshoreColumns();
}

void TMainForm::OpenRecent(int index) {
  if (!CommitActiveChild() || !ConfirmSaveChanges()) return;
  const std::string path = recent_[index];
  OpenFileName(Q(path), !IsOlderLayout(path));
  UpdateCommandStates();
}

void TMainForm::OpenDropped(const QString& path) {
  if (CommitActiveChild() && ConfirmSaveChanges()) OpenFileName(path, !IsOlderLayout(S(path)));
  UpdatePileShapeItems();
  UpdateCommandStates();
}

bool TMainForm::SaveProject(const QString& failureText) {
  if (!ConfirmOverwriteChanged()) return false;
  const TSaveReport report = project_->Save();
  if (!report.saved) {
    services_.Warn(this, failureText.isEmpty() ? QString::fromStdString(report.message) : failureText,
                   failureText.isEmpty() ? QString() : QString::fromStdString(report.message));
    return false;
  }
  loadProblem_ = false;
  SetModified(false);
  RememberFileStamp();
  return true;
}

bool TMainForm::FileSave() {
  if (SaveNeedsName(project_->FileName, loadProblem_)) return FileSaveAs();
  return SaveProject({});
}

bool TMainForm::FileSaveAs() {
  const QString title = "Save " + Q(ProjectShortName(project_->FileName)) + " As";
  const QString chosen = services_.SaveFile(this, title, Q(SaveAsProposal(project_->FileName)));
  bool saved = false;
  if (chosen.isEmpty()) {
    saveOk_ = false;
  } else {
    project_->FileName = S(QFileInfo(Q(SaveAsChosenName(S(chosen)))).absoluteFilePath());
    fileStamped_ = false; // the dialog asked before overwriting
    SetTitle();
    saved = SaveProject({});
  }
  CloseAllChildren();
  return saved;
}

void TMainForm::SetUnitSystem(int system) {
  if (system == project_->UnitSystem) return;
  project_->SetUnitSystem(system);
  SetModified(true);
  RefillChildren();
  UpdateCommandStates();
}

// ---- the analysis run -------------------------------------------------------

bool TMainForm::RunAnalysis() {
  if (running_) {
    services_.Inform(this, "Attempt to reinitialize DLL");
    return false;
  }
  TFlagGuard running(running_);
  saveOk_ = true;
  const bool saved = SaveNeedsName(project_->FileName, loadProblem_) ? FileSaveAs()
                                                                    : SaveProject("An error occured during saving");
  if (!saved || !saveOk_ || IsUnnamed(project_->FileName)) return false;
  const TTaperCheck taper = CheckTaperAngle(*project_);
  if (!taper.passes) {
    services_.Warn(this, QString::fromStdString(taper.message));
    return false;
  }
  const TRunPaths paths = RunPathsOf(project_->FileName);
  if (const auto message = UnreadablePathMessage(paths)) {
    services_.Warn(this, QString::fromStdString(*message));
    return false;
  }

  // The file-name list lives in a folder of this run's own, gone with it.
  QTemporaryDir folder;
  const std::filesystem::path names = std::filesystem::path(S(folder.path())) / kNamesFileName;
  if (!folder.isValid()) {
    services_.Warn(this, "An error occured while writing file names", folder.errorString());
    return false;
  }
  if (const WriteFailure failure = writeWholeFile(names.string(), NamesFileText(paths))) {
    services_.Warn(this, "An error occured while writing file names", QString::fromStdString(failure.reason));
    return false;
  }

  TDynamicLibrary library;
  library.SetLibraryName(engineFolder_ + "/" + kEngineFileName);
  TEngineEntry entry = nullptr;
  try {
    library.Load();
    entry = reinterpret_cast<TEngineEntry>(library.GetEntry(kEngineEntryName));
  } catch (const EDLLError& e) {
    library.Unload();
    services_.Inform(this, "Attempt to initialize DLL failed", QString(e.what()) + ": " + library.ErrorString());
    return false;
  }
  if (!entry) {
    const QString reason = library.ErrorString();
    library.Unload();
    services_.Inform(this, "Attempt to initialize DLL failed", reason);
    return false;
  }

  const auto callStart = std::filesystem::file_time_type::clock::now();
  TEngineOutcome outcome;
  {
    TWaitCursor wait;
    outcome = CallEngine(entry, names.parent_path());
  }
  library.Unload();
  std::error_code ignored;
  std::filesystem::remove(names, ignored);

  const bool completed = outcome.returned && outcome.status == 0;
  QString notes = QString::fromStdString(ConsoleNotes(outcome.console));
  if (!outcome.returned) notes += (notes.isEmpty() ? "" : "\n") + QString::fromStdString(outcome.failure);
  if (completed)
    services_.Inform(this, kCompleted, notes);
  else
    services_.Warn(this, kCompleted, notes);

  if (completed && WrittenSince(paths.plot, callStart)) {
    TakeResults(true);
    // The save before the run gave the driveability file the old profile.
    const std::string failure = SaveFailureText(writeWholeFile(
        project_->GwiFileName, DriveabilityFileText(project_->PrepareDriveabilityPile(), project_->ResistanceProfile)));
    if (!failure.empty()) services_.Warn(this, QString::fromStdString(failure));
  } else {
    plotLoaded_ = false;
  }
  CheckSpeedButtons();
  CloseAllChildren();
  return completed;
}

// ---- word processor, help, about --------------------------------------------

void TMainForm::WordProcessorOn(const QString& path) {
  const bool started = wordProcessor_.isEmpty() ? services_.OpenDocument(path)
                                                : services_.StartDetached(wordProcessor_, {path});
  if (!started) services_.Inform(this, "An error occurred in running the Word Processor");
}

void TMainForm::OpenHelpDocument(const QString& file) {
  services_.OpenDocument(QCoreApplication::applicationDirPath() + "/" + file);
}

void TMainForm::ShowAbout() {
  QDialog about(this);
  about.setWindowTitle("About KORVA");
  auto* layout = new QVBoxLayout(&about);
  const QLocale locale = QLocale::system();
  for (const QString& line :
       {QString("<b>KORVA</b>"), QString("Version ") + kVersionText,
        QString("A program for analyzing the axial capacity and short-term settlement of driven piles under axial "
                "loading."),
        "Today's Date: " + locale.toString(QDate::currentDate(), QLocale::LongFormat),
        "Current Release Date: " + locale.toString(kReleaseDate, QLocale::LongFormat)}) {
    auto* label = new QLabel(line, &about);
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &about);
  connect(buttons, &QDialogButtonBox::accepted, &about, &QDialog::accept);
  layout->addWidget(buttons);
  about.exec();
}

// ---- settings, closing, drops -----------------------------------------------

void TMainForm::ReadSettings() {
  QSettings settings("Dovrex", "KORVA");
  settings.beginGroup(kSettingsGroup);
  if (settings.status() != QSettings::NoError) {
    wordProcessor_.clear();
    recent_.Assign({});
    return;
  }
  wordProcessor_ = settings.value("Word Processor").toString();
  std::vector<std::string> files;
  for (int k = 1; k <= TRecentFiles::kCount; ++k) {
    const QString path = settings.value(QString("File%1").arg(k)).toString();
    if (QFileInfo(path).isAbsolute()) files.push_back(S(path));
  }
  recent_.Assign(files);
}

void TMainForm::WriteSettings() const {
  QSettings settings("Dovrex", "KORVA");
  settings.beginGroup(kSettingsGroup);
  settings.setValue("Word Processor", wordProcessor_);
  for (int k = 0; k < TRecentFiles::kCount; ++k) settings.setValue(QString("File%1").arg(k + 1), Q(recent_[k]));
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!CommitActiveChild() || !ConfirmSaveChanges()) {
    event->ignore();
    return;
  }
  WriteSettings();
  CloseAllChildren();
  event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  event->acceptProposedAction();
  if (!urls.isEmpty() && urls.first().isLocalFile()) Guarded([this, &urls] { OpenDropped(urls.first().toLocalFile()); });
}

} // namespace korva
