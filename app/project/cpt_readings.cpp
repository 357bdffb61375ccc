/*
 * Reads a columns readings file into cone points and holds the pieces that the dialog and the
 * command line share around it. ReadCptReadings first checks the layout through CptLayoutProblem,
 * which runs each value through the same TDataEdit the dialog shows. It then skips the header
 * lines, splits each non-blank line with splitValues and scales the second value by Ua. Every
 * failure becomes an ECptReadError whose message starts with the place PlaceOf builds from the
 * line and item. The graph helpers turn each Qc into the value and captions of one of three plots.
 */
#include "app/project/cpt_readings.h"

#include <cmath>
#include <string_view>

#include "common/limits.h"
#include "common/number_parse.h"
#include "common/text_input.h"
#include "components/entry/general_format.h"

namespace korva {
namespace {

// Any control character, blank or comma ends a value, so "1.5, 20" and "1.5\t20" both give two
// values, and a run of separators counts as one.
bool isSeparator(char c) { return static_cast<unsigned char>(c) <= ' ' || c == ','; }

// One value of a data line and where it starts in the line's text.
struct LineValue {
  std::string_view text;
  std::size_t offset;
};

// Empty values are never added, so a line of only blanks and commas gives no values and the caller
// skips it as blank.
std::vector<LineValue> splitValues(std::string_view line) {
  std::vector<LineValue> values;
  for (std::size_t pos = 0; pos < line.size();) {
    while (pos < line.size() && isSeparator(line[pos])) ++pos;
    std::size_t end = pos;
    while (end < line.size() && !isSeparator(line[end])) ++end;
    // The offset is kept so that a decimal comma can be mapped back to the number of the item it
    // sits in.
    if (end > pos) values.push_back({line.substr(pos, end - pos), pos});
    pos = end;
  }
  return values;
}

// A comma between digits on a line whose values are also parted by blanks or
// tabs is a decimal comma, which would silently split one value in two.
void refuseDecimalComma(std::string_view line, const std::vector<LineValue>& values, int lineNumber) {
  const std::size_t comma = decimalCommaAt(line);
  if (!blankParted(line) || comma == std::string_view::npos) return;
  // Counts the values that start before the comma: in "1,5 20" the values are "1", "5" and "20" at
  // offsets 0, 2 and 4, so for the comma at 1 the item is 1.
  int item = 0;
  while (item < static_cast<int>(values.size()) && values[item].offset < comma) ++item;
  const std::string_view word = wordAround(line, comma);
  throw ECptReadError(lineNumber, item, decimalCommaMessage(word), std::string(word));
}

std::string trimmed(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return std::string(text);
}

// "Error on Line L Item I" and a line break; without the item for a whole
// line, and nothing for a problem without a place.
std::string PlaceOf(int line, int item) {
  if (line <= 0) return {};
  return "Error on Line " + std::to_string(line) + (item > 0 ? " Item " + std::to_string(item) : "") + "\n";
}

} // namespace

ECptReadError::ECptReadError(int line, int item, const std::string& reason, const std::string& word)
    : EInOutError(PlaceOf(line, item) + reason + (word.empty() ? "" : "\nFound: \"" + word + "\"")),
      line_(line), item_(item), word_(word) {}

TDataEdit CptFieldEdit(CptField field) {
  TDataEdit edit;
  switch (field) {
    case CptField::DataLines:
      edit.SetCaption("Number of data lines to be read from the file");
      edit.SetIntegerOnly(true);
      edit.SetMaxVal(kMaxConePoints);
      edit.SetMinVal(kMinCptDataLines);
      break;
    case CptField::HeaderLines:
      edit.SetCaption("Number of header lines in file containing cone data");
      edit.SetIntegerOnly(true);
      edit.SetMaxVal(kMaxCptHeaderLines);
      edit.SetMinVal(0);
      break;
    case CptField::Columns:
      edit.SetCaption("Number of data columns per line to be read from the data file");
      edit.SetIntegerOnly(true);
      edit.SetMaxVal(kMaxCptColumns);
      edit.SetMinVal(kMinCptColumns);
      break;
    case CptField::StressFactor:
      edit.SetCaption("Unit conversion factor for stress, Ua");
      edit.SetMaxVal(kMaxCptStressFactor);
      edit.SetMinVal(kMinCptStressFactor);
      // The stress factor field starts at 1, the same as the layout's default Ua.
      edit.SetNumber(1);
      break;
  }
  return edit;
}

std::string CptLayoutProblem(const TCptLayout& layout) {
  const std::pair<CptField, long double> fields[] = {{CptField::DataLines, layout.dataLines},
                                                     {CptField::HeaderLines, layout.headerLines},
                                                     {CptField::Columns, layout.columns},
                                                     {CptField::StressFactor, layout.stressFactor}};
  for (const auto& [field, value] : fields) {
    // A non-finite value is refused here, before it is formatted into the field's text.
    if (!std::isfinite(value)) return "Entry must be a finite number.";
    TDataEdit edit = CptFieldEdit(field);
    // Each value goes through the field's own text check, so the command line gets the dialog's
    // range messages; the first field that fails, in the order listed, gives the message.
    edit.SetText(FormatGeneral(value));
    if (!edit.Validate()) return edit.Message();
  }
  return {};
}

std::vector<ConePoint> ReadCptReadings(TWordReader& reader, const TCptLayout& layout) {
  // The layout is checked before any line is read, so a bad layout throws without a place even
  // when the file itself would read.
  if (std::string problem = CptLayoutProblem(layout); !problem.empty()) throw ECptReadError(0, 0, problem);
  // Running out of lines, whether in the header or before dataLines readings, is reported at the
  // current line as item 1.
  auto lineText = [&reader]() -> std::string {
    if (reader.AtEnd())
      throw ECptReadError(reader.LineNumber(), 1, "This file either invalid or incomplete.");
    return reader.ReadLine();
  };
  for (int i = 0; i < layout.headerLines; ++i) lineText();

  std::vector<ConePoint> points;
  // Once the layout check has passed, dataLines is at least kMinCptDataLines, so the cast never
  // sees a negative count.
  points.reserve(static_cast<std::size_t>(layout.dataLines));
  while (static_cast<int>(points.size()) < layout.dataLines) {
    // The number belongs to the line about to be read and is used for every error about that line.
    const int lineNumber = reader.LineNumber();
    const std::string text = lineText();
    const std::vector<LineValue> values = splitValues(text);
    // Blank lines do not count toward dataLines, so the file must hold dataLines non-blank lines
    // after the header.
    if (values.empty()) continue; // lines without words are skipped, as everywhere
    refuseDecimalComma(text, values, lineNumber);
    // Only the first two columns are kept, as depth and reading, but every column up to
    // layout.columns must parse, so a word in column 3 of 3 fails the line.
    long double numbers[2] = {0, 0};
    for (int item = 0; item < layout.columns; ++item) {
      if (item >= static_cast<int>(values.size()))
        throw ECptReadError(lineNumber, item + 1,
                            "The line holds " + std::to_string(values.size()) + " values; " +
                                std::to_string(layout.columns) + " columns were expected.",
                            trimmed(text));
      long double value = 0;
      if (parseReal(values[item].text, value) != ParseResult::ok)
        throw ECptReadError(lineNumber, item + 1, "A floating point number was expected but not found.",
                            std::string(values[item].text));
      if (item < 2) numbers[item] = value;
    }
    // Equal depths are accepted and only a decrease fails: 2.5 after 2.5 reads, while 2.4 after
    // 2.5 throws.
    if (!points.empty() && numbers[0] < points.back().depth)
      throw ECptReadError(lineNumber, 1, "The depth is less than the depth on the line before.",
                          std::string(values[0].text));
    // With Ua up to 1E+100, the product can overflow to infinity, and the finite check turns that
    // into an error on item 2.
    const long double qc = layout.stressFactor * numbers[1];
    if (!std::isfinite(qc))
      throw ECptReadError(lineNumber, 2, "The reading times Ua is too large.", std::string(values[1].text));
    points.push_back({numbers[0], qc});
  }
  return points;
}

TWordReader OpenCptFile(const std::filesystem::path& file) {
  try {
    // The reader's own input/output error is wrapped again, so callers catch one error type,
    // without a place.
    return TWordReader::fromFile(file);
  } catch (const EInOutError& error) { // cannot be opened or too large
    throw ECptReadError(0, 0, error.what());
  }
}

std::vector<ConePoint> ReadCptReadings(const std::filesystem::path& file, const TCptLayout& layout) {
  // The layout is checked before the file is opened, so a bad layout is reported even when the
  // file is also missing.
  if (std::string problem = CptLayoutProblem(layout); !problem.empty()) throw ECptReadError(0, 0, problem);
  TWordReader reader = OpenCptFile(file);
  return ReadCptReadings(reader, layout);
}

std::filesystem::path CptReadingsPath(const std::string& name, const std::string& projectFileName) {
  const std::filesystem::path path(name);
  // An empty name is returned as it is and does not become the project's folder.
  if (path.is_absolute() || name.empty()) return path;
  // A relative name is taken from the project file's folder: "cone.txt" for "jobs/p.prj" becomes
  // "jobs/cone.txt".
  return std::filesystem::path(projectFileName).parent_path() / path;
}

std::string CptMissingFileText(const std::string& name) { return "File " + name + " does not exists"; }

TCptGraphCaptions CptGraphCaptions(CptGraph graph, int unitSystem) {
  const bool english = unitSystem == 1;
  const std::string depth = english ? "Depth, ft" : "Depth, m";
  switch (graph) {
    case CptGraph::Qc: return {"CPT Profile", english ? "Qc, ksf" : "Qc, kPa", depth, "CPT Data"};
    case CptGraph::Spt: return {"Converted SPT from CPT Data", "SPT, N", depth, "Converted SPT"};
    case CptGraph::Su:
      return {"Converted Undrained Shear Strength Su from CPT Data",
              english ? "Undrained Shear Strength Su, k/ft^2" : "Undrained Shear Strength Su, kPa", depth,
              "Converted Su"};
  }
  // This is reached only for a value outside the three graphs.
  return {};
}

long double CptGraphValue(CptGraph graph, long double qc, int unitSystem) {
  // N is Qc in kPa over 280 (47.875 kPa to the ksf); Su is Qc over 15.
  switch (graph) {
    case CptGraph::Qc: return qc;
    // An English Qc of 10 ksf is 478.75 kPa, which gives N = 1.71; an SI Qc of 2800 kPa gives N =
    // 10.
    case CptGraph::Spt: return (unitSystem == 1 ? qc * 47.875L : qc) / 280;
    // Su stays in Qc's own unit, ksf or kPa, since no conversion is applied.
    case CptGraph::Su: return qc / 15;
  }
  return qc;
}

} // namespace korva
