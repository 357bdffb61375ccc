// One curve's points in a read-only table, until a plot window takes its place.
#pragma once

#include "app/shell/child_form.h"
#include "app/shell/main_form.h"

namespace korva {

class TCurveTableView : public TChildForm {
  Q_OBJECT

 public:
  TCurveTableView(TMainForm& main, const TCurveView& curve);
  bool ClosesWithProject() const override { return true; }
};

} // namespace korva
