/*
 * Builds the fixed pile and section pictures and draws them in a widget that turns clicks on a
 * dimension into the field it shows. Each builder fills solids, plain lines and dimensions in the
 * picture's own units. TPileSketch maps those units to pixels through ToWidget, and painting,
 * FieldAt and LabelPoint all use that same transform, so drawing and hit testing agree at any
 * widget size. SetFieldEnabled keeps a list of disabled fields, and both painting and hit testing
 * consult it through PartEnabled.
 */
#include "app/dialogs/pile_sketch.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/dialogs/pile_dialogs.h"

namespace korva {
namespace {

using Circular = TfrmShaftpenetaModel;
using Noncircular = TfrmNCsectionModel;

// The elevations share their frame: head at 30, ground at 80, tip at 350,
// the pile between x 100 and 160.
constexpr double kHead = 30, kGround = 80, kTip = 350, kLeft = 100, kRight = 160;
constexpr double kFriction = 150; // bottom of the zero-friction length
// Size of the box around each dimension's name, used both to draw the name and as its click area;
// ToWidget adds half a width left and right and one height above and below so that names near the
// edges stay visible.
constexpr double kLabelWidth = 34, kLabelHeight = 16;

// A closed polygon from the rectangle's corners, so the walls and sections are drawn and filled as
// solids.
QPolygonF Box(double left, double top, double right, double bottom) {
  return QPolygonF(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

QLineF Horizontal(double y, double from, double to) { return {from, y, to, y}; }
QLineF Vertical(double x, double from, double to) { return {x, from, x, to}; }

// The ground line and the dimensions every elevation has: stick-up, zero-friction length, total length.
void AddGroundAndLengths(TSketchPicture& picture, int psl, int zfl, int tl) {
  picture.lines.push_back(Horizontal(kGround, 10, 250));
  // Hatch ticks below the ground line every 12 units from x 14 up to 242, 20 in all, each slanting
  // 8 units down and 8 left.
  for (double x = 14; x < 246; x += 12) picture.lines.push_back({x, kGround, x - 8, kGround + 8});
  // The stick-up and zero-friction names sit at x 36, left of their dimension at x 60, half-way
  // along it: PSL at (36, 55), ZFL at (36, 115).
  picture.dimensions.push_back({Vertical(60, kHead, kGround), "PSL", {36, (kHead + kGround) / 2}, psl});
  picture.dimensions.push_back({Vertical(60, kGround, kFriction), "ZFL", {36, (kGround + kFriction) / 2}, zfl});
  // The total length runs from head to tip on the right side, with its name at x 238 and
  // mid-height 190.
  picture.dimensions.push_back({Vertical(220, kHead, kTip), "TL", {238, (kHead + kTip) / 2}, tl});
}

// Two barbs at `tip`, each turned 25 degrees either side of the direction back toward `from`; a
// barb is 6 units long, or a third of the line when that is shorter (a 10-unit W1 gets barbs of
// about 3.3). A zero-length line gets no head.
void DrawArrowHead(QPainter& painter, QPointF tip, QPointF from) {
  const QLineF back(tip, from);
  const double length = std::min(6.0, back.length() / 3);
  if (length <= 0) return;
  QLineF side = back;
  side.setLength(length);
  for (double angle : {25.0, -25.0}) {
    QLineF barb = side;
    barb.setAngle(back.angle() + angle);
    painter.drawLine(barb);
  }
}

// The name's box centred on labelAt; painting and FieldAt both use it.
QRectF LabelRect(const TSketchDimension& part) {
  return {part.labelAt.x() - kLabelWidth / 2, part.labelAt.y() - kLabelHeight / 2, kLabelWidth, kLabelHeight};
}

} // namespace

// Walls 6 thick run from the head down to 280, then the lower-end section 12 thick runs from 280
// to the tip, so ID spans x 106 to 154 and EID spans x 112 to 148, and ESL is measured from 280 to
// the tip.
TSketchPicture CircularPileSketch() {
  TSketchPicture picture;
  picture.size = {260, 380};
  constexpr double wall = 6, endWall = 12, endTop = 280;
  picture.solids = {Box(kLeft, kHead, kLeft + wall, endTop), Box(kRight - wall, kHead, kRight, endTop),
                    Box(kLeft, endTop, kLeft + endWall, kTip), Box(kRight - endWall, endTop, kRight, kTip)};
  AddGroundAndLengths(picture, Circular::PSL, Circular::ZFL, Circular::TL);
  picture.dimensions.push_back({Horizontal(16, kLeft, kRight), "OD", {130, 7}, Circular::OD});
  picture.dimensions.push_back({Horizontal(200, kLeft + wall, kRight - wall), "ID", {130, 190}, Circular::ID});
  picture.dimensions.push_back(
      {Horizontal(315, kLeft + endWall, kRight - endWall), "EID", {130, 305}, Circular::EID});
  picture.dimensions.push_back({Vertical(185, endTop, kTip), "ESL", {185, 268}, Circular::ESL});
  return picture;
}

// One solid box from head to tip, with only the three elevation dimensions.
TSketchPicture NoncircularPileSketch() {
  TSketchPicture picture;
  picture.size = {260, 380};
  picture.solids = {Box(kLeft, kHead, kRight, kTip)};
  AddGroundAndLengths(picture, Noncircular::PSL, Noncircular::ZFL, Noncircular::TL);
  return picture;
}

// Its dimensions keep the default field of -1, so they are drawn as names in ink and take no
// click.
TSketchPicture HSectionSketch() {
  TSketchPicture picture;
  picture.size = {150, 130};
  // Flanges L1 wide and W1 thick, a web W2 thick, L2 deep overall.
  picture.solids = {Box(30, 20, 120, 30), Box(30, 100, 120, 110), Box(71, 30, 79, 100)};
  picture.dimensions = {{Horizontal(8, 30, 120), "L1", {75, 0}},
                        {Vertical(136, 20, 110), "L2", {136, 120}},
                        {Vertical(18, 20, 30), "W1", {12, 40}},
                        {Horizontal(65, 79, 110), "W2", {98, 55}}};
  return picture;
}

// Also name-only dimensions: field -1, never clickable.
TSketchPicture SquareSectionSketch() {
  TSketchPicture picture;
  picture.size = {150, 130};
  picture.solids = {Box(35, 20, 115, 100)};
  picture.dimensions = {{Horizontal(8, 35, 115), "L1", {75, 0}}, {Vertical(130, 20, 100), "L2", {132, 110}}};
  return picture;
}

TPileSketch::TPileSketch(TSketchPicture picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {
  // The widget may shrink to 80% of the picture, 208 by 304 pixels for the 260 by 380 elevations.
  setMinimumSize(picture_.size.toSize() * 0.8);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize TPileSketch::sizeHint() const { return picture_.size.toSize(); }

// Keeps each field at most once in disabled_: enabling removes it only if present, disabling adds
// it only if absent; the widget repaints in either case.
void TPileSketch::SetFieldEnabled(int field, bool enabled) {
  const auto found = std::find(disabled_.begin(), disabled_.end(), field);
  if (enabled && found != disabled_.end()) disabled_.erase(found);
  if (!enabled && found == disabled_.end()) disabled_.push_back(field);
  update();
}

bool TPileSketch::PartEnabled(const TSketchDimension& part) const {
  // A disabled widget greys and blocks every part, whatever disabled_ holds.
  return isEnabled() && std::find(disabled_.begin(), disabled_.end(), part.field) == disabled_.end();
}

QTransform TPileSketch::ToWidget() const {
  // Room for the names that reach beyond the picture's edges.
  const QRectF extent(-kLabelWidth / 2, -kLabelHeight, picture_.size.width() + kLabelWidth,
                      picture_.size.height() + 2 * kLabelHeight);
  // The smaller of the two ratios, so the whole extent fits and the spare room is shared equally
  // on both sides: a 260 by 380 picture has an extent of 294 by 412 from (-17, -16); in a 294 by
  // 412 widget the scale is 1, dx 17 and dy 16.
  const double scale = std::min(width() / extent.width(), height() / extent.height());
  const double dx = (width() - extent.width() * scale) / 2 - extent.left() * scale;
  const double dy = (height() - extent.height() * scale) / 2 - extent.top() * scale;
  return QTransform(scale, 0, 0, scale, dx, dy);
}

// Maps the widget point back into picture units, then tests each clickable, enabled dimension in
// order: its line's bounding box grown by 6 units each way, or its name's box; the first match
// wins.
int TPileSketch::FieldAt(QPointF point) const {
  const QPointF at = ToWidget().inverted().map(point);
  for (const TSketchDimension& part : picture_.dimensions) {
    if (part.field < 0 || !PartEnabled(part)) continue;
    const QRectF line = QRectF(part.line.p1(), part.line.p2()).normalized().adjusted(-6, -6, 6, 6);
    if (line.contains(at) || LabelRect(part).contains(at)) return part.field;
  }
  return -1;
}

// Takes the first dimension showing the field and maps its name's centre into widget pixels; a
// field with no dimension gives the point (0, 0).
QPointF TPileSketch::LabelPoint(int field) const {
  for (const TSketchDimension& part : picture_.dimensions)
    if (part.field == field) return ToWidget().map(part.labelAt);
  return {};
}

void TPileSketch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The transform is set before any drawing, so every coordinate below is in picture units.
  painter.setTransform(ToWidget());
  const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
  const QColor grey = palette().color(QPalette::Disabled, QPalette::WindowText);
  QPen pen(ink, 0); // cosmetic: one pixel at any scale
  painter.setPen(pen);
  // The solids are filled with the ink colour at alpha 150, so the outline stays darker than the
  // fill.
  painter.setBrush(QColor(ink.red(), ink.green(), ink.blue(), 150));
  for (const QPolygonF& solid : picture_.solids) painter.drawPolygon(solid);
  for (const QLineF& line : picture_.lines) painter.drawLine(line);
  QFont font = painter.font();
  font.setPixelSize(12);
  painter.setFont(font);
  for (const TSketchDimension& part : picture_.dimensions) {
    // A clickable part in the link colour, a disabled one grey.
    const QColor colour = !PartEnabled(part) ? grey : part.field >= 0 ? palette().color(QPalette::Link) : ink;
    pen.setColor(colour);
    painter.setPen(pen);
    painter.drawLine(part.line);
    // Arrow heads at both ends, each pointing outward along the dimension line.
    DrawArrowHead(painter, part.line.p1(), part.line.p2());
    DrawArrowHead(painter, part.line.p2(), part.line.p1());
    painter.drawText(LabelRect(part), Qt::AlignCenter, part.label);
  }
}

void TPileSketch::mousePressEvent(QMouseEvent* event) {
  const int field = FieldAt(event->position());
  // Only a clickable, enabled part emits; the press is passed on to QWidget either way.
  if (field >= 0) emit PartClicked(field);
  QWidget::mousePressEvent(event);
}

} // namespace korva
