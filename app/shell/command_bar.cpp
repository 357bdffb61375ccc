/*
 * Builds the main window's menu bar and tool bar from the command table and keeps them current.
 * Each command becomes a QAction stored in actions_ under its name, and triggering it emits
 * Triggered with that name. The recent-file items and Window-menu entries are placeholders that
 * are filled later from session state. Commands not handled by the shell start hidden until
 * SetCommandVisible shows them, and a top-level menu hides when it has no visible item other than
 * separators. UpdateStates applies each command's enable and check rule to one TCommandState, and
 * States lists the visible result as tab-separated lines.
 */
#include "app/shell/command_bar.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>

#include "app/shell/recent_files.h"

namespace korva {
namespace {

constexpr int kMaxWindowItems = 50;

// Passes the length along, so the table's string views need no terminating null; the text is read
// as UTF-8.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

TCommandBar::TCommandBar(QMainWindow& window, QMdiArea& area) : QObject(&window), window_(window), area_(area) {
  BuildMenus();
  BuildToolBar();
}

void TCommandBar::BuildMenus() {
  QMenuBar* bar = window_.menuBar();
  std::map<QString, QMenu*> menus;
  for (std::string_view caption : MenuCaptions()) {
    QMenu* menu = bar->addMenu(Q(caption));
    // Keyed by the caption with its ampersand, the form the command table's menu paths use.
    menus[Q(caption)] = menu;
    const QString name = Q(caption).remove('&');
    connect(menu, &QMenu::aboutToShow, this, [this, menu, name] {
      // The open-window list is rebuilt each time the Window menu drops down, before listeners
      // hear of it.
      if (name == "Window") ShowWindowItems();
      emit MenuAboutToShow(name, menu);
    });
  }
  // Relies on the table's "&Window" caption; the list of windows and the merged menu are placed
  // around this menu.
  windowMenu_ = menus["&Window"];
  auto* unitGroup = new QActionGroup(this);
  for (const TCommandSpec& spec : Commands()) {
    const QString path = Q(spec.menu);
    // A path such as "Options/&Units" splits into section 0, "Options", the top menu, and section
    // 1, "&Units", a submenu created under it on first use and reused after that.
    QMenu* menu = menus[path.section('/', 0, 0)];
    if (path.contains('/')) {
      QMenu*& submenu = menus[path];
      if (!submenu) submenu = menu->addMenu(path.section('/', 1));
      menu = submenu;
    }
    if (spec.separatorBefore) {
      QAction* separator = menu->addSeparator();
      // The separator before Exit is kept, so ShowRecentFiles can hide it while the recent list is
      // empty.
      if (spec.name == "FileExit") recentSeparator_ = separator;
    }
    auto* action = new QAction(Q(spec.caption), &window_);
    action->setObjectName(Q(spec.name));
    if (!spec.shortcut.empty()) action->setShortcut(QKeySequence(Q(spec.shortcut)));
    action->setStatusTip(Q(spec.hint));
    action->setToolTip(Q(spec.hint));
    action->setCheckable(spec.checked != TCheckRule::None);
    // The two unit actions share a QActionGroup, which is exclusive by default, so checking one
    // unchecks the other.
    if (spec.checked == TCheckRule::EnglishUnits || spec.checked == TCheckRule::SIUnits) unitGroup->addAction(action);
    // Only shell-handled commands show at first; the others wait for SetCommandVisible.
    action->setVisible(spec.handler == THandler::Shell);
    const QString name = Q(spec.name);
    connect(action, &QAction::triggered, this, [this, name] { emit Triggered(name); });
    menu->addAction(action);
    actions_[name] = action;
    // The recent-file slots follow Save As after a separator, all hidden until ShowRecentFiles
    // gives them text.
    if (spec.name == "FileSaveAs") {
      menu->addSeparator();
      for (int k = 0; k < TRecentFiles::kCount; ++k) {
        QAction* item = menu->addAction(QString());
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, k] { emit RecentChosen(k); });
        recentItems_.push_back(item);
      }
    }
  }
  windowMenu_->addSeparator();
  // Hides each top-level menu whose items are all hidden, such as one holding only commands not
  // yet registered.
  UpdateMenuVisibility();
}

void TCommandBar::UpdateMenuVisibility() {
  for (QAction* top : window_.menuBar()->actions()) {
    QMenu* menu = top->menu();
    // The Window menu and the merged menu stay visible whatever their items are.
    if (!menu || menu == windowMenu_ || top == mergedMenu_) continue;
    const QList<QAction*> items = menu->actions();
    top->setVisible(std::any_of(items.begin(), items.end(),
                                [](const QAction* item) { return item->isVisible() && !item->isSeparator(); }));
  }
}

void TCommandBar::BuildToolBar() {
  QToolBar* bar = window_.addToolBar("Tools");
  bar->setObjectName("ToolBar");
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const TToolButtonSpec& spec : ToolButtons()) {
    QAction* button = bar->addAction(Q(spec.hint));
    button->setObjectName(Q(spec.name));
    button->setToolTip(Q(spec.hint));
    const TCommandSpec* command = FindCommand(spec.command);
    // A button whose command is unknown or not handled by the shell starts hidden.
    button->setVisible(command && command->handler == THandler::Shell);
    const QString name = Q(spec.command);
    connect(button, &QAction::triggered, this, [this, name] { emit Triggered(name); });
    toolButtons_.push_back(button);
  }
}

QAction* TCommandBar::Action(const QString& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

void TCommandBar::SetCommandVisible(const QString& name, bool visible) {
  if (QAction* action = Action(name)) action->setVisible(visible);
  // Tool buttons are matched by index, because toolButtons_ was filled in ToolButtons() order.
  for (std::size_t i = 0; i < toolButtons_.size(); ++i)
    if (Q(ToolButtons()[i].command) == name) toolButtons_[i]->setVisible(visible);
  UpdateMenuVisibility();
}

void TCommandBar::UpdateStates(const TCommandState& state) {
  for (const TCommandSpec& spec : Commands()) {
    // Every table command got an action in BuildMenus, so at() finds each one.
    QAction* action = actions_.at(Q(spec.name));
    action->setEnabled(IsEnabled(spec.enabled, state));
    if (spec.checked != TCheckRule::None) action->setChecked(IsChecked(spec.checked, state));
  }
  for (std::size_t i = 0; i < toolButtons_.size(); ++i)
    toolButtons_[i]->setEnabled(IsEnabled(ToolButtons()[i].enabled, state));
}

void TCommandBar::ShowRecentFiles(const TRecentFiles& recent, const std::string& currentFolder) {
  for (int k = 0; k < TRecentFiles::kCount; ++k) {
    QAction* item = recentItems_[static_cast<std::size_t>(k)];
    item->setVisible(k < recent.Count());
    if (k < recent.Count()) item->setText(Q(recent.MenuCaption(k, currentFolder)));
  }
  recentSeparator_->setVisible(recent.Count() > 0);
}

void TCommandBar::ShowWindowItems() {
  const QList<QAction*> items = windowMenu_->actions();
  // fixed is the index of the separator added after WindowArrange: with Cascade at 0 and Arrange
  // at 1, it is 2.
  const int fixed = static_cast<int>(items.indexOf(actions_.at("WindowArrange"))) + 1;
  // Items after that separator are the previous window entries; they are deleted before the list
  // is rebuilt.
  for (int i = fixed + 1; i < items.size(); ++i) delete items[i];
  const QList<QMdiSubWindow*> windows = area_.subWindowList();
  // The separator shows only while at least one window is open.
  items[fixed]->setVisible(!windows.isEmpty()); // the separator
  for (int i = 0; i < windows.size() && i < kMaxWindowItems; ++i) {
    QMdiSubWindow* window = windows[i];
    // Entries are numbered from 1 with an accelerator, as "&1 " followed by the window title; at
    // most kMaxWindowItems are listed.
    QAction* item = windowMenu_->addAction(QString("&%1 %2").arg(i + 1).arg(window->windowTitle()));
    item->setCheckable(true);
    item->setChecked(window == area_.activeSubWindow());
    connect(item, &QAction::triggered, this, [this, window] { area_.setActiveSubWindow(window); });
  }
}

void TCommandBar::MergeMenu(QMenu* menu) {
  // The earlier merged menu's action is removed first, so at most one window menu is merged at a
  // time.
  if (mergedMenu_) {
    window_.menuBar()->removeAction(mergedMenu_);
    mergedMenu_ = nullptr;
  }
  // insertMenu returns the action the menu bar holds for this menu, placed just before the Window
  // menu.
  if (menu) mergedMenu_ = window_.menuBar()->insertMenu(windowMenu_->menuAction(), menu);
}

QStringList TCommandBar::States() const {
  QStringList lines;
  for (const TCommandSpec& spec : Commands()) {
    const QAction* action = actions_.at(Q(spec.name));
    if (!action->isVisible()) continue;
    QString line = Q(spec.name) + "\t" + Q(spec.caption) + "\t" + (action->isEnabled() ? "enabled" : "disabled");
    // Only checkable actions get a fourth column.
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

} // namespace korva
