// The main window: the menus and the tool bar, the work area with the child
// windows, and the commands that act on the project session (new, open,
// save, run) with the questions they ask.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/child_windows.h"
#include "app/shell/command_table.h"
#include "app/shell/program_settings.h"
#include "app/shell/project_session.h"
#include "app/shell/shell_services.h"

class QAction;
class QMdiArea;
class QMenu;

namespace korva {

class TChildForm;
class TCommandBar;

// One curve to show: its (X, Y) points with the captions of the plot, the axes and the curve.
struct TCurveView {
  QString plotCaption, xCaption, yCaption, curveCaption;
  std::vector<std::pair<double, double>> points;
};

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // engineFolder holds libkorva.so (the program's own folder unless a test says otherwise).
  TMainForm(TShellServices& services, QString engineFolder, QWidget* parent = nullptr);
  ~TMainForm() override;

  // Start-up: settings, then the command-line project (empty: a new one).
  void Start(const QString& commandLineProject);

  // The project and what the children share.
  TProjectSession& Session() { return session_; }
  TProgramData& Project() { return session_.Project(); }
  ProjectTables& Tables() { return session_.Tables(); }
  bool PlotLoaded() const { return session_.ResultsLoaded(); }
  TShellServices& Services() { return services_; }
  void SetModified(bool modified) { session_.SetModified(modified); }
  bool IsModified() { return session_.IsModified(); }

  // Hooks for the dialogs and the graphs.
  using TChildFactory = TChildWindows::TFactory;
  void RegisterChild(const QString& name, TChildFactory create) { children_->Register(name, std::move(create)); }
  // One instance; null when not registered or nothing to show.
  TChildForm* ShowChild(const QString& name) { return children_->Show(name); }
  TChildForm* FindChild(const QString& name) const { return children_->Find(name); }
  QStringList ChildNames() const { return children_->Names(); }
  void RegisterCommand(const QString& name, std::function<void()> handler);
  void SetPlotReader(std::function<bool(const std::string& path, bool verbose)> reader);
  void SetCurveViewer(std::function<void(const TCurveView&)> viewer);
  void ShowCurve(const TCurveView& curve);

  // The protocol's operations.
  bool CommitActiveChild() { return children_->CommitActive(); }
  void CloseAllChildren() { children_->CloseAll(); }
  void RefillChildren() { children_->Refill(); }
  bool ConfirmSaveChanges();
  // Loads a project; false when the file is missing or did not read (it then
  // stays out of the recent files).
  bool OpenFileName(const QString& path, bool currentLayout);
  void VisibleOffshoreColumns();
  void UpdatePileShapeItems();
  void CheckSpeedButtons() { UpdateCommandStates(); }

  // Commands by component name, as the menus and buttons carry them out.
  bool Execute(const QString& name);
  QAction* Action(const QString& name) const;
  // Recomputes every enabled and check state.
  void UpdateCommandStates();
  // The title and each item's state, one line each.
  QStringList MenuStates();

  // Commands the tests and the door call directly. RunAnalysis: true when the engine completed.
  void FileNew();
  bool FileSave();
  bool FileSaveAs();
  void OpenRecent(int index);
  bool RunAnalysis();
  void SetUnitSystem(int system) { session_.SetUnitSystem(system); }
  const TRecentFiles& RecentFiles() const { return settings_.recent; }
  QString WordProcessor() const { return settings_.wordProcessor; }
  void SetWordProcessor(const QString& path) { settings_.wordProcessor = path; }
  // Starts the word processor (or the desktop's program) on a file; a box when it cannot.
  void WordProcessorOn(const QString& path);
  void WriteSettings() const { settings_.Write(); }

 signals:
  // A child wrote its controls into the project: views of the project redraw.
  void ChildCommitted();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void ConnectShellCommands();
  void MenuAboutToShow(const QString& name, QMenu* menu);
  void SetTitle();
  TCommandState CommandState() const;
  void ProjectReplaced();

  bool StartWordProcessor(const QString& path);
  void ViewOutput();
  void TakeResults(bool verbose);
  void FileOpen();
  void OpenDropped(const QString& path);
  void Guarded(const std::function<void()>& action);
  void OpenHelpDocument(const QString& file);
  // The file's project, unless the file is not there (a message says so).
  std::optional<TLoadReport> LoadProject(const QString& path, bool currentLayout);
  bool SaveProject(const QString& failureText);
  void ShowLoadMessages(const TLoadReport& report);

  TShellServices& services_;
  QString engineFolder_;
  TProjectSession session_;
  QMdiArea* mdi_;
  TCommandBar* bar_;
  // Destroyed before the session: the windows go while the project is still there.
  std::unique_ptr<TChildWindows> children_;
  TProgramSettings settings_;
  bool saveOk_ = true;
  bool running_ = false;
  std::map<QString, std::function<void()>> handlers_;
  std::function<bool(const std::string&, bool)> plotReader_;
  std::function<void(const TCurveView&)> curveViewer_;
};

} // namespace korva
