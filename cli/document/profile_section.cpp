// The soil and the pile: the elevation view's picture beside the layers,
// with their depths, unit weights and strengths as entered.
#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "components/entry/units.h"
#include "report_sections.h"
#include "report_text.h"

namespace korva::doc {
namespace {

constexpr int kElevationWidth = 300, kElevationHeight = 560;
// An en dash, put in cells where a property does not apply to the layer's soil: the friction angle
// of clay and the undrained shear strength of sand.
constexpr const char* kNotApplicable = "\u2013";

// "a – b" from the top and bottom rows of a property column, or "a" when they agree.
std::string range(const TGridTable& properties, int column) {
  // Row 0 holds the value at the top of the layer and row 1 the value at its bottom. They are
  // compared as text, not as numbers.
  const std::string top = properties.Cell(column, 0).Text(), bottom = properties.Cell(column, 1).Text();
  return top == bottom ? top : top + " \u2013 " + bottom;
}

// A column heading with the dimension's unit in the project's unit system, powers as superscripts
// through UnitText.
std::string heading(std::string_view name, std::string_view dimension, int unitSystem) {
  return WithUnit(name, UnitText(UnitLabel(dimension, unitSystem)));
}

Table layerTable(const TProgramData& project) {
  const ProjectTables& tables = project.Tables();
  const int units = tables.UnitSystem();
  Table t;
  t.id = "layers";
  t.caption = "Soil layers";
  t.columns = {{"Layer"},
               {"Soil", Align::Left},
               {heading("From", "L2", units)},
               {heading("To", "L2", units)},
               {heading("Unit weight", "F/L2^3", units)},
               {"Friction angle (deg)"},
               {heading("Undrained shear strength", "F/L2^2", units)}};
  // Layers stack, so each layer starts at the previous layer's bottom depth and the first starts
  // at 0. Bottoms 10 and 25 give the rows 0–10 and 10–25.
  std::string top = "0";
  for (int layer = 0; layer < tables.LayerCount(); ++layer) {
    const TGridTable& p = tables.LayerProperties(layer);
    // The soil type comes from the layer table D, and any type other than sand is shown as clay.
    const bool sand = tables.D().Cell(layer_column::kSoilType, layer).AsInteger() == kSoilSand;
    const std::string bottom = tables.D().Cell(layer_column::kBottomDepth, layer).Text();
    // A sand layer without friction angles takes them from its blow counts.
    const bool fromBlowCount = sand && p.Cell(sand_column::kFrictionAngle, 0).AsFloat() == 0 &&
                               p.Cell(sand_column::kFrictionAngle, 1).AsFloat() == 0;
    const std::string friction = !sand        ? kNotApplicable
                                 : fromBlowCount ? "N " + range(p, sand_column::kBlowCount)
                                                 : range(p, sand_column::kFrictionAngle);
    // Sand and clay keep their unit weight in different property columns, so the column is chosen
    // by the soil.
    t.rows.push_back({std::to_string(layer + 1), sand ? "Sand" : "Clay", top, bottom,
                      range(p, sand ? sand_column::kUnitWeight : clay_column::kUnitWeight), friction,
                      sand ? kNotApplicable : range(p, clay_column::kUndrainedShear)});
    top = bottom;
  }
  t.note = "Values at the top and the bottom of each layer; a sand without friction angles takes them from its "
           "blow counts N.";
  return t;
}

} // namespace

Section ProfileSection(const ReportParts& parts) {
  const TProgramData& project = parts.project;
  Section s{"profile", "Soil and pile", {}};
  Figure elevation{"figure-elevation", "The pile in the soil profile (elevation view)", kElevationWidth,
                   kElevationHeight, nullptr, BuildElevation(project, project.Tables())};
  s.blocks.push_back(Beside{std::move(elevation), layerTable(project)});
  return s;
}

} // namespace korva::doc
