/*
 * Builds the unit text of an axis caption. For a project system, it replaces at most one kind of
 * force token and one kind of length token with the symbols UnitSymbol gives. System 3 returns the
 * string as written.
 */
#include "axis_unit_label.h"

#include "components/entry/units.h"

namespace korva::plot {
namespace {

void replaceAll(std::string& text, std::string_view token, std::string_view symbol) {
  // The search resumes after the inserted symbol, so the symbol text is never searched again.
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + symbol.size()))
    text.replace(at, token.size(), symbol);
}

// The first token of the kind that occurs has every occurrence replaced.
void replaceKind(std::string& text, std::string_view first, std::string_view second, std::string_view letter,
                 int system) {
  // "F" is found inside "F2", so the digit tokens come first; in "F2/F" only F2 changes.
  for (std::string_view token : {first, second, letter})
    if (text.find(token) != std::string::npos) {
      replaceAll(text, token, UnitSymbol(token, system));
      return;
    }
}

} // namespace

std::string AxisUnitLabel(std::string_view units, int system) {
  std::string label(units);
  if (system == 3) return label;
  replaceKind(label, "F2", "F1", "F", system);
  replaceKind(label, "L2", "L1", "L", system);
  return label;
}

} // namespace korva::plot
