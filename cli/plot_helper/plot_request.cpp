/*
 * Turns the helper's command line into a PlotRequest, or into the reason for a usage error,
 * without touching any file. The arguments are taken in order: an option that needs a value
 * consumes the next argument, the single bare argument is the plot data file, and --help returns
 * at once. After the loop the combinations are checked: exactly one of --list and --graph, --out
 * whenever --graph is given, and a picture type of .svg, .png or .pdf. kPlotUsage is printed with
 * every usage error.
 */
#include "plot_request.h"

#include <charconv>
#include <filesystem>

namespace korva::cli {

const char* const kPlotUsage =
    "Usage: korva plot NAME.kv6p --list [--project P.kv6d]\n"
    "       korva plot NAME.kv6p --graph N|NAME --out FILE.svg|.png|.pdf [--size WxH] [--layers]\n"
    "                  [--project P.kv6d]\n"
    "\n"
    "Draws a result graph of a plot data file as the window program draws it, with a\n"
    "legend box: 1 unit-friction, 2 skin-friction, 3 tip, 4 total, 5 load, 6 combined,\n"
    "7 settlement, 8 qw, 9 tz, 10 extra-tz. The project (P, else NAME.kv6d beside the\n"
    "file) names the curves and gives the soil layers (--layers draws their strip);\n"
    "without one the curves keep default names and loading is compression.\n"
    "--list prints one line per graph offered: number, name, caption, curves, points\n"
    "per curve and curve names, tab-separated. --size in pixels at 96 per inch\n"
    "(default 864x576, sides 100 to 10000). Prints the file, the graph, its ranges and\n"
    "plot area in pixels.\n"
    "Exit status: 0 done, 1 a file could not be read or written or the graph is not\n"
    "offered, 2 usage error.\n";

namespace {

// The whole text must be a number from 100 to 10000, so "800px" and "50" both fail.
bool ParseSide(std::string_view text, int& side) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), side);
  return ec == std::errc() && end == text.data() + text.size() && side >= 100 && side <= 10000;
}

// Splits at the first lowercase 'x': "1200x800" gives 1200 and 800; "1200X800" fails.
bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  return x != std::string::npos && ParseSide(std::string_view(text).substr(0, x), width) &&
         ParseSide(std::string_view(text).substr(x + 1), height);
}

} // namespace

std::optional<PlotRequest> ParsePlotRequest(const std::vector<std::string>& args, std::string& why) {
  PlotRequest r;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The next argument is taken even when it starts with "--", so "--out --list" sets out to
    // "--list".
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    // Returns at once, skipping the rest of the arguments and the checks below.
    if (a == "--help" || a == "-h") {
      r.help = true;
      return r;
    }
    if (a == "--list") {
      r.list = true;
    } else if (a == "--layers") {
      r.layers = true;
    } else if (a == "--graph" || a == "--out" || a == "--project" || a == "--size") {
      std::string v;
      if (!value(v)) return why = a + " needs a value", std::nullopt;
      if (a == "--graph") r.graph = v;
      if (a == "--out") r.out = v;
      if (a == "--project") r.project = v;
      if (a == "--size" && !ParseSize(v, r.width, r.height))
        return why = "--size must be WxH, each side 100 to 10000 pixels", std::nullopt;
    } else if (a.rfind("--", 0) == 0 || !r.plotFile.empty()) {
      return why = "unexpected argument '" + a + "'", std::nullopt;
    } else {
      r.plotFile = a;
    }
  }
  if (r.plotFile.empty()) return why = "a plot data file NAME.kv6p is needed", std::nullopt;
  // Giving both or neither is refused.
  if (r.list == !r.graph.empty()) return why = "give either --list or --graph", std::nullopt;
  if (!r.list && r.out.empty()) return why = "--graph needs --out FILE", std::nullopt;
  if (!r.list) {
    // The extension is compared case-sensitively, so ".PNG" is refused.
    const std::string type = std::filesystem::path(r.out).extension().string();
    if (type != ".svg" && type != ".png" && type != ".pdf")
      return why = "the picture must be a .svg, .png or .pdf file", std::nullopt;
  }
  return r;
}

} // namespace korva::cli
