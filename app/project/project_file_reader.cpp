#include "app/project/project_file_reader.h"

#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "app/project/read_place.h"
#include "app/project/word_reader.h"
#include "common/file_type.h"
#include "common/limits.h"

namespace korva {
namespace {

// Reads past a placeholder written as "0.0"; it must still be a number.
void SkipPlaceholder(TWordReader& reader) { reader.ReadReal(); }

class TProjectFileReader {
 public:
  TProjectFileReader(TWordReader& reader, TProgramData& project, bool currentLayout)
      : r_(reader), p_(project), tables_(project.Tables()), current_(currentLayout) {}

  void Read() {
    p_.Title = r_.ReadLine();
    p_.Designer = r_.ReadLine();
    p_.JobNumber = r_.ReadLine();
    ReadControl();
    ReadPile();
    ReadOptions();
    ReadMethodFlags();
    r_.ReadReal(); // the profile bottom follows from the layers
    p_.SectionArea = r_.ReadReal();
    for (int layer = 0; layer < layerCount_; ++layer) {
      ReadSoilRow(layer, 0);
      ReadSoilRow(layer, 1);
    }
    ReadExtraTzDepths();
    p_.LoadingType = r_.ReadInteger();
    p_.TensionFactor = r_.ReadReal();
    p_.ClayDrained = r_.ReadInteger();
    p_.PlugOption = r_.ReadInteger();
    ReadSectionTable();
    if (current_) {
      p_.CriticalDepthOption = r_.ReadInteger();
      p_.CriticalDepth = r_.ReadReal();
      ReadUnifiedMethod();
    }
  }

 private:
  void ReadControl() {
    p_.SetUnitSystem(std::clamp(r_.ReadInteger(), 1, 2));
    p_.PrintIncrement = r_.ReadInteger();
    const int rows = r_.ReadInteger();
    // Two rows per layer: an odd count would misalign every later record.
    if (rows < 0 || rows > kMaxSoilPoints || rows % 2 != 0)
      throw EInOutError(PlaceText(r_) + "The number of soil rows must be even and lie between 0 and " +
                        std::to_string(kMaxSoilPoints) + ".");
    layerCount_ = rows / 2;
    tables_.D().SetRowCount(layerCount_);
  }

  void ReadPile() {
    p_.Perimeter = r_.ReadReal();
    p_.Circular = p_.Perimeter == 0;
    p_.TipArea = r_.ReadReal();
    p_.OutsideDiameter = r_.ReadReal();
    p_.InsideDiameter = r_.ReadReal();
    p_.ElasticModulus = r_.ReadReal();
    p_.PileLength = r_.ReadReal();
    if (current_) p_.StickUp = r_.ReadReal();
    p_.EndSectionLength = r_.ReadReal();
    p_.EndSectionDiameter = r_.ReadReal();
  }

  void ReadOptions() {
    p_.ZeroFrictionLength = r_.ReadReal();
    p_.Increment = r_.ReadReal();
    p_.PileType = r_.ReadInteger();
    p_.TaperAngle = r_.ReadReal();
    p_.TzMethod = r_.ReadInteger();
    // The file's switch and load-transfer method are kept as they are.
    p_.OffshoreMethods = r_.ReadInteger();
    if (current_) p_.ReducedFactors = r_.ReadInteger();
  }

  void ReadMethodFlags() {
    TMethodFlags& flags = p_.MethodFlags;
    if (current_) {
      for (int code = 1; code <= 9; ++code) flags[static_cast<size_t>(code)] = r_.ReadInteger();
      return;
    }
    // The older layout has no flags: the four onshore methods, the user's
    // when it drives the load transfer, the offshore ones with their switch.
    flags.fill(0);
    for (int code = 1; code <= 4; ++code) flags[static_cast<size_t>(code)] = 1;
    flags[kGeneralMethodCode] = p_.TzMethod == kGeneralMethodCode ? 1 : 0;
    for (int code = 6; code <= 9; ++code) flags[static_cast<size_t>(code)] = p_.OffshoreMethods == 1 ? 1 : 0;
  }

  // Row 0 (top) or 1 (bottom) of a layer: line A, then line B. The bottom
  // row's depth is the layer's bottom; its soil type and layer values win.
  void ReadSoilRow(int layer, int row) {
    TGridTable& layers = tables_.D();
    const long double depth = r_.ReadReal();
    if (row == 1) layers.Cell(layer_column::kBottomDepth, layer).SetFloat(depth);
    // Any soil type other than sand is clay, as the analysis takes it.
    const int type = r_.ReadInteger() == kSoilSand ? kSoilSand : kSoilClay;
    layers.Cell(layer_column::kSoilType, layer).SetInteger(type);
    TGridTable& properties = tables_.LayerProperties(layer);
    auto real = [&](int column) { properties.Cell(column, row).SetFloat(r_.ReadReal()); };
    auto layerReal = [&](int column) { layers.Cell(column, layer).SetFloat(r_.ReadReal()); };
    if (type == kSoilSand) {
      real(sand_column::kKo);
      real(sand_column::kUnitWeight);
      real(sand_column::kFrictionAngle);
      real(sand_column::kNq);
    } else {
      SkipPlaceholder(r_);
      real(clay_column::kUnitWeight);
      SkipPlaceholder(r_);
      SkipPlaceholder(r_);
    }
    layerReal(layer_column::kMaxSideFriction);
    layerReal(layer_column::kMaxEndBearing);
    if (type == kSoilSand) {
      SkipPlaceholder(r_);
      properties.Cell(sand_column::kBlowCount, row).SetInteger(r_.ReadInteger());
      SkipPlaceholder(r_);
      SkipPlaceholder(r_);
    } else {
      real(clay_column::kUndrainedShear);
      real(clay_column::kRemoldedShear);
      real(clay_column::kYieldStressRatio);
      real(clay_column::kPlasticityIndex);
    }
    // The Qc and user columns sit at the same places in both property tables.
    real(sand_column::kQc);
    real(sand_column::kUserSkinFriction);
    real(sand_column::kUserEndBearing);
    if (current_) {
      layerReal(layer_column::kSideFactor);
      layerReal(layer_column::kEndFactor);
    }
  }

  void ReadExtraTzDepths() {
    p_.ExtraTzCurves = r_.ReadInteger();
    if (p_.ExtraTzCurves != 1) return;
    TGridTable& depths = tables_.TblTZDepth();
    const int count = ReadCount(r_, kMaxExtraTzDepths, "number of extra t-z depths");
    depths.SetRowCount(count);
    for (int row = 0; row < count; ++row) depths.Cell(0, row).SetFloat(r_.ReadReal());
  }

  // Record 19 on a line of its own, as the analysis reads it; files written
  // before the Unified method end before it.
  void ReadUnifiedMethod() {
    if (!r_.NextLineWithWords()) return;
    p_.MethodFlags[kUnifiedMethodCode] = r_.ReadInteger();
    p_.UnifiedInterfaceAngle = r_.ReadReal();
    p_.UnifiedClayFactor = r_.ReadReal();
  }

  void ReadSectionTable() {
    const int count = ReadCount(r_, kMaxSectionRows, "number of cross-section rows");
    if (r_.WordsOnLine() >= 2) {
      p_.AreaOption = r_.ReadInteger();
    } else {
      // Files that give only the row count: the option follows from the data.
      p_.AreaOption = count >= 2 ? 2 : (p_.SectionArea != 0 ? 1 : 0);
    }
    if (count <= 1) return;
    TGridTable& areas = tables_.Sectionaldata();
    areas.SetRowCount(count);
    for (int row = 0; row < count; ++row) {
      areas.Cell(0, row).SetFloat(r_.ReadReal());
      areas.Cell(1, row).SetFloat(r_.ReadReal());
    }
  }

  TWordReader& r_;
  TProgramData& p_;
  ProjectTables& tables_;
  bool current_;
  int layerCount_ = 0;
};

} // namespace

void ReadProjectRecords(TWordReader& reader, TProgramData& project, bool currentLayout) {
  TProjectFileReader(reader, project, currentLayout).Read();
}

bool IsOlderLayout(const std::string& fileName) { return hasFileType(fileName, ".kvd"); }

} // namespace korva
