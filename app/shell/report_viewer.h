// The report of the last run in a read-only child window: fixed pitch, no wrapping.
#pragma once

#include "app/shell/child_form.h"

class QPlainTextEdit;

namespace korva {

class TReportViewer : public TChildForm {
  Q_OBJECT

 public:
  explicit TReportViewer(TMainForm& main);
  // Reads the report beside the project again.
  void Fill() override;
  bool ClosesWithProject() const override { return true; }
  QString Text() const;

 private:
  QPlainTextEdit* text_;
};

} // namespace korva
