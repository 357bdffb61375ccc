// The ten result graphs of the main window and their filling from a plot
// data file: captions and units as each graph is created, curve names from
// the project's selected methods, the combined curves and the soil layers.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/project/plot_data_file.h"
#include "graph_plot.h"

namespace korva {

class TProgramData;

inline constexpr int kResultGraphCount = 10;

// In the order of the Graphics menu's table: 1 unit friction ... 10 extra t-z.
struct TResultGraphs {
  TResultGraphs();
  TResultGraphs(const TResultGraphs&) = delete;
  TResultGraphs& operator=(const TResultGraphs&) = delete;

  plot::TGraphPlot pltUSkin, pltSkin, pltTip, pltTotal, pltLoad, pltCombine, pltAxial, PltQw, pltTZcurves, PltExtraTZ;

  // Graph number 1 to 10.
  plot::TGraphPlot& Graph(int number);
  const plot::TGraphPlot& Graph(int number) const;
};

// The short names of the graphs by number (1 "unit-friction" ... 10 "extra-tz");
// 0 for a name that is none of them.
const char* GraphName(int number);
int GraphNumber(const std::string& name);

// One row of the soil table: its soil type (1 sand, else clay) and bottom depth.
struct TGraphLayer {
  int soilType = 1;
  long double bottom = 0; // ft / m, in the project's unit system
};

// What of the project names and completes the graphs.
struct TGraphContext {
  TMethodFlags flags{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
  int offshoreSwitch = 0;
  int loadingType = 0;   // 0 compression, 1 tension
  int extraTzCurves = 0; // 1: the file carries t-z curves at the user's depths
  int unitSystem = 1;    // of the layers
  std::vector<TGraphLayer> layers;
};

// The context of a project as loaded.
TGraphContext GraphContextOf(const TProgramData& project);

// Whether the Graphics menu offers graph `number` after a reading succeeded:
// tip resistance and Q-w only under compression, extra t-z curves only when
// the project prints them.
bool GraphOffered(int number, const TGraphContext& context);

struct TGraphFilling {
  bool methodNames = false; // the curves carry method names; false: default names
  int loadTransferCurve = -1; // s, the load-transfer method's capacity curve; -1 none
};

// Fills the graphs from a plot data file read whole. The extra t-z graph is
// left as it was unless the context asks for its curves.
TGraphFilling FillResultGraphs(TResultGraphs& graphs, const TPlotData& plot, const TGraphContext& context);

// Reads the plot data file into the graphs and hands its load-transfer
// curve and the pile's perimeter to the project. False with `problem` (the
// file, line, item and what was expected) when the file does not read; the
// graphs are then as they were.
bool ReadPlotFile(TResultGraphs& graphs, TProgramData& project, const std::filesystem::path& path,
                  std::string& problem);

} // namespace korva
