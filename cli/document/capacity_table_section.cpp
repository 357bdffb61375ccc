// Each method's capacity table as the text report prints it: the rows at
// the print increment and the tip, with the mark of an unplugged tip.
#include <algorithm>

#include "app/project/program_data.h"
#include "capacity_words.h"
#include "model/method_names.h"
#include "report_numbers.h"
#include "report_sections.h"
#include "result_units.h"

namespace korva::doc {
namespace {

// The text report's mark after the end bearing of an unplugged row.
constexpr const char* kUnpluggedMark = "*";

Table capacityTable(const MethodResult& m, const cli::ResultUnits& u, bool tension) {
  const std::string force(u.force);
  Table t;
  t.id = "capacity-" + std::string(methodName(m.code).code);
  t.caption = std::string(methodName(m.code).name) + ": capacity against pile penetration";
  t.columns = {{WithUnit("Penetration", u.depth)},
               {WithUnit("Skin friction", force)},
               {WithUnit(TipHeading(m.code, tension), force)},
               {WithUnit("Ultimate capacity", force)}};
  bool marked = false;
  for (const CapacityRow& r : m.rows) {
    const bool unplugged = r.plugState == PlugState::unplugged;
    marked = marked || unplugged;
    t.rows.push_back({Fixed(r.depth, kDepthDecimals), Fixed(r.skinFriction, kForceDecimals),
                      Fixed(r.endBearing, kForceDecimals) + (unplugged ? kUnpluggedMark : ""),
                      Fixed(r.capacity, kForceDecimals)});
  }
  if (marked)
    t.note = std::string(kUnpluggedMark) +
             " The tip resistance is controlled by the friction of the soil plug inside the open-ended pipe "
             "(unplugged).";
  return t;
}

} // namespace

Section CapacityTableSection(const ReportParts& parts) {
  Section s{"capacity-tables", "Capacity tables", {}};
  const cli::ResultUnits u = cli::resultUnits(parts.result.unitSystem);
  for (const MethodResult& m : parts.result.methods)
    s.blocks.push_back(capacityTable(m, u, parts.project.LoadingType == 1));
  return s;
}

} // namespace korva::doc
