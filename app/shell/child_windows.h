// The child windows inside the main window's work area: one instance per
// registered name, created on demand; the write-back protocol (a window
// fills from the project when it comes to the front and writes back when
// another window or a command takes over; a refused write-back keeps it in
// front); and, when another project replaces the current one, the windows
// of the old project's results close and the others fill from the new one.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace korva {

class TChildForm;
class TMainForm;
class TProjectSession;

class TChildWindows : public QObject {
  Q_OBJECT

 public:
  using TFactory = std::function<TChildForm*(TMainForm&)>;

  TChildWindows(TMainForm& main, QMdiArea& area, TProjectSession& session);
  // The windows go first: their destruction must not reach a half-destroyed main window.
  ~TChildWindows() override;

  void Register(const QString& name, TFactory create);
  QStringList Names() const;
  // Shows the window of that name, creating it when it is not open; null
  // when the name is not registered or has nothing to show now.
  TChildForm* Show(const QString& name);
  TChildForm* Find(const QString& name) const;
  // A window without a name, shown at its own size.
  void ShowUnnamed(TChildForm* child);
  // Closes the window of that name without a write-back.
  void Discard(const QString& name);

  // The active window writes back; false when it refuses (it comes to the front).
  bool CommitActive();
  // Every window fills from the project again.
  void Refill();
  // Before another project replaces this one: the windows that show
  // something of this project only close, without a write-back.
  void CloseOldResults();
  // Every window closes without a write-back: the command that closes them took over already.
  void CloseAll();

 signals:
  // A window wrote its controls into the project.
  void Committed();
  // The active window's own menu (null: none) for the menu bar.
  void ActiveMenuChanged(QMenu* menu);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TSlot {
    TFactory create;
    QMdiSubWindow* window = nullptr;
  };

  QMdiSubWindow* Frame(TChildForm* child);
  bool Commit(QMdiSubWindow* window);
  void Activated(QMdiSubWindow* window);
  void Fill(TChildForm* child);

  TMainForm& main_;
  QMdiArea& area_;
  TProjectSession& session_;
  std::map<QString, TSlot> named_;
  QMdiSubWindow* active_ = nullptr;
  bool committing_ = false;
};

} // namespace korva
