/*
 * Reads AGS text files of cone penetration tests: each line is split into quoted, comma-parted
 * fields, and only the SCPT group is interpreted. A single AgsScan pass records the field layout
 * from the HEADING and UNIT rows. Each DATA row then registers its test (location plus optional
 * test number) with its depth range. When a sounding is wanted and the row belongs to the chosen
 * test, its depth and cone resistance are converted by their units' factors and kept. ListAgsTests
 * only lists the tests. ReadAgsSounding reads one test and throws ECptTestChoice with the
 * candidates when the choice is empty but the file holds several tests, or when the choice matches
 * none or several.
 */
#include "app/project/ags_file.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "app/project/field_text.h"
#include "common/number_parse.h"
#include "components/entry/general_format.h"

namespace korva {
namespace {

// More tests than any file of a site holds; the list is never longer.
constexpr std::size_t kMaxAgsTests = 10000;

// The fields of one row: each in double quotes (a doubled quote is one
// quote inside), parted by commas; a field without quotes is taken trimmed.
std::vector<std::string> rowFields(std::string_view line) {
  std::vector<std::string> fields;
  // A blank line gives no fields and is skipped by the scan; any other line gives at least one
  // field.
  if (Trimmed(line).empty()) return fields;
  for (std::size_t pos = 0;;) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    // The field is added before it is read, so an empty field between two commas still counts:
    // "a,,b" gives three fields.
    std::string& field = fields.emplace_back();
    if (pos < line.size() && line[pos] == '"') {
      for (++pos; pos < line.size(); ++pos) {
        if (line[pos] != '"') field += line[pos];
        else if (pos + 1 < line.size() && line[pos + 1] == '"') field += line[++pos];
        else break;
      }
      // Text after the closing quote up to the next comma is dropped; when no comma follows, the
      // row ends.
      pos = std::min(line.find(',', pos), line.size());
    } else {
      const std::size_t comma = std::min(line.find(',', pos), line.size());
      // Unquoted fields are trimmed, so " 12.5 ,x" gives "12.5" as its first field.
      field = Trimmed(line.substr(pos, comma - pos));
      pos = comma;
    }
    // A trailing comma yields one more, empty, field: "a," comes round once more with pos at the
    // end and gives "a" and "".
    if (pos >= line.size()) return fields;
    ++pos; // the comma
  }
}

// The field at a place found in the HEADING row (checked against its length).
const std::string& at(const std::vector<std::string>& fields, int index) {
  // Indices come from the HEADING row, and every UNIT, TYPE or DATA row is first checked to hold
  // exactly as many fields as that row.
  return fields[static_cast<std::size_t>(index)];
}

// The SCPT group's HEADING and UNIT rows: where each field is (from 0, -1
// when absent).
struct ScptLayout {
  int groupLine = 0, headingLine = 0, unitLine = 0;
  std::vector<std::string> headings, units;
  int location = -1, number = -1, depth = -1, resistance = -1, corrected = -1;

  void TakeHeadings(const std::vector<std::string>& fields, int line) {
    // The group line survives the reset, so a new HEADING row starts a fresh layout within the
    // same group; any earlier UNIT row is forgotten along with it.
    const int group = groupLine;
    *this = ScptLayout();
    groupLine = group;
    headingLine = line;
    headings = fields;
    const auto indexOf = [&](std::string_view name) {
      const auto found = std::find(fields.begin(), fields.end(), name);
      return found == fields.end() ? -1 : static_cast<int>(found - fields.begin());
    };
    location = indexOf("LOCA_ID");
    number = indexOf("SCPG_TESN");
    depth = indexOf("SCPT_DPTH");
    resistance = indexOf("SCPT_RES");
    corrected = indexOf("SCPT_QT");
    // LOCA_ID and SCPT_DPTH are required; the test number SCPG_TESN is optional.
    for (const auto& [index, name] : {std::pair{location, "LOCA_ID"}, std::pair{depth, "SCPT_DPTH"}})
      if (index < 0) throw ECptReadError(line, 0, std::string("The SCPT group has no heading ") + name + ".");
    // Either resistance heading is enough; only when both are absent does the read stop.
    if (resistance < 0 && corrected < 0)
      throw ECptReadError(line, 0, "The SCPT group has neither the heading SCPT_RES nor SCPT_QT.");
  }

  // The factor of a field's unit into m or kPa.
  long double Factor(int field, long double (*factorOf)(std::string_view), const char* accepted) const {
    const std::string& unit = at(units, field);
    // A factor of 0 marks a unit the lookup does not accept; field + 1 makes the reported item
    // 1-based.
    const long double factor = factorOf(Trimmed(unit));
    if (factor == 0)
      throw ECptReadError(unitLine, field + 1, "The unit of " + at(headings, field) + " is not " + accepted + ".",
                          unit);
    return factor;
  }
};

// One pass over the file: the tests, and the readings of the chosen one
// when `sounding` is given (an empty choice takes the first test).
class AgsScan {
 public:
  AgsScan(std::string choice, TFieldSounding* sounding) : choice_(std::move(choice)), sounding_(sounding) {}

  std::vector<TAgsTest> Run(TWordReader& reader) {
    while (!reader.AtEnd()) {
      const TFileLine line = NextFileLine(reader);
      const std::vector<std::string> fields = rowFields(line.text);
      // Each non-blank line goes through Row in file order.
      if (!fields.empty()) Row(fields, line.number);
    }
    // The checks run in this order, so a file without the group reports that before a missing
    // HEADING or DATA row.
    if (scpt_.groupLine == 0) throw ECptReadError(0, 0, "The file has no SCPT group (cone penetration readings).");
    if (scpt_.headingLine == 0) throw ECptReadError(scpt_.groupLine, 0, "The SCPT group has no HEADING row.");
    if (tests_.empty()) throw ECptReadError(scpt_.groupLine, 0, "The SCPT group has no DATA rows.");
    return tests_;
  }

 private:
  void Row(const std::vector<std::string>& fields, int line) {
    const std::string& kind = fields[0];
    if (kind == "GROUP") {
      // Every GROUP row switches the scan into or out of SCPT; rows of other groups are ignored.
      inScpt_ = fields.size() > 1 && fields[1] == "SCPT";
      if (inScpt_) {
        // A second SCPT group restarts the layout; tests already found are kept.
        scpt_ = ScptLayout();
        scpt_.groupLine = line;
      }
      return;
    }
    if (!inScpt_) return;
    if (kind == "HEADING") {
      scpt_.TakeHeadings(fields, line);
      // depthItem is the 1-based field number of SCPT_DPTH.
      if (sounding_) sounding_->depthItem = scpt_.depth + 1;
      return;
    }
    // Other row kinds inside the group are ignored without any check.
    if (kind != "UNIT" && kind != "TYPE" && kind != "DATA") return;
    if (scpt_.headingLine == 0)
      throw ECptReadError(line, 1, "The SCPT group has a " + kind + " row before its HEADING row.");
    const std::size_t count = scpt_.headings.size();
    // Rows with too few or too many fields are refused. With a HEADING of 5 names and a DATA row
    // of 4 fields, the error reports item 5 and names the fifth heading.
    if (fields.size() < count)
      throw ECptReadError(line, static_cast<int>(fields.size()) + 1,
                          "The row ends before the field " + scpt_.headings[fields.size()] + ": it holds " +
                              std::to_string(fields.size()) + " fields, the HEADING row on line " +
                              std::to_string(scpt_.headingLine) + " names " + std::to_string(count) + ".");
    if (fields.size() > count)
      throw ECptReadError(line, static_cast<int>(count) + 1,
                          "The row holds " + std::to_string(fields.size()) + " fields; the HEADING row on line " +
                              std::to_string(scpt_.headingLine) + " names " + std::to_string(count) + ".",
                          fields[count]);
    // TYPE rows pass the field-count check but are otherwise ignored.
    if (kind == "UNIT") {
      scpt_.units = fields;
      scpt_.unitLine = line;
    } else if (kind == "DATA") {
      Data(fields, line);
    }
  }

  void Data(const std::vector<std::string>& fields, int line) {
    TAgsTest key;
    key.location = at(fields, scpt_.location);
    if (scpt_.number >= 0) key.number = at(fields, scpt_.number);
    const std::string choice = key.Choice();
    // The map gives each choice text its index in tests_, so tests keep the order of their first
    // DATA row.
    auto [entry, added] = index_.try_emplace(choice, tests_.size());
    if (added) {
      // The limit is checked only when a new test is added, and the map entry just made is removed
      // before the throw.
      if (tests_.size() >= kMaxAgsTests) {
        index_.erase(entry);
        throw ECptReadError(line, scpt_.location + 1,
                            "The file holds more than " + GroupedCount(kMaxAgsTests) + " tests.");
      }
      tests_.push_back(key);
    }
    TAgsTest& test = tests_[entry->second];
    const std::string_view depthText = Trimmed(at(fields, scpt_.depth));
    long double depth = 0;
    // A depth that does not parse only leaves the test's range unchanged; it stops the read only
    // on a row of the chosen sounding.
    const bool hasDepth = parseReal(depthText, depth) == ParseResult::ok;
    if (hasDepth) {
      // An empty depthUnit marks a test with no depth yet, so the first parsed depth sets both
      // ends: depths 2, 0.5 and 7 give top 0.5 and bottom 7.
      if (test.depthUnit.empty()) {
        test.top = test.bottom = depth;
        // Before any UNIT row has been seen, the unit shows as "?".
        test.depthUnit = scpt_.unitLine > 0 ? at(scpt_.units, scpt_.depth) : "?";
      }
      test.top = std::min(test.top, depth);
      test.bottom = std::max(test.bottom, depth);
    }
    // An empty choice takes the first test (index 0). Otherwise either the full location:number or
    // the location alone selects, so one location matches all of its test numbers.
    const bool chosen = choice_.empty() ? entry->second == 0 : (choice == choice_ || key.location == choice_);
    if (!sounding_ || !chosen) return;

    // The cone resistance, or the corrected one where it is absent or empty.
    int qcField = scpt_.resistance;
    // SCPT_QT stands in wherever SCPT_RES is absent, or empty on this row.
    if (qcField < 0 || Trimmed(at(fields, qcField)).empty()) qcField = scpt_.corrected;
    const std::string_view qcText = qcField < 0 ? std::string_view() : Trimmed(at(fields, qcField));
    // A row with an empty depth or resistance is skipped and recorded; a value present but not a
    // number stops the read.
    if (depthText.empty() || qcText.empty()) {
      sounding_->Skip("no depth or cone resistance", line);
      return;
    }
    long double qc = 0;
    if (!hasDepth)
      throw ECptReadError(line, scpt_.depth + 1, "The value of SCPT_DPTH is not a number.", std::string(depthText));
    if (parseReal(qcText, qc) != ParseResult::ok)
      throw ECptReadError(line, qcField + 1,
                          "The value of " + at(scpt_.headings, qcField) + " is not a number.",
                          std::string(qcText));
    // The UNIT row is demanded only for rows that are actually kept.
    if (scpt_.unitLine == 0) throw ECptReadError(line, 0, "The SCPT group has no UNIT row before its DATA rows.");
    // Each value is multiplied by its unit's factor: a depth of 150 in a unit whose factor is 0.01
    // is kept as 1.5 m.
    sounding_->Keep(depth * scpt_.Factor(scpt_.depth, MetresPerDepthUnit, kDepthUnitsText),
                    qc * scpt_.Factor(qcField, KiloPascalsPerStressUnit, kStressUnitsText), line);
  }

  const std::string choice_;
  TFieldSounding* sounding_;
  bool inScpt_ = false;
  ScptLayout scpt_;
  std::vector<TAgsTest> tests_;
  std::map<std::string, std::size_t> index_; // by choice
};

} // namespace

// Location BH1 with test number 2 gives "BH1:2"; without a number, just "BH1".
std::string TAgsTest::Choice() const { return number.empty() ? location : location + ":" + number; }

std::string TAgsTest::Text() const {
  if (depthUnit.empty()) return Choice() + "  no depths";
  // Depths are shown to 6 digits with the unit as written in the UNIT row.
  return Choice() + "  " + FormatGeneral(top, 6) + " to " + FormatGeneral(bottom, 6) + " " + depthUnit;
}

ECptTestChoice::ECptTestChoice(const std::string& reason, std::vector<TAgsTest> tests)
    : ECptReadError(0, 0, reason), tests_(std::move(tests)) {}

// Without a sounding, the scan only lists tests and never reads values.
std::vector<TAgsTest> ListAgsTests(TWordReader& reader) { return AgsScan({}, nullptr).Run(reader); }

TFieldSounding ReadAgsSounding(TWordReader& reader, const std::string& choice) {
  TFieldSounding sounding;
  std::vector<TAgsTest> tests = AgsScan(choice, &sounding).Run(reader);
  if (choice.empty()) {
    // With no choice, a single test is returned directly; more tests throw a choice exception
    // carrying the whole list.
    if (tests.size() == 1) return sounding;
    const std::string reason = "The file holds " + std::to_string(tests.size()) + " cone penetration tests";
    throw ECptTestChoice(reason, std::move(tests));
  }
  std::vector<TAgsTest> named;
  for (const TAgsTest& test : tests)
    if (test.Choice() == choice || test.location == choice) named.push_back(test);
  // Exactly one match means the sounding filled during the scan belongs to that test.
  if (named.size() == 1) return sounding;
  // No match hands back every test, so the caller can offer them.
  if (named.empty()) throw ECptTestChoice("The file has no test " + choice, std::move(tests));
  const std::string reason = "The file holds " + std::to_string(named.size()) + " tests at " + choice;
  // Several matches (one location with several test numbers) hand back only those tests.
  throw ECptTestChoice(reason, std::move(named));
}

} // namespace korva
