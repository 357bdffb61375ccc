// The input echo: the project as the window program's dialogs and tables
// show it, captions and values as there, so that a checker can enter the
// project again from the document alone.
#include "app/dialogs/computation_methods.h"
#include "app/dialogs/control_options.h"
#include "app/dialogs/pile_dialogs.h"
#include "app/dialogs/pile_material.h"
#include "app/dialogs/tz_print.h"
#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "components/entry/general_format.h"
#include "report_sections.h"
#include "report_text.h"
#include "result_units.h"

namespace korva::doc {
namespace {

// A table of names and values.
class Pairs {
 public:
  // Both columns have empty headings and are left-aligned, which makes the HTML writer show the
  // table as names and values with no heading row.
  Pairs(std::string id, std::string caption) {
    table_.id = std::move(id);
    table_.caption = std::move(caption);
    table_.columns = {{"", Align::Left}, {"", Align::Left}};
  }
  // The name passes through PlainCaption; the value is kept exactly as given.
  void add(std::string_view name, std::string value) { table_.rows.push_back({PlainCaption(name), std::move(value)}); }
  // A field as its dialog shows it: the label with its units, and its text.
  void add(const TDataEdit& field) {
    // A field its dialog disables gets no row at all.
    if (field.Enabled()) add(field.LabelText(), field.Text());
  }
  // Moves the table out, leaving this Pairs empty; take it once, after the last add.
  Table take() { return std::move(table_); }

 private:
  Table table_;
};

const char* yesNo(bool yes) { return yes ? "yes" : "no"; }

// The pile rows follow the material dialog model filled from the project, then the dimension model
// that suits the pile's section.
Table pileTable(TDialogContext context) {
  const TProgramData& project = context.project;
  Pairs pairs("input-pile", "Pile");
  TfrmMaterialModel material(context);
  material.Fill();
  // The pile type, cast to an index, picks its caption; the value must be within
  // kPileTypeCaptions.
  pairs.add("Pile type", PlainCaption(kPileTypeCaptions[static_cast<size_t>(material.PileType())]));
  if (material.ShapeEnabled())
    pairs.add("Section", material.CircularShape() ? kCircularShapeCaption : kRectangularShapeCaption);
  pairs.add(material.Taper);
  pairs.add(material.Modulus);
  pairs.add("Cross section area", kAreaOptionCaptions[material.AreaOption()]);
  // Option 2 has no single area value; its areas appear as a grid table in InputSection. Option 1
  // shows the constant area, and any other option shows the computed area.
  if (material.AreaOption() != 2) {
    const TDataEdit& area = material.AreaOption() == 1 ? material.ConstantArea : material.ComputedArea;
    pairs.add("Cross section area " + PlainCaption(area.LabelText()), area.Text());
  }
  // Circular and non-circular piles fill different dimension models. The plug option is listed
  // only for a steel pipe.
  if (project.Circular) {
    TfrmShaftpenetaModel dimensions(context);
    dimensions.Fill();
    for (const TDataEdit& field : dimensions.Fields) pairs.add(field);
    if (dimensions.SteelPipeOnly()) pairs.add(kPlugGroupCaption, kPlugCaptions[dimensions.PlugOption]);
  } else {
    TfrmNCsectionModel dimensions(context);
    dimensions.Fill();
    for (const TDataEdit& field : dimensions.Fields) pairs.add(field);
  }
  return pairs.take();
}

// Walks method codes 1 to kMethodCount inclusive and joins the selected captions with "; ".
// Example: codes 1 and 3 selected give their two captions separated by "; ". None selected gives
// "none".
std::string selectedMethods(const TfrmWaterDepthModel& methods) {
  std::string list;
  for (int code = 1; code <= kMethodCount; ++code) {
    if (!methods.Capacity(code)) continue;
    if (!list.empty()) list += "; ";
    list += PlainCaption(kCapacityCaptions[static_cast<size_t>(code)]);
  }
  return list.empty() ? "none" : list;
}

// Rows for the methods model, then the control options and the t-z print model, each filled from
// the same context.
Table optionsTable(TDialogContext context) {
  Pairs pairs("input-options", "Computation methods and options");
  TfrmWaterDepthModel methods(context);
  methods.Fill();
  pairs.add("Method for unit load transfers",
            PlainCaption(kCapacityCaptions[static_cast<size_t>(methods.LoadTransfer())]));
  pairs.add("Computation methods for pile capacity", selectedMethods(methods));
  pairs.add(kOffshoreBoxCaption, yesNo(methods.Offshore()));
  // The critical depth value is listed only when both its radio group and its own field are
  // enabled.
  if (methods.CriticalDepthRadiosEnabled()) {
    pairs.add("Critical depth method for sand", PlainCaption(kCriticalDepthCaptions[methods.CriticalDepthOption]));
    if (methods.CriticalDepthFieldEnabled())
      pairs.add("User-specified critical depth " + PlainCaption(methods.CriticalDepth.LabelText()),
                methods.CriticalDepth.Text());
  }
  if (methods.ClayConditionEnabled())
    pairs.add("Clay condition (ICP/MTD)", methods.DrainedClay ? "Drained" : "Undrained");
  pairs.add("Factors for t-z and Q-w curves", methods.ReducedFactors
                                                  ? "Reduced unit side friction and unit tip resistance"
                                                  : "Unfactored unit side friction and unit tip resistance");
  pairs.add(methods.InterfaceAngle);
  pairs.add(methods.ClayFactor);
  pairs.add("Type of loading", methods.Tension ? "Tension" : "Compression");
  pairs.add(methods.TensionFactor);
  // TDlgOptionsModel takes this string by reference. It is filled locally and never reaches the
  // report.
  std::string wordProcessor; // a setting of the program, not of the project
  TDlgOptionsModel options(context, wordProcessor);
  options.Fill();
  pairs.add(options.Increment);
  // The print interval's value is followed by kPrintEveryText.
  pairs.add(options.PrintInterval.LabelText(), options.PrintInterval.Text() + " " + kPrintEveryText);
  TDlgTZPrintModel tzPrint(context);
  tzPrint.Fill();
  pairs.add(std::string(kTzPrintBox) + " " + kTzPrintLabel, yesNo(tzPrint.PrintCurves));
  return pairs.take();
}

// A grid table of the window program as it shows it: a column of row
// numbers under its top-left caption, then each shown column of values.
Table gridTable(const TGridTable& grid, std::string id, std::string caption) {
  // Builds the grid table as the window program shows it, one row per grid row.
  Table t;
  t.id = std::move(id);
  t.caption = std::move(caption);
  // When the grid has no top-left caption, the number column is headed "Row".
  t.columns.push_back({grid.TopLeft().empty() ? "Row" : PlainCaption(grid.TopLeft())});
  std::vector<int> shown;
  for (int c = 0; c < grid.ColumnCount(); ++c) {
    const TColumn& column = grid.Column(c);
    // Hidden columns and Table-keyed columns are skipped. `shown` keeps the grid's column indices,
    // so each row's cells line up with the headings built here.
    if (!column.Shown() || column.Key() == ColumnKey::Table) continue;
    std::string heading;
    // The header lines are joined with spaces before PlainCaption and UnitText turn them into one
    // heading.
    for (const std::string& line : column.HeaderList()) heading += line + " ";
    // Enum columns are left-aligned; all others are right-aligned like numbers.
    t.columns.push_back({UnitText(PlainCaption(heading)), column.Key() == ColumnKey::Enum ? Align::Left : Align::Right});
    shown.push_back(c);
  }
  for (int row = 0; row < grid.RowCount(); ++row) {
    std::vector<std::string>& cells = t.rows.emplace_back();
    // Row numbers start at 1.
    cells.push_back(std::to_string(row + 1));
    for (int c : shown) cells.push_back(grid.Cell(c, row).Text());
  }
  return t;
}

// The units come from the project's unit system. Values are written by FormatGeneral, not at fixed
// decimals.
Table coneTable(const TProgramData& project) {
  const cli::ResultUnits u = cli::resultUnits(project.UnitSystem);
  Table t;
  t.id = "input-cone";
  t.caption = "Cone penetration data";
  t.columns = {{"Point"}, {WithUnit("Depth", u.depth)}, {WithUnit("Qc", u.stress)}};
  int n = 0;
  for (const ConePoint& p : project.Tables().ConePoints())
    t.rows.push_back({std::to_string(++n), FormatGeneral(p.depth), FormatGeneral(p.qc)});
  return t;
}

} // namespace

// The block order is fixed: pile, options, the layer grid, one table per layer, then the section
// areas, extra t-z depths and cone data when the project uses them.
Section InputSection(const ReportParts& parts) {
  TProgramData& project = parts.project;
  ProjectTables& tables = project.Tables();
  // All dialog models read through this one context, which shares the project and its tables.
  const TDialogContext context{project, tables};
  Section s{"input", "Input", {}};
  s.blocks.push_back(pileTable(context));
  s.blocks.push_back(optionsTable(context));
  s.blocks.push_back(gridTable(tables.D(), "input-layers", PlainCaption(tables.D().Caption())));
  // Layer ids and captions count from 1, as in "input-layer-1" and "Layer 1: ...".
  for (int layer = 0; layer < tables.LayerCount(); ++layer) {
    const TGridTable& properties = tables.LayerProperties(layer);
    s.blocks.push_back(gridTable(properties, "input-layer-" + std::to_string(layer + 1),
                                 "Layer " + std::to_string(layer + 1) + ": " + PlainCaption(properties.Caption())));
  }
  if (project.AreaOption == 2)
    s.blocks.push_back(gridTable(tables.Sectionaldata(), "input-section-areas", PlainCaption(tables.Sectionaldata().Caption())));
  if (project.ExtraTzCurves == 1)
    s.blocks.push_back(gridTable(tables.TblTZDepth(), "input-tz-depths", PlainCaption(tables.TblTZDepth().Caption())));
  // The cone table needs both offshore methods set to 1 and at least one cone point.
  if (project.OffshoreMethods == 1 && !tables.ConePoints().empty()) s.blocks.push_back(coneTable(project));
  return s;
}

} // namespace korva::doc
