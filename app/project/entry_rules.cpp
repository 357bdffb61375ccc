/*
 * Helpers for naming data-entry fields and for proposing values. They find the field of a table
 * column, clean a caption or a column's headers into a readable name, check a value against its
 * analysis range and suggest a bottom depth for a new layer.
 */
#include "app/project/entry_rules.h"

#include <cctype>

namespace korva {
namespace {

// With no layer above to repeat, a new layer is 1 ft or 1 m thick: a depth
// below the one above that the user then types over.
constexpr long double kFirstProposedThickness = 1;

} // namespace

std::optional<InputField> FieldOfColumn(std::span<const TColumnField> fields, int column) {
  for (const TColumnField& entry : fields)
    if (entry.column == column) return entry.field;
  return std::nullopt;
}

std::string EntryName(std::string_view caption) {
  std::string name;
  for (const char c : caption) {
    if (c == '&' || c == '*') continue; // the accelerator, the notes' marks
    const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
    // Leading blanks are dropped and a run of blanks becomes one space: "&Top  depth, ft*" becomes
    // "Top depth, ft".
    if (blank && (name.empty() || name.back() == ' ')) continue;
    name += blank ? ' ' : c;
  }
  while (!name.empty() && (name.back() == ' ' || name.back() == ',')) name.pop_back();
  return name;
}

std::string EntryName(InputField field) {
  std::string name = inputField(field).name;
  // Only the first character is raised; the rest keeps its case.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::string EntryName(const TColumn& column) {
  std::string header;
  for (const std::string& line : column.Headers()) header += line + " ";
  return EntryName(header);
}

std::string RangeEntryProblem(InputField field, long double value) {
  return analysisRangeProblem(field, static_cast<double>(value)).value_or("");
}

long double ProposedLayerBottom(std::span<const long double> bottoms, int layer) {
  const auto bottom = [&bottoms](int i) { return i >= 0 ? bottoms[static_cast<std::size_t>(i)] : 0.0L; };
  const long double above = bottom(layer - 1);
  // Between two layers the proposal is their midpoint: bottoms {2, 6, 10} and layer 1 give (2 +
  // 10) / 2 = 6.
  if (layer + 1 < static_cast<int>(bottoms.size()) && bottom(layer + 1) > above)
    return (above + bottom(layer + 1)) / 2;
  // Otherwise the thickness above is repeated: bottoms {2, 5} and layer 2 give 5 + (5 − 2) = 8,
  // while layer 0 adds kFirstProposedThickness.
  const long double thickness = layer > 0 ? above - bottom(layer - 2) : 0;
  return above + (thickness > 0 ? thickness : kFirstProposedThickness);
}

} // namespace korva
