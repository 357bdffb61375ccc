// The arguments of `korva plot`, checked without reading any file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korva::cli {

struct PlotRequest {
  std::string plotFile;
  bool list = false;
  std::string graph; // a number 1 to 10 or a graph name
  std::string out;
  int width = 864, height = 576;
  bool layers = false;
  std::string project; // empty: NAME.kv6d beside the plot data file, when there
  bool help = false;
};

// The request, or the reason it is a usage error.
std::optional<PlotRequest> ParsePlotRequest(const std::vector<std::string>& args, std::string& why);

extern const char* const kPlotUsage;

} // namespace korva::cli
