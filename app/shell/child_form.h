// An input or result window inside the main window. It fills its controls
// from the project when activated and writes them back when another window
// or a command takes over; a refused write-back keeps it in front.
#pragma once

#include <QWidget>

class QMenu;

namespace korva {

class TMainForm;

class TChildForm : public QWidget {
  Q_OBJECT

 public:
  explicit TChildForm(TMainForm& main, QWidget* parent = nullptr) : QWidget(parent), main_(main) {}

  // Controls from the project; the project's modified state is left as it was.
  virtual void Fill() {}
  // Controls into the project; false when a field's check refuses its entry
  // (the field has shown its message): the window stays.
  virtual bool Commit() { return true; }
  // A menu of its own, merged into the menu bar while it is active.
  virtual QMenu* MergedMenu() { return nullptr; }
  // The window shows something of one project only (its report, a graph of
  // its results): it closes when another project replaces it. The others
  // fill themselves from the new project.
  virtual bool ClosesWithProject() const { return false; }

 protected:
  TMainForm& Main() const { return main_; }

 private:
  TMainForm& main_;
};

} // namespace korva
