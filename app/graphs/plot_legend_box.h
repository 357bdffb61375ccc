// The plot window's legend on screen: one entry per listed curve in its
// curve's colour, " *" after an active one. A double click switches the
// selected entry's curve on or off; a drag moves the box within the window.
#pragma once

#include <QWidget>
#include <functional>

namespace korva {

class TPlotWindowModel;

class TPlotLegendBox : public QWidget {
  Q_OBJECT

 public:
  TPlotLegendBox(TPlotWindowModel& model, QWidget* parent);

  // Called after an entry's curve was switched.
  void SetOnToggled(std::function<void()> toggled) { toggled_ = std::move(toggled); }
  // Called after the user dragged the box somewhere else.
  void SetOnDragged(std::function<void()> dragged) { dragged_ = std::move(dragged); }
  // Height from the entries, width from the widest text with " *" plus
  // `extra` pixels (at least the size it has).
  void Fit(int extra);
  // Font and size anew after the legend's font size changed.
  void Refit();
  int Selected() const { return selected_; }
  QFont EntryFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int EntryAt(int y) const;

  TPlotWindowModel& model_;
  std::function<void()> toggled_;
  std::function<void()> dragged_;
  int selected_ = 0;
  bool dragging_ = false;
  QPoint grab_;
};

} // namespace korva
