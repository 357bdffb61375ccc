// The summary: whether the run completed, the capacity at the tip by every
// method with the lowest, highest and mean, the load-transfer method and
// the messages of the run.
#include <algorithm>

#include "app/project/program_data.h"
#include "capacity_words.h"
#include "driver/run.h"
#include "model/method_names.h"
#include "report_numbers.h"
#include "report_sections.h"
#include "result_units.h"
#include "run_messages.h"

namespace korva::doc {
namespace {

Paragraph status(const RunResult& result) {
  if (result.status == kRunCompleted) return {"The analysis completed."};
  const std::string why = cli::runMessage(result);
  // A stopped run shows its message after a colon, in the alert tone, or only a full stop when
  // runMessage gives none.
  return {"The analysis stopped" + (why.empty() ? std::string(".") : ": " + why), Tone::Alert};
}

Table tipCapacities(const ReportParts& parts) {
  const RunResult& result = parts.result;
  const std::string force(cli::resultUnits(result.unitSystem).force);
  const bool tension = parts.project.LoadingType == 1;
  // The first method's last row gives the depth in the caption, and each method's last row is
  // taken as its tip. This is reached only when methods is not empty.
  const CapacityRow& first = result.methods.front().rows.back();
  Table t;
  t.id = "summary";
  t.caption = "Ultimate capacity at the pile tip, at a penetration of " + Fixed(first.depth, kDepthDecimals) + " " +
              std::string(cli::resultUnits(result.unitSystem).depth);
  t.columns = {{"Method", Align::Left},
               {WithUnit("Skin friction", force)},
               {WithUnit(tension ? "Self weight" : "End bearing", force)},
               {WithUnit("Total", force)},
               {"Plug state", Align::Left}};
  // Both start at the first method, and the strict comparisons below keep the earlier method on a
  // tie. Tip capacities 500, 420 and 420 make the second method the lowest.
  const MethodResult* lowest = &result.methods.front();
  const MethodResult* highest = lowest;
  real sum = 0;
  for (const MethodResult& m : result.methods) {
    const CapacityRow& tip = m.rows.back();
    t.rows.push_back({std::string(methodName(m.code).name), Fixed(tip.skinFriction, kForceDecimals),
                      Fixed(tip.endBearing, kForceDecimals), Fixed(tip.capacity, kForceDecimals),
                      std::string(plugStateName(tip.plugState))});
    if (tip.capacity < lowest->rows.back().capacity) lowest = &m;
    if (tip.capacity > highest->rows.back().capacity) highest = &m;
    sum += tip.capacity;
  }
  const auto total = [&](const std::string& name, real value) {
    t.rows.push_back({name, "", "", Fixed(value, kForceDecimals), ""});
  };
  total("Lowest: " + std::string(methodName(lowest->code).name), lowest->rows.back().capacity);
  total("Highest: " + std::string(methodName(highest->code).name), highest->rows.back().capacity);
  // The mean is taken over all methods. 500, 420 and 420 give 446.666…, written to kForceDecimals
  // decimals.
  total("Mean of " + std::to_string(result.methods.size()) + " methods", sum / static_cast<real>(result.methods.size()));
  // The three rows just added (lowest, highest and mean) form the table's footer.
  t.footerRows = 3;
  // Under tension the end-bearing column is headed "Self weight". The note is added when some
  // method's TipHeading under tension is something else.
  if (tension && std::any_of(result.methods.begin(), result.methods.end(),
                             [](const MethodResult& m) { return TipHeading(m.code, true) != "Self weight"; }))
    t.note = "The general method gives its end bearing in the self-weight column.";
  return t;
}

} // namespace

Section SummarySection(const ReportParts& parts) {
  const RunResult& result = parts.result;
  Section s{"summary", "Summary", {}};
  s.blocks.push_back(status(result));
  // With no methods, a completed run says that none was selected, and a stopped run adds nothing
  // here.
  if (!result.methods.empty()) s.blocks.push_back(tipCapacities(parts));
  else if (result.status == kRunCompleted) s.blocks.push_back(Paragraph{"No capacity method was selected."});
  // ReducedFactors 1 prints "factored" in this sentence, and any other value prints "unfactored".
  if (result.loadTransfer.computed)
    s.blocks.push_back(Paragraph{"Load-transfer method: " + std::string(methodName(result.loadTransfer.method).name) +
                                 ". The t-z and Q-w curves are built from its capacity profile, with " +
                                 (parts.project.ReducedFactors == 1 ? "factored" : "unfactored") +
                                 " unit side friction and unit tip resistance."});
  // A stopped run's messages stand in its status already.
  const std::vector<std::string> notes = cli::runNotes(result);
  // A stopped run ends here, after its status and any capacity or load-transfer blocks. The list
  // of messages follows only a completed run.
  if (result.status != kRunCompleted) return s;
  if (notes.empty()) {
    s.blocks.push_back(Paragraph{"The run gave no messages."});
  } else {
    s.blocks.push_back(Paragraph{"Messages of the run:"});
    s.blocks.push_back(List{notes});
  }
  return s;
}

} // namespace korva::doc
