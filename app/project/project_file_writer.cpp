/*
 * Builds the project data file's text in the record order the reader takes it, each record a line
 * ending in CR LF with values joined by single blanks. Table values go out as the cells' text;
 * members go through FormatGeneral or std::to_string. After the three text lines come the control,
 * pile, end-section and options records, the nine method flags, the profile bottom with the
 * section area, two lines per soil row, the extra t-z depths, the loading, clay and plug records,
 * the cross-section table, the critical depth, and last the Unified record when
 * unifiedRecordNeeded asks for it.
 */
#include "app/project/project_file_writer.h"

#include <string_view>

#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "components/entry/general_format.h"

namespace korva {
namespace {

// One record: values separated by single blanks.
class TRecord {
 public:
  TRecord& Text(std::string_view text) {
    // Puts a blank only between values, never before the first.
    if (!line_.empty()) line_ += ' ';
    line_ += text;
    return *this;
  }
  TRecord& Real(long double value) { return Text(FormatGeneral(value, kFieldDigits)); }
  TRecord& Int(int value) { return Text(std::to_string(value)); }
  std::string Line() const { return line_ + "\r\n"; }

 private:
  std::string line_;
};

// A text record: a line break inside it would split the record.
std::string TextLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  // "A\nB" becomes "A B\r\n", keeping the record on one line.
  return text + "\r\n";
}

// Writes an increment of 0 as 1.
long double AtLeastOne(long double value) { return value == 0 ? 1 : value; }

std::string Cell(const TGridTable& table, int column, int row) { return table.Cell(column, row).Text(); }

// Line A and line B of one soil row; depthText is the row's depth as written.
std::string SoilRow(const TGridTable& layers, int layer, int row, const std::string& depthText, bool userValues,
                    const ProjectTables& tables) {
  const TGridTable& properties = tables.LayerProperties(layer);
  const int type = layers.Cell(layer_column::kSoilType, layer).AsInteger();
  const bool sand = type == kSoilSand;
  auto cell = [&](int column) { return Cell(properties, column, row); };
  TRecord a, b;
  a.Text(depthText).Int(type);
  if (sand) {
    a.Text(cell(sand_column::kKo)).Text(cell(sand_column::kUnitWeight)).Text(cell(sand_column::kFrictionAngle))
        .Text(cell(sand_column::kNq));
  } else {
    // Clay writes "0.0" in the sand places, which the reader reads and discards as numbers.
    a.Text("0.0").Text(cell(clay_column::kUnitWeight)).Text("0.0").Text("0.0");
  }
  b.Text(Cell(layers, layer_column::kMaxSideFriction, layer)).Text(Cell(layers, layer_column::kMaxEndBearing, layer));
  if (sand) {
    b.Text("0.0").Text(cell(sand_column::kBlowCount)).Text("0.0").Text("0.0");
  } else {
    b.Text(cell(clay_column::kUndrainedShear)).Text(cell(clay_column::kRemoldedShear))
        .Text(cell(clay_column::kYieldStressRatio)).Text(cell(clay_column::kPlasticityIndex));
  }
  // The Qc and user columns sit at the same places in both property tables.
  b.Text(cell(sand_column::kQc));
  if (userValues) {
    b.Text(cell(sand_column::kUserSkinFriction)).Text(cell(sand_column::kUserEndBearing));
  } else {
    // Zeroes stand in for user values that are not kept, so they cannot come back on the next
    // load.
    b.Text("0").Text("0");
  }
  b.Text(Cell(layers, layer_column::kSideFactor, layer)).Text(Cell(layers, layer_column::kEndFactor, layer));
  return a.Line() + b.Line();
}

std::string SoilRows(const TProgramData& p) {
  const ProjectTables& tables = p.Tables();
  const TGridTable& layers = tables.D();
  const bool userValues = KeepsUserUnitValues(p);
  std::string text;
  // The first layer's top is 0.0 and each later top is the previous bottom: bottoms 10 and 25 give
  // rows 0.0/10 and 10/25.
  std::string top = "0.0";
  for (int layer = 0; layer < layers.RowCount(); ++layer) {
    const std::string bottom = Cell(layers, layer_column::kBottomDepth, layer);
    text += SoilRow(layers, layer, 0, top, userValues, tables);
    text += SoilRow(layers, layer, 1, bottom, userValues, tables);
    top = bottom;
  }
  return text;
}

} // namespace

bool KeepsUserUnitValues(const TProgramData& project) {
  return project.TzMethod == kGeneralMethodCode || project.MethodFlags[kGeneralMethodCode] == 1;
}

std::string ProjectFileText(const TProgramData& p) {
  const ProjectTables& tables = p.Tables();
  const TGridTable& layers = tables.D();
  const int layerCount = layers.RowCount();
  std::string text = TextLine(p.Title) + TextLine(p.Designer) + TextLine(p.JobNumber);
  // Two rows per layer, the even count the reader demands.
  text += TRecord().Int(p.UnitSystem).Int(p.PrintIncrement == 0 ? 1 : p.PrintIncrement).Int(2 * layerCount).Line();
  TRecord section;
  // A circular pile's perimeter goes out as 0, which is what makes the reader set Circular again.
  if (p.Circular) section.Text("0 ").Text("0");
  else section.Real(p.Perimeter).Real(p.TipArea);
  section.Real(p.OutsideDiameter).Real(p.InsideDiameter).Real(p.ElasticModulus).Real(p.PileLength).Real(p.StickUp);
  text += section.Line();
  text += TRecord().Real(p.EndSectionLength).Real(p.EndSectionDiameter).Line();
  text += TRecord()
              .Real(p.ZeroFrictionLength)
              .Real(AtLeastOne(p.Increment))
              .Int(p.PileType)
              .Real(p.TaperAngle)
              .Int(p.TzMethod)
              .Int(p.OffshoreMethods)
              .Int(p.ReducedFactors)
              .Line();
  std::string flags;
  // Flags 1 to 9 only; the Unified flag (10) travels in the last record.
  for (int code = 1; code <= 9; ++code) flags += std::to_string(p.MethodFlags[static_cast<size_t>(code)]) + ' ';
  text += flags + "\r\n";
  TRecord bottom;
  // The reader discards this depth; it is the last layer's bottom, or 0 with no layers.
  if (layerCount > 0) bottom.Text(Cell(layers, layer_column::kBottomDepth, layerCount - 1));
  else bottom.Int(0);
  text += bottom.Real(p.SectionArea).Line();
  text += SoilRows(p);
  text += TRecord().Int(p.ExtraTzCurves).Line();
  if (p.ExtraTzCurves == 1) {
    const TGridTable& depths = tables.TblTZDepth();
    // The count line appears only with ExtraTzCurves 1, the one case in which the reader reads it.
    text += TRecord().Int(depths.RowCount()).Line();
    for (int row = 0; row < depths.RowCount(); ++row) text += Cell(depths, 0, row) + "\r\n";
  }
  text += TRecord().Int(p.LoadingType).Real(p.TensionFactor).Line();
  text += TRecord().Int(p.ClayDrained).Int(p.PlugOption).Line();
  const TGridTable& areas = tables.Sectionaldata();
  // The option shares the count's line; the reader takes it only when the line has two words.
  text += TRecord().Int(areas.RowCount()).Int(p.AreaOption).Line();
  // Rows are written only for more than one, as the reader returns on a count of 1 or less.
  if (areas.RowCount() > 1) {
    for (int row = 0; row < areas.RowCount(); ++row) text += TRecord().Text(Cell(areas, 0, row)).Text(Cell(areas, 1, row)).Line();
  }
  text += TRecord().Int(p.CriticalDepthOption).Real(p.CriticalDepth).Line();
  const int unified = p.MethodFlags[kUnifiedMethodCode];
  // Without this record the reader stops at the end of the file and reads no Unified values.
  if (unifiedRecordNeeded(unified, p.UnifiedInterfaceAngle, p.UnifiedClayFactor))
    text += TRecord().Int(unified).Real(p.UnifiedInterfaceAngle).Real(p.UnifiedClayFactor).Line();
  return text;
}

} // namespace korva
