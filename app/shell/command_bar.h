// The main window's menus and tool bar, built from the command table: one
// action per command, the ten recent-file items, the Window menu's list of
// open windows, the active window's own menu merged before "&Window", and
// every item's enabled and check state from one place.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

#include "app/shell/command_table.h"

class QAction;
class QMainWindow;
class QMdiArea;
class QMenu;

namespace korva {

class TRecentFiles;

class TCommandBar : public QObject {
  Q_OBJECT

 public:
  TCommandBar(QMainWindow& window, QMdiArea& area);

  QAction* Action(const QString& name) const;
  // Shows or hides a command's item and buttons (a registered handler's
  // command shows once registered); a menu with no item left hides.
  void SetCommandVisible(const QString& name, bool visible);
  // Every item's and button's enabled and check state.
  void UpdateStates(const TCommandState& state);
  // The recent-file items, their paths less the current folder.
  void ShowRecentFiles(const TRecentFiles& recent, const std::string& currentFolder);
  // The active window's own menu (null: none) before "&Window".
  void MergeMenu(QMenu* menu);
  // Each visible item and button: its name, caption and state, one line each.
  QStringList States() const;

 signals:
  void Triggered(const QString& command);
  void RecentChosen(int index);
  // A top-level menu is about to drop down; `name` is its caption without "&".
  void MenuAboutToShow(const QString& name, QMenu* menu);

 private:
  void BuildMenus();
  void BuildToolBar();
  void UpdateMenuVisibility();
  void ShowWindowItems();

  QMainWindow& window_;
  QMdiArea& area_;
  std::map<QString, QAction*> actions_;
  std::vector<QAction*> toolButtons_;
  std::vector<QAction*> recentItems_;
  QAction* recentSeparator_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  // A window's menu goes with the window: the pointer clears itself.
  QPointer<QAction> mergedMenu_;
};

} // namespace korva
