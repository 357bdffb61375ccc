// The data of one graph: its curves as lists of points, the soil layers drawn
// beside a depth graph, the axis captions with their unit strings and the
// display settings. Callers set the counts first, then write each point.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace korva::plot {

using real = long double;

struct TFloatPoint {
  real X = 0;
  real Y = 0;
};

class TGraphPlot;

// One curve of the main list, or one soil layer of the layer list.
class TLine {
 public:
  TLine(const TGraphPlot& owner, real number) : Number(number), owner_(&owner) {}

  std::vector<TFloatPoint> Points;
  real Number;       // 1-based position of the curve when it was created
  std::string Name;  // legend name; empty gives the default name
  bool Active = true; // drawn; the screen legend marks it with " *"
  bool Listed = true; // in the legend and the curve menu; only a listed curve is drawn

  // A negative n counts as 0; missing points are appended as (0, 0).
  void SetPointCount(int n);
  // Name, or the plot's CurveName followed by Number.
  std::string LegendName() const;

 private:
  const TGraphPlot* owner_;
};

enum class TitlePlace { Top, Bottom };

class TGraphPlot {
 public:
  TGraphPlot() = default;
  // Lines refer to their plot, so a plot stays where it was made.
  TGraphPlot(const TGraphPlot&) = delete;
  TGraphPlot& operator=(const TGraphPlot&) = delete;

  std::string CurveName = "Curve #";
  std::string Caption;
  bool ShowLegend = true;
  bool ShowLayers = false;
  bool ShowWall = false;     // stored only: no graph draws a wall
  bool ShowThree = false;    // stored only: no graph uses the three-graph layout
  bool ShowFontWidth = true; // the window offers its font size and line width menus
  int WallLineCount = 0;     // stored only
  int Markers = 1;           // marker interval: 0 none, n marks point 0 and every n-th point
  int SizeFont = 10;         // size factor of all graph text, in tenths
  int LegendFont = 11;       // legend font size in points
  int WidthLine = 1;         // line-width factor of the curves
  std::string XCaption, XUnits;
  bool XOnTop = true; // depth graphs: X axis at the top, Y growing downward
  std::string YCaption, YUnits;
  // Captions of a three-graph layout, stored only.
  std::string XCaption2, XUnits2, YCaption2, YUnits2;
  std::string XCaption3, XUnits3, YCaption3, YUnits3;
  // When set, called for each listed curve as a legend is built; may change the text.
  std::function<void(const TGraphPlot&, int curve, std::string& text)> onGetCaption;

  std::string Title; // graph title, set through the plot window
  TitlePlace TitleAt = TitlePlace::Bottom;
  // Curves after the 20th are unlisted when a plot window is built.
  static constexpr bool LimitCurves = true;
  static constexpr int ListedCurveLimit = 20;

  // Unit system of the axis labels: 1 English, 2 SI, 3 tokens as written.
  int Units() const { return units_; }
  void SetUnits(int system) { units_ = system > 3 ? 3 : system < 1 ? 1 : system; }

  int CurveCount() const { return static_cast<int>(curves_.size()); }
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  TLine& Curve(int i) { return curves_.at(static_cast<size_t>(i)); }
  const TLine& Curve(int i) const { return curves_.at(static_cast<size_t>(i)); }
  TLine& Layer(int i) { return layers_.at(static_cast<size_t>(i)); }
  const TLine& Layer(int i) const { return layers_.at(static_cast<size_t>(i)); }
  TFloatPoint& Point(int i, int j) { return Curve(i).Points.at(static_cast<size_t>(j)); }
  const TFloatPoint& Point(int i, int j) const { return Curve(i).Points.at(static_cast<size_t>(j)); }
  TFloatPoint& LayerPoint(int i, int j) { return Layer(i).Points.at(static_cast<size_t>(j)); }
  const TFloatPoint& LayerPoint(int i, int j) const { return Layer(i).Points.at(static_cast<size_t>(j)); }
  // Points of curve 0; 0 without curves.
  int PointCount() const;

  // A negative n counts as 0; lines beyond n go, missing lines come with
  // PointCount points of (0, 0).
  void SetCurveCount(int n);
  void SetLayerCount(int n);
  void SetPointCount(int n);
  void SetLayerPointCount(int n);

  // Text for a legend entry of curve i: its legend name through onGetCaption.
  std::string LegendText(int i) const;

  // Lists the curves as a plot window does when it is built: the first
  // ListedCurveLimit, the others unlisted. Returns the number listed.
  int ListCurves();

 private:
  void resize(std::vector<TLine>& lines, int n);

  int units_ = 1;
  std::vector<TLine> curves_;
  std::vector<TLine> layers_;
};

} // namespace korva::plot
