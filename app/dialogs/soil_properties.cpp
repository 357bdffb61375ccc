/*
 * Builds the layer dialog's lines from the sand or clay definition table. Each line's top and
 * bottom fields are loaded from rows 0 and 1 of the layer's property table, then shown and enabled
 * by the project's method flags, its pile type and the friction-angle or blow-count choice. On the
 * sand page each of those two lines gets an entry rule that checks its value against what the
 * other line will store, read through Pending. Commit validates every field before writing
 * anything, stores 0 in both rows of the unchosen radio's line, and notes a change only where a
 * stored value differs.
 */
#include "app/dialogs/soil_properties.h"

#include <cmath>
#include <span>

#include "app/project/entry_rules.h"
#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "driver/input_check.h"

namespace korva {
namespace {

// One line of a page: its texts, the property-table column its two fields edit, and the rule that
// decides when it is shown and enabled.
struct LineDefinition {
  const char* heading;
  const char* caption;
  const char* units;
  const char* note;
  int column;
  LineRule rule;
};

const char* const kUserHeading = "4. Data for User-Specified Load Transfers\n(Not used in other methods)";
const char* const kQcCaption = "5. Qc from Cone Penetration Data";
const char* const kQcNote = "(Only used in Offshore Computation Methods)";

// The sand page, the only one with the FrictionAngle and BlowCount lines that the radios switch
// between.
const LineDefinition kSandLines[] = {
    {"", "1. Effective Unit Weight", "F/L2^3", "", sand_column::kUnitWeight, LineRule::Always},
    {"", "2. Friction Angle (Degrees)", "", "", sand_column::kFrictionAngle, LineRule::FrictionAngle},
    {"", kBlowCountRadio, "", "(See Manuals for conversion reference)", sand_column::kBlowCount, LineRule::BlowCount},
    {"3. Data for API Computation Method\n(Not used in other methods)",
     "3a. Coefficient of Lateral Earth Pressure, Ko", "",
     "(API reccomends Ko=1 for full displacement\npiles and Ko=0.8 for open ended pipe piles)", sand_column::kKo,
     LineRule::Api},
    {"", "3b. Bearing Capacity Factor, Nq", "",
     "(API has a range of values for Nq from 8 to\n50 according to density of sand)", sand_column::kNq, LineRule::Api},
    {kUserHeading, "4a. Unit Skin Friction", "F/L2^2", "", sand_column::kUserSkinFriction, LineRule::UserSpecified},
    {"", "4b. Unit End Bearing", "F/L2^2", "", sand_column::kUserEndBearing, LineRule::UserSpecified},
    {"", kQcCaption, "F/L2^2", kQcNote, sand_column::kQc, LineRule::OffshoreQc},
};

// The clay page has no radio lines; its remolded shear line is enabled only when the pile type is
// 1, as Enable sets it.
const LineDefinition kClayLines[] = {
    {"", "1. Effective Unit Weight", "F/L2^3", "", clay_column::kUnitWeight, LineRule::Always},
    {"", "2. Undrained Shear Strength", "F/L2^2", "", clay_column::kUndrainedShear, LineRule::Always},
    {"", "3. Remolded Shear Strength", "F/L2^2",
     "(Only used for open-ended piipe piles to compute the\nresistance in skin friction along the inner surface "
     "of\nthe pipe as the soil plug enter the pipe. A reduced\nstrength may account for the fact that the internal "
     "plug\nmay be highly disturbed as soil enters the pile)",
     clay_column::kRemoldedShear, LineRule::SteelPipe},
    {kUserHeading, "4a. Unit Skin Friction", "F/L2^2", "", clay_column::kUserSkinFriction, LineRule::UserSpecified},
    {"", "4b. Unit End Bearing", "F/L2^2", "", clay_column::kUserEndBearing, LineRule::UserSpecified},
    {"", kQcCaption, "F/L2^2", kQcNote, clay_column::kQc, LineRule::OffshoreQc},
    {"6. Data for ICP/MTD Computation Method\n(Not used in other methods)", "6a. Plasticity Index, PI(%)", "", "",
     clay_column::kPlasticityIndex, LineRule::IcpMtd},
    {"", "6b. Yield STress Ratio, YSR", "", "", clay_column::kYieldStressRatio, LineRule::IcpMtd},
};

} // namespace

void TDlgSoilsModel::Fill() {
  const TProgramData& project = context_.project;
  // Any soil type other than kSoilSand in table D's soil-type column gets the clay page.
  sand_ = context_.tables.D().Cell(layer_column::kSoilType, layer_).AsInteger() == kSoilSand;
  const TGridTable& table = context_.tables.LayerProperties(layer_);
  // Lines are rebuilt from scratch, so a second Fill drops the earlier fields and their rules;
  // RuleSandRows below installs the rules again.
  Lines.clear();
  for (const LineDefinition& line : sand_ ? std::span(kSandLines) : std::span(kClayLines)) {
    TSoilLine shown;
    shown.heading = line.heading;
    shown.note = line.note;
    shown.column = line.column;
    shown.rule = line.rule;
    // Blow counts are whole numbers; every field takes its column's range.
    const bool blow = line.rule == LineRule::BlowCount;
    // The field definition is looked up by column in the field list of the same soil type as the
    // page.
    const auto field = FieldOfColumn(sand_ ? std::span(kSandFields) : std::span(kClayFields), line.column);
    const auto value = [&](int row) {
      const TData cell = table.Cell(line.column, row);
      // A blow count is read as an integer and then widened, so its field starts from a whole
      // number.
      return blow ? static_cast<long double>(cell.AsInteger()) : cell.AsFloat();
    };
    shown.top = MakeField({line.caption, line.units, field, blow}, project.UnitSystem, value(0));
    shown.bottom = MakeField({"", line.units, field, blow}, project.UnitSystem, value(1));
    shown.top.SetName(EntryName(line.caption) + ", top of layer");
    shown.bottom.SetName(EntryName(line.caption) + ", bottom of layer");
    Lines.push_back(std::move(shown));
  }
  // The blow-count radio starts chosen when either row holds a nonzero count: top 0 and bottom 12
  // selects it and disables the friction angle line.
  blowCounts_ = sand_ && (table.Cell(sand_column::kBlowCount, 0).AsInteger() != 0 ||
                          table.Cell(sand_column::kBlowCount, 1).AsInteger() != 0);
  radioChosen_ = false;
  // The rules go on only after Lines is complete, because they capture this and reach the lines
  // through Pending.
  if (sand_) RuleSandRows();
  Enable();
}

// Otherwise the first line with the rule gives the field's pending number for that row, falling
// back on the stored value; with no such line, as on the clay page, the result is 0.
long double TDlgSoilsModel::Pending(LineRule rule, int row) const {
  // The radio chosen, the other line is stored as 0.
  if (radioChosen_ && blowCounts_ == (rule == LineRule::FrictionAngle)) return 0;
  for (const TSoilLine& line : Lines) {
    if (line.rule != rule) continue;
    const TData cell = context_.tables.LayerProperties(layer_).Cell(line.column, row);
    const long double stored = rule == LineRule::BlowCount ? cell.AsInteger() : cell.AsFloat();
    return PendingNumber(row == 0 ? line.top : line.bottom, stored);
  }
  return 0;
}

void TDlgSoilsModel::RuleSandRows() {
  // A sand row's friction angle, or its blow count while it has none, as the input check takes them.
  for (TSoilLine& line : Lines) {
    if (line.rule != LineRule::FrictionAngle && line.rule != LineRule::BlowCount) continue;
    for (int row = 0; row < 2; ++row) {
      const InputField field = line.rule == LineRule::FrictionAngle ? InputField::FrictionAngle : InputField::BlowCount;
      (row == 0 ? line.top : line.bottom).SetRule([this, field, row](long double value) -> std::string {
        if (std::string range = RangeEntryProblem(field, value); !range.empty()) return range;
        if (field == InputField::FrictionAngle)
          return sandFrictionAngleProblem(value, Pending(LineRule::BlowCount, row)).value_or("");
        if (Pending(LineRule::FrictionAngle, row) > 0) return {};
        return sandFrictionAngleProblem(0, value).value_or("");
      });
    }
  }
}

// Ignored on the clay page; after a click, Pending and Commit treat the unchosen line as 0.
void TDlgSoilsModel::SelectBlowCounts(bool blowCounts) {
  if (!sand_) return;
  blowCounts_ = blowCounts;
  radioChosen_ = true;
  Enable();
}

void TDlgSoilsModel::Enable() {
  const TProgramData& project = context_.project;
  const auto flag = [&project](int code) { return project.MethodFlags[code] != 0; };
  const bool offshore = project.OffshoreMethods == 1;
  for (TSoilLine& line : Lines) {
    // Visibility is reset on every pass; only the OffshoreQc and IcpMtd lines hide, when
    // OffshoreMethods is not 1.
    line.visible = true;
    switch (line.rule) {
      case LineRule::Always: line.enabled = true; break;
      case LineRule::FrictionAngle: line.enabled = !blowCounts_; break;
      case LineRule::BlowCount: line.enabled = blowCounts_; break;
      case LineRule::Api: line.enabled = flag(4); break;
      case LineRule::UserSpecified: line.enabled = flag(5); break;
      case LineRule::SteelPipe: line.enabled = project.PileType == 1; break;
      case LineRule::OffshoreQc:
        line.visible = offshore;
        line.enabled = flag(6) || flag(7) || flag(8) || flag(9);
        break;
      case LineRule::IcpMtd:
        line.visible = offshore;
        line.enabled = flag(7);
        break;
    }
    // A field takes entry only when its line is both visible and enabled, so hidden lines stay
    // disabled whatever their flags.
    line.top.SetEnabled(line.enabled && line.visible);
    line.bottom.SetEnabled(line.enabled && line.visible);
  }
}

TCommitResult TDlgSoilsModel::Commit() {
  TCommitResult result;
  // Every field is validated before any write, so a refused entry leaves the table untouched and
  // returns the result as ValidateFields filled it.
  for (TSoilLine& line : Lines)
    if (!ValidateFields({&line.top, &line.bottom}, result)) return result;
  TGridTable& table = context_.tables.LayerProperties(layer_);
  TWriteBack store;
  for (TSoilLine& line : Lines) {
    // The radio not chosen stores 0 in both rows of its column.
    const bool cleared = radioChosen_ && ((line.rule == LineRule::FrictionAngle && blowCounts_) ||
                                          (line.rule == LineRule::BlowCount && !blowCounts_));
    const TDataEdit* fields[] = {&line.top, &line.bottom};
    for (int row = 0; row < 2; ++row) {
      const TData cell = table.Cell(line.column, row);
      if (line.rule == LineRule::BlowCount) {
        // The entered count is rounded to the nearest integer with lround; 12.5 is stored as 13.
        const int value = cleared ? 0 : static_cast<int>(std::lround(static_cast<double>(fields[row]->Number())));
        // Only differing cells are written and noted, so changed stays false when every value
        // matches.
        if (cell.AsInteger() != value) cell.SetInteger(value), store.Note(true);
      } else {
        const long double value = cleared ? 0 : fields[row]->Number();
        // Floats are compared through SameShown rather than exact equality before a write is
        // noted.
        if (!SameShown(cell.AsFloat(), value)) cell.SetFloat(value), store.Note(true);
      }
    }
  }
  result.changed = store.Changed();
  return result;
}

} // namespace korva
