// The elevation view window: the pile in the soil profile to scale, the
// depth under the pointer in its caption, and Print.
#pragma once

#include "app/dialogs/elevation_painter.h"
#include "app/shell/child_form.h"

class QPrinter;

namespace korva {

// The drawing area: paints the picture over its whole client and reports the depth under the pointer.
class TElevationCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit TElevationCanvas(QWidget* parent = nullptr);
  void SetPicture(TElevationPicture picture);
  const TElevationPicture& Picture() const { return picture_; }

 signals:
  void DepthPointed(double depth);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TElevationPicture picture_;
};

class TDlgSideView : public TChildForm {
  Q_OBJECT

 public:
  explicit TDlgSideView(TMainForm& main);

  // Rebuilds the picture from the project; the view keeps nothing to write back.
  void Fill() override;
  TElevationCanvas* Canvas() const { return canvas_; }
  // The printer when one is set up; otherwise a PDF beside the project, named in a message.
  void Print();
  bool PrintTo(QPrinter& printer);

 private:
  TElevationCanvas* canvas_;
};

} // namespace korva
