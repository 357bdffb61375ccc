// The sections of the results drawn: capacity against depth, and the load
// transfer with the load-settlement curve and the load distribution.
#include "app/graphs/result_graphs.h"
#include "app/project/program_data.h"
#include "report_numbers.h"
#include "report_sections.h"
#include "result_units.h"

namespace korva::doc {
namespace {

constexpr int kFigureWidth = 680; // the width of an A4 page less its margins, at 96 pixels per inch
constexpr int kDepthFigureHeight = 560;
constexpr int kCurveFigureHeight = 440;

// Graph numbers of the result graphs (the Graphics menu's order).
enum Graph { kTip = 3, kTotal = 4, kSkin = 2, kLoad = 5, kSettlement = 7, kQw = 8, kTz = 9, kExtraTz = 10 };

// LoadingType 1 is read as tension. Any other value gets the compression wording in the headings
// and captions below.
bool tension(const ReportParts& parts) { return parts.project.LoadingType == 1; }

// As the Graphics menu offers it: tip resistance and Q-w only under compression.
bool offered(const ReportParts& parts, int number) { return GraphOffered(number, GraphContextOf(parts.project)); }

Table loadSettlementTable(const ReportParts& parts) {
  // The units follow the result's own unit system.
  const cli::ResultUnits u = cli::resultUnits(parts.result.unitSystem);
  const std::string force(u.force), movement(u.movement);
  Table t;
  t.id = "load-settlement";
  t.caption = "Load-settlement curve of the pile head, one row per tip movement";
  t.columns = {{WithUnit("Tip movement", movement)},
               {WithUnit("Tip load", force)},
               {WithUnit(tension(parts) ? "Head uplift" : "Head settlement", movement)},
               {WithUnit("Head load", force)}};
  // One row per tip-movement case of the result, in its order, each number to four significant
  // digits as FourDigits writes them.
  for (const TipMovementCase& c : parts.result.loadTransfer.cases)
    t.rows.push_back({FourDigits(c.tipMovement), FourDigits(c.tipLoad), FourDigits(c.headMovement), FourDigits(c.headLoad)});
  return t;
}

} // namespace

Figure GraphFigure(const ReportParts& parts, int number, std::string id, std::string caption) {
  // The aliasing constructor shares ownership of the whole TResultGraphs. The graph therefore
  // stays alive as long as the figure holds this pointer.
  std::shared_ptr<const plot::TGraphPlot> graph(parts.graphs, &parts.graphs->Graph(number));
  // Depth graphs, with the x axis on top and a length on the y axis, get the taller height, and
  // curve graphs the shorter one.
  const int height = graph->XOnTop && graph->YUnits == "L2" ? kDepthFigureHeight : kCurveFigureHeight;
  return {std::move(id), std::move(caption), kFigureWidth, height, std::move(graph), std::nullopt};
}

Section CapacityFigureSection(const ReportParts& parts) {
  Section s{"capacity-figures", "Capacity against depth", {}};
  // Without a capacity method there are no capacity curves, so the section is returned with no
  // blocks.
  if (parts.result.methods.empty()) return s;
  s.blocks.push_back(GraphFigure(parts, kTotal, "figure-total", "Total capacity against depth, every method"));
  s.blocks.push_back(GraphFigure(parts, kSkin, "figure-skin-friction", "Accumulated skin friction against depth"));
  if (offered(parts, kTip))
    s.blocks.push_back(GraphFigure(parts, kTip, "figure-end-bearing", "End bearing (tip resistance) against depth"));
  return s;
}

Section LoadTransferSection(const ReportParts& parts) {
  Section s{"load-transfer", "Load transfer and settlement", {}};
  const LoadTransferResult& lt = parts.result.loadTransfer;
  // Without a computed load transfer there are no t-z, Q-w or settlement curves, so the section
  // stays empty.
  if (!lt.computed) return s;
  s.blocks.push_back(GraphFigure(parts, kTz, "figure-tz", "t-z curves along the shaft"));
  if (!lt.tzExtra.empty())
    s.blocks.push_back(GraphFigure(parts, kExtraTz, "figure-tz-extra", "t-z curves at the depths for verification"));
  // Graph 8 is added only when GraphOffered allows it for the project.
  if (offered(parts, kQw)) s.blocks.push_back(GraphFigure(parts, kQw, "figure-qw", "Q-w curve of the pile tip"));
  s.blocks.push_back(GraphFigure(parts, kSettlement, "figure-settlement",
                                 tension(parts) ? "Load against uplift of the pile head"
                                                : "Load against settlement of the pile head"));
  s.blocks.push_back(loadSettlementTable(parts));
  s.blocks.push_back(GraphFigure(parts, kLoad, "figure-load-distribution",
                                 "Load distribution along the pile for the nine tip movements"));
  return s;
}

} // namespace korva::doc
