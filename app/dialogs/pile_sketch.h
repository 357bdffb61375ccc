// The pictures of the pile dialogs: a pile's outline with its dimensions,
// each dimension a part that, when clicked, hands over the field it shows.
#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QString>
#include <QWidget>
#include <vector>

namespace korva {

// A dimension line with arrows and its name, in the picture's own units.
struct TSketchDimension {
  QLineF line;
  QString label;
  QPointF labelAt; // centre of the name
  int field = -1;  // the field it focuses; -1 for a name only
};

struct TSketchPicture {
  QSizeF size;                   // the picture's own extent
  std::vector<QPolygonF> solids; // filled: walls, sections
  std::vector<QLineF> lines;     // ground and hidden edges
  std::vector<TSketchDimension> dimensions;
};

// Elevation of an open steel pipe with its lower-end section: OD, ID, TL,
// ESL, EID, ZFL and PSL, as fields of the Circular Pile Properties.
TSketchPicture CircularPileSketch();
// Elevation of a solid pile: TL, ZFL and PSL, as fields of the Noncircular Pile Properties.
TSketchPicture NoncircularPileSketch();
// The sections the examples name: an H-section (L1, L2, W1, W2) and a square (L1, L2).
TSketchPicture HSectionSketch();
TSketchPicture SquareSectionSketch();

class TPileSketch : public QWidget {
  Q_OBJECT

 public:
  explicit TPileSketch(TSketchPicture picture, QWidget* parent = nullptr);

  // A disabled part is drawn grey and takes no click.
  void SetFieldEnabled(int field, bool enabled);
  // The enabled part under a point of the widget; -1 when none.
  int FieldAt(QPointF point) const;
  // Where a part's name is drawn in the widget (for a click).
  QPointF LabelPoint(int field) const;

  QSize sizeHint() const override;

 signals:
  void PartClicked(int field);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // The picture's units to the widget's pixels: scaled to fit, centred.
  QTransform ToWidget() const;
  bool PartEnabled(const TSketchDimension& part) const;

  TSketchPicture picture_;
  std::vector<int> disabled_;
};

} // namespace korva
