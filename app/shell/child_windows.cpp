/*
 * Keeps the work area's child windows and carries out the write-back protocol. Named windows are
 * made by their registered factory on the first Show and filled before they appear. Activating a
 * window commits the previously active form, and a refusal brings that form back. The committing_
 * flag, held through TFlagGuard, makes Commit and Activated return at once while a write-back or a
 * forced close is under way, so activations set off by deletions or re-activation run no second
 * write-back. The event filter sends each framed window's close event through Commit as well.
 */
#include "app/shell/child_windows.h"

#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/shell/child_form.h"
#include "common/flag_guard.h"
#include "app/shell/project_session.h"

namespace korva {
namespace {

// Null for a null window or for one whose widget is not a TChildForm.
TChildForm* ChildOf(QMdiSubWindow* window) { return window ? qobject_cast<TChildForm*>(window->widget()) : nullptr; }

} // namespace

TChildWindows::TChildWindows(TMainForm& main, QMdiArea& area, TProjectSession& session)
    : main_(main), area_(area), session_(session) {
  connect(&area_, &QMdiArea::subWindowActivated, this, &TChildWindows::Activated);
}

TChildWindows::~TChildWindows() {
  // While the flag is set, Commit and Activated return at once, so windows going away trigger no
  // write-back.
  TFlagGuard guard(committing_);
  for (QMdiSubWindow* window : area_.subWindowList()) delete window;
}

// Registering a name again replaces its factory and leaves any open window in place.
void TChildWindows::Register(const QString& name, TFactory create) { named_[name].create = std::move(create); }

QStringList TChildWindows::Names() const {
  QStringList names;
  for (const auto& [name, slot] : named_) names << name;
  return names;
}

TChildForm* TChildWindows::Find(const QString& name) const {
  const auto slot = named_.find(name);
  return slot == named_.end() ? nullptr : ChildOf(slot->second.window);
}

QMdiSubWindow* TChildWindows::Frame(TChildForm* child) {
  const QSize size = child->size();
  QMdiSubWindow* window = area_.addSubWindow(child);
  // The frame is grown by its own margins, so the child keeps the size it had before framing.
  window->resize(size.grownBy(window->contentsMargins()));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->installEventFilter(this);
  // Clears active_ when the frame goes, so no commit is tried on a deleted window.
  connect(window, &QObject::destroyed, this, [this, window] {
    if (active_ == window) active_ = nullptr;
  });
  return window;
}

TChildForm* TChildWindows::Show(const QString& name) {
  const auto slot = named_.find(name);
  if (slot == named_.end()) return nullptr;
  QMdiSubWindow*& window = slot->second.window;
  if (!window) {
    TChildForm* child = slot->second.create(main_);
    if (!child) return nullptr; // nothing to show under that name now
    window = Frame(child);
    // The slot forgets its frame when the frame is destroyed, so the next Show creates a fresh
    // one.
    connect(window, &QObject::destroyed, this, [this, name] { named_[name].window = nullptr; });
    // The first fill, before it shows: activation then finds it current.
    Fill(child);
    window->show();
    // The frame and its title bar come on top of the child's minimum size,
    // with the labels the fill wrote on every page: a hidden page's layouts
    // keep the sizes from before until they are told.
    for (QWidget* widget : child->findChildren<QWidget*>()) widget->updateGeometry();
    for (QLayout* layout : child->findChildren<QLayout*>()) layout->invalidate();
    child->updateGeometry();
    window->resize(window->size().expandedTo(window->minimumSizeHint()));
  }
  // An existing window is only brought forward; Activated then commits the old active window and
  // fills this one.
  area_.setActiveSubWindow(window);
  return ChildOf(window);
}

void TChildWindows::ShowUnnamed(TChildForm* child) { Frame(child)->show(); }

void TChildWindows::Discard(const QString& name) {
  const auto slot = named_.find(name);
  if (slot == named_.end() || !slot->second.window) return;
  TFlagGuard guard(committing_);
  delete slot->second.window;
}

bool TChildWindows::Commit(QMdiSubWindow* window) {
  TChildForm* child = ChildOf(window);
  // No form, or a write-back already under way, counts as success.
  if (!child || committing_) return true;
  TFlagGuard guard(committing_);
  if (!child->Commit()) return false;
  emit Committed();
  return true;
}

bool TChildWindows::CommitActive() {
  if (!Commit(active_)) {
    // active_ still points at the refusing window, so the activation this causes returns at once
    // in Activated.
    area_.setActiveSubWindow(active_);
    return false;
  }
  return true;
}

void TChildWindows::Fill(TChildForm* child) {
  const TFlagGuard filling = session_.Filling();
  child->Fill();
}

void TChildWindows::Activated(QMdiSubWindow* window) {
  // The application losing focus activates no window: nothing takes over.
  if (!window || window == active_ || committing_) return;
  if (active_ && !Commit(active_)) {
    // Copied before the guard, and the guard keeps the re-activation of the refusing window from
    // starting another commit.
    QMdiSubWindow* refusing = active_;
    TFlagGuard guard(committing_);
    area_.setActiveSubWindow(refusing);
    return;
  }
  active_ = window;
  TChildForm* child = ChildOf(window);
  if (child) Fill(child);
  // A window whose widget is not a TChildForm clears the merged menu.
  emit ActiveMenuChanged(child ? child->MergedMenu() : nullptr);
}

void TChildWindows::Refill() {
  for (QMdiSubWindow* window : area_.subWindowList())
    if (TChildForm* child = ChildOf(window)) Fill(child);
}

void TChildWindows::CloseOldResults() {
  TFlagGuard guard(committing_);
  for (QMdiSubWindow* window : area_.subWindowList()) {
    TChildForm* child = ChildOf(window);
    // subWindowList returns a copy, so deleting windows inside the loop does not disturb it.
    if (child && child->ClosesWithProject()) delete window;
  }
}

void TChildWindows::CloseAll() {
  TFlagGuard guard(committing_);
  emit ActiveMenuChanged(nullptr);
  for (QMdiSubWindow* window : area_.subWindowList()) delete window;
  active_ = nullptr;
}

bool TChildWindows::eventFilter(QObject* watched, QEvent* event) {
  // A refused write-back ignores the close, and returning true stops the event there, so the
  // window stays open.
  if (event->type() == QEvent::Close && !Commit(qobject_cast<QMdiSubWindow*>(watched))) {
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

} // namespace korva
