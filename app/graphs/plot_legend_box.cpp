/*
 * Draws the plot's legend as a small child widget over TPlotWindowModel's legend items, one row of
 * ItemHeight pixels per item in that row's plot colour, and maps pointer heights back to rows. A
 * press picks a row and starts a drag that moves the box inside its parent, calling the dragged
 * callback after each move. A double click flips that row's curve in the model and calls the
 * toggled callback. The box's size comes from the model's legend height and the widest entry text.
 */
#include "app/graphs/plot_legend_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "app/graphs/plot_window_model.h"
#include "legend_entries.h"

namespace korva {
namespace {

QString EntryText(const TPlotWindowModel& model, const TLegendItem& item) {
  // The active flag is looked up by the item's curve index, which need not equal its row.
  return QString::fromStdString(item.text) + (model.Plot().Curve(item.curve).Active ? " *" : "");
}

} // namespace

TPlotLegendBox::TPlotLegendBox(TPlotWindowModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  setAutoFillBackground(false);
  setCursor(Qt::SizeAllCursor);
  Refit();
}

QFont TPlotLegendBox::EntryFont() const {
  QFont font;
  font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
  font.setStyleHint(QFont::Serif);
  // The size is raised to at least 1, since QFont needs a positive point size.
  font.setPointSize(std::max(1, model_.LegendFontSize()));
  return font;
}

void TPlotLegendBox::Fit(int extra) {
  const QFontMetrics metrics(EntryFont());
  // The width starts at 21 pixels, so an empty legend still has a box. Every text is measured with
  // " *", so the width stays the same when a curve is switched on or off.
  int width = 21;
  for (const TLegendItem& item : model_.Legend())
    width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(item.text) + " *") + extra);
  resize(width, model_.LegendHeight());
  update();
}

void TPlotLegendBox::Refit() {
  setFont(EntryFont());
  // Shrinking to the minimum first lets Fit size the box from scratch with the new font. The extra
  // quarter inch is 24 pixels at 96 dpi.
  resize(21, model_.LegendHeight());
  Fit(logicalDpiX() / 4);
}

int TPlotLegendBox::EntryAt(int y) const {
  // The height is raised to at least 1 so the division never divides by zero. Rows start below the
  // 1-pixel border: with a height of 20, y = 41 gives (41 − 1) / 20 = 2, the third entry.
  const int item = std::max(1, model_.ItemHeight());
  const int entry = (y - 1) / item;
  return entry >= 0 && entry < static_cast<int>(model_.Legend().size()) ? entry : -1;
}

void TPlotLegendBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setFont(EntryFont());
  const int item = model_.ItemHeight();
  const auto& legend = model_.Legend();
  for (size_t p = 0; p < legend.size(); ++p) {
    const QRect entry(1, 1 + static_cast<int>(p) * item, width() - 2, item);
    const plot::Rgb& colour = plot::PlotColor(static_cast<int>(p));
    // The selected row gets a grey backing only while the box has focus.
    if (static_cast<int>(p) == selected_ && hasFocus()) painter.fillRect(entry, QColor(230, 230, 230));
    painter.setPen(QColor(colour.red, colour.green, colour.blue));
    painter.drawText(entry.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, EntryText(model_, legend[p]));
  }
}

void TPlotLegendBox::mousePressEvent(QMouseEvent* event) {
  const int entry = EntryAt(event->position().toPoint().y());
  if (entry >= 0) selected_ = entry;
  dragging_ = true;
  // grab_ is kept in the box's own coordinates, so during the drag the grabbed point stays under
  // the pointer.
  grab_ = event->position().toPoint();
  update();
}

void TPlotLegendBox::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !parentWidget()) return;
  const QPoint at = mapToParent(event->position().toPoint()) - grab_;
  const QSize room = parentWidget()->size();
  // The box is clamped so it stays fully inside the parent; when the box is larger than the
  // parent, max pins it to 0.
  move(std::max(0, std::min(at.x(), room.width() - width())), std::max(0, std::min(at.y(), room.height() - height())));
  if (dragged_) dragged_();
}

void TPlotLegendBox::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void TPlotLegendBox::mouseDoubleClickEvent(QMouseEvent* event) {
  const int entry = EntryAt(event->position().toPoint().y());
  if (entry < 0) return;
  selected_ = entry;
  // Row and entry index are the same here, and the model resolves the curve.
  model_.ToggleActive(entry);
  update();
  if (toggled_) toggled_();
}

} // namespace korva
