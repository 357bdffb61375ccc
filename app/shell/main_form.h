// The main window: the one project, the commands of the menus and the tool
// bar, the child windows inside its work area, the recent files and the
// analysis run.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "app/shell/command_table.h"
#include "app/shell/recent_files.h"
#include "app/shell/shell_services.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace korva {

class TChildForm;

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
  TProgramData& Project() { return *project_; }
  ProjectTables& Tables() { return tables_; }
  bool PlotLoaded() const { return plotLoaded_; }
  TShellServices& Services() { return services_; }

  void SetModified(bool modified); // ignored while a child fills itself
  bool IsModified();

  // Hooks for the dialogs and the graphs.
  using TChildFactory = std::function<TChildForm*(TMainForm&)>;
  void RegisterChild(const QString& name, TChildFactory create);
  TChildForm* ShowChild(const QString& name); // one instance; null when not registered or nothing to show
  TChildForm* FindChild(const QString& name) const;
  void RegisterCommand(const QString& name, std::function<void()> handler);
  void SetPlotReader(std::function<bool(const std::string& path, bool verbose)> reader);
  void SetCurveViewer(std::function<void(const TCurveView&)> viewer);
  void ShowCurve(const TCurveView& curve);

  // The protocol's operations.
  bool CommitActiveChild();
  void CloseAllChildren();
  void RefillChildren();
  bool ConfirmSaveChanges();
  bool OpenFileName(const QString& path, bool currentLayout);
  void VisibleOffshoreColumns();
  void UpdatePileShapeItems();
  void CheckSpeedButtons();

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
  bool RunAnalysis();
  void SetUnitSystem(int system);
  const TRecentFiles& RecentFiles() const { return recent_; }
  QString WordProcessor() const { return wordProcessor_; }
  void SetWordProcessor(const QString& path) { wordProcessor_ = path; }
  // Starts the word processor (or the desktop's program) on a file; a box when it cannot.
  void WordProcessorOn(const QString& path);
  void WriteSettings() const;

 signals:
  // A child wrote its controls into the project: views of the project redraw.
  void ChildCommitted();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct TChildSlot {
    TChildFactory create;
    QMdiSubWindow* window = nullptr;
  };

  void BuildMenus();
  void BuildToolBar();
  void UpdateMenuVisibility();
  void RebuildRecentItems();
  void RebuildWindowItems();
  void ConnectShellCommands();
  void ReadSettings();
  void SetTitle();
  TCommandState CommandState() const;

  bool ConfirmOverwriteChanged();
  void RememberFileStamp();
  void TakeResults(bool verbose);
  void FileOpen();
  void OpenRecent(int index);
  void OpenDropped(const QString& path);
  void Guarded(const std::function<void()>& action);
  void OpenHelpDocument(const QString& file);
  void ShowAbout();
  void ChildActivated(QMdiSubWindow* window);
  bool CommitChild(QMdiSubWindow* window);
  void NewProject();
  bool LoadProject(const QString& path, bool currentLayout);
  bool SaveProject(const QString& failureText);
  void ShowLoadMessages(const TLoadReport& report);

  TShellServices& services_;
  QString engineFolder_;
  ProjectTables tables_;
  std::unique_ptr<TProgramData> project_;
  TRecentFiles recent_;
  QString wordProcessor_;
  bool plotLoaded_ = false;
  bool modified_ = false;
  bool saveOk_ = true;
  bool loadProblem_ = false;
  bool filling_ = false;
  bool committing_ = false;
  bool running_ = false;
  std::filesystem::file_time_type fileTime_{};
  std::uintmax_t fileSize_ = 0;
  bool fileStamped_ = false;

  QMdiArea* mdi_ = nullptr;
  QMdiSubWindow* activeChild_ = nullptr;
  std::map<QString, QAction*> actions_;
  std::map<QString, std::function<void()>> handlers_;
  std::map<QString, TChildSlot> children_;
  std::vector<QAction*> toolButtons_;
  std::vector<QAction*> recentItems_;
  QAction* recentSeparator_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  // A child's menu goes with the child: the pointer clears itself.
  QPointer<QAction> mergedMenu_;
  std::function<bool(const std::string&, bool)> plotReader_;
  std::function<void(const TCurveView&)> curveViewer_;
};

} // namespace korva
