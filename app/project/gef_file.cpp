/*
 * Reads a GEF cone sounding in two passes over one reader. readHeader consumes the keyword lines
 * up to #EOH= and fills a GefHeader with the columns by number, the separators, the record
 * separator and the notes. ReadGefSounding then picks the depth and cone resistance columns with
 * their unit factors. It splits each later line into records and values, and keeps or skips each
 * record in a TFieldSounding. Every refusal is an ECptReadError with the line, the item number
 * (column or field, 0 for none) and, where there is one, the offending text.
 */
#include "app/project/gef_file.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/project/cpt_readings.h"
#include "app/project/field_text.h"
#include "common/number_parse.h"

namespace korva {
namespace {

// Quantity numbers of #COLUMNINFO and #MEASUREMENTVAR.
constexpr int kPenetrationLength = 1;
constexpr int kConeResistance = 2;
// When the header has both, the corrected depth is taken over the penetration length.
constexpr int kCorrectedDepth = 11;
constexpr int kPredrillDepth = 13;
// More columns than any sounding records; the column table is never larger.
constexpr int kMaxGefColumns = 256;

struct GefColumn {
  int quantity = 0;
  std::string unit; // the first word of the unit field: "MPa (megaPascal)" is MPa
  int line = 0;     // of its #COLUMNINFO
  // Without #COLUMNVOID no value of the column is void, 0 included.
  bool hasVoid = false;
  long double voidValue = 0;
};

struct GefHeader {
  // Stays 0 unless #COLUMN= is read, and is then from 1 to kMaxGefColumns.
  int columnCount = 0;
  // A number named only by #COLUMNVOID, or skipped over, gets an entry whose line stays 0. That is
  // how later code tells described columns apart.
  std::vector<GefColumn> columns; // by column number, from 1
  std::string separators = " \t"; // between values: blanks and tabs, and #COLUMNSEPARATOR
  // Empty means each line is a single record.
  std::string recordSeparator;
  std::vector<std::string> notes;
  int endLine = 0; // of #EOH=
};

// One header line "#KEYWORD= values" (blanks around "=" allowed); false for
// a line that is none. The keyword is upper-cased.
bool splitKeyword(std::string_view line, std::string& keyword, std::string_view& values) {
  line = Trimmed(line);
  if (!line.starts_with('#')) return false;
  const std::size_t equals = line.find('=');
  keyword.clear();
  // The keyword is the text between "#" and "=". With no "=" it is the rest of the line, and
  // values is empty. Only ASCII letters are upper-cased.
  for (char c : Trimmed(line.substr(1, equals == std::string_view::npos ? line.size() : equals - 1)))
    keyword += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  values = equals == std::string_view::npos ? std::string_view() : Trimmed(line.substr(equals + 1));
  return true;
}

// Always gives at least one field, so fields[0] exists for every keyword. "a,,b" gives three
// fields, the middle one empty.
std::vector<std::string_view> commaFields(std::string_view values) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t comma = values.find(',', start);
    fields.push_back(Trimmed(values.substr(start, comma == std::string_view::npos ? values.npos : comma - start)));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

std::string_view firstWord(std::string_view text) {
  text = Trimmed(text);
  // find gives npos for a character that is absent, so min takes the nearer of blank and tab. Text
  // with neither is returned whole.
  return text.substr(0, std::min(text.find(' '), text.find('\t')));
}

// The column a header line names in its first field, its entry made when new.
GefColumn& columnNamed(GefHeader& header, std::string_view field, int line) {
  int number = 0;
  if (parseInteger(field, number) != ParseResult::ok || number < 1 || number > kMaxGefColumns)
    throw ECptReadError(line, 1, "The column number is not a whole number from 1 to " +
                                     std::to_string(kMaxGefColumns) + ".",
                        std::string(field));
  // Resizing to the number makes entries for lower numbers too. A first "#COLUMNINFO= 3" adds
  // empty entries for columns 1 and 2.
  if (header.columns.size() < static_cast<std::size_t>(number)) header.columns.resize(static_cast<std::size_t>(number));
  return header.columns[static_cast<std::size_t>(number - 1)];
}

void readKeyword(GefHeader& header, const std::string& keyword, std::string_view values, int line) {
  const std::vector<std::string_view> fields = commaFields(values);
  // Keywords not named here are passed over.
  if (keyword == "COLUMN") {
    if (parseInteger(fields[0], header.columnCount) != ParseResult::ok || header.columnCount < 1 ||
        header.columnCount > kMaxGefColumns)
      throw ECptReadError(line, 1, "The number of columns is not a whole number from 1 to " +
                                       std::to_string(kMaxGefColumns) + ".",
                          std::string(fields[0]));
  } else if (keyword == "COLUMNINFO") {
    if (fields.size() < 4)
      throw ECptReadError(line, 0, "#COLUMNINFO takes the column number, unit, name and quantity number.",
                          std::string(values));
    GefColumn& column = columnNamed(header, fields[0], line);
    column.unit = firstWord(fields[1]);
    column.line = line;
    // The quantity is read from the last field, so a name holding commas still leaves it last. The
    // item number is then the count of fields.
    if (parseInteger(fields.back(), column.quantity) != ParseResult::ok)
      throw ECptReadError(line, static_cast<int>(fields.size()), "The quantity number is not a whole number.",
                          std::string(fields.back()));
  } else if (keyword == "COLUMNVOID") {
    if (fields.size() < 2) throw ECptReadError(line, 0, "#COLUMNVOID takes the column number and the void value.");
    GefColumn& column = columnNamed(header, fields[0], line);
    if (parseReal(fields[1], column.voidValue) != ParseResult::ok)
      throw ECptReadError(line, 2, "The void value is not a number.", std::string(fields[1]));
    column.hasVoid = true;
  } else if (keyword == "COLUMNSEPARATOR") {
    // Each character of the values becomes a separator, beside the default blank and tab.
    header.separators += values;
  } else if (keyword == "RECORDSEPARATOR") {
    header.recordSeparator = values;
  } else if (keyword == "MEASUREMENTVAR") {
    int quantity = 0;
    long double depth = 0;
    // Only a nonzero predrill depth is noted. It is never added to the depths.
    if (fields.size() >= 2 && parseInteger(fields[0], quantity) == ParseResult::ok && quantity == kPredrillDepth &&
        parseReal(fields[1], depth) == ParseResult::ok && depth != 0)
      header.notes.push_back("predrill depth " + std::string(fields[1]) +
                             (fields.size() >= 3 ? " " + std::string(firstWord(fields[2])) : "") +
                             " (#MEASUREMENTVAR 13): already in the depths, not added");
  }
}

GefHeader readHeader(TWordReader& reader) {
  GefHeader header;
  std::string keyword;
  std::string_view values;
  int last = 0;
  while (!reader.AtEnd()) {
    const TFileLine line = NextFileLine(reader);
    last = line.number;
    if (!splitKeyword(line.text, keyword, values)) {
      // Only the first line must be a keyword line. Later non-keyword lines in the header are
      // passed over.
      if (line.number == 1) throw ECptReadError(1, 0, "A GEF file starts with a #KEYWORD= line.", line.text);
      continue; // text between the keyword lines
    }
    if (keyword == "EOH") {
      header.endLine = line.number;
      return header;
    }
    readKeyword(header, keyword, values, line.number);
  }
  // last is the number of the last line read, or 0 for an empty file.
  throw ECptReadError(last, 0, "The file ends before the end of its header (#EOH=).");
}

// The first column of a quantity, from 1; 0 when there is none.
int columnOf(const GefHeader& header, int quantity) {
  // The first column with the quantity wins, so a second column of it is never read.
  for (std::size_t i = 0; i < header.columns.size(); ++i)
    if (header.columns[i].quantity == quantity) return static_cast<int>(i) + 1;
  return 0;
}

// A column the readings need, with the factor that turns its unit into m or kPa.
struct UsedColumn {
  int number = 0;
  const GefColumn* column = nullptr;
  long double factor = 0;
};

// A missing column is refused at the #EOH= line. A unit that is not read is refused at the
// column's #COLUMNINFO line, item 2 being its unit field.
UsedColumn usedColumn(const GefHeader& header, int number, const std::string& name, const char* quantities,
                      long double (*factorOf)(std::string_view), const char* units) {
  if (number == 0)
    throw ECptReadError(header.endLine, 0, "The header names no column of " + name + " (#COLUMNINFO quantity " +
                                               quantities + ").");
  const GefColumn& column = header.columns[static_cast<std::size_t>(number - 1)];
  const long double factor = factorOf(column.unit);
  if (factor == 0)
    throw ECptReadError(column.line, 2, "The unit of the " + name + " column is not " + units + ".", column.unit);
  return {number, &column, factor};
}

// The value of a column in a record; a void value gives false.
bool valueOf(const UsedColumn& used, std::string_view text, const std::string& name, int line, long double& value) {
  if (parseReal(text, value) != ParseResult::ok)
    throw ECptReadError(line, used.number, "The " + name + " is not a number.", std::string(text));
  // The void comparison uses the parsed number, so "-9999" and "-9999.0" both match. It is done
  // before the factor, so the void value is in the file's unit.
  if (used.column->hasVoid && value == used.column->voidValue) return false;
  value *= used.factor;
  return true;
}

} // namespace

TFieldSounding ReadGefSounding(TWordReader& reader) {
  GefHeader header = readHeader(reader);
  // With #COLUMN= given, a column described beyond it is refused at its own #COLUMNINFO line.
  for (std::size_t i = 0; i < header.columns.size(); ++i)
    if (header.columns[i].line > 0 && header.columnCount > 0 && static_cast<int>(i) >= header.columnCount)
      throw ECptReadError(header.columns[i].line, 1, "The column is beyond the " +
                                                          std::to_string(header.columnCount) + " of #COLUMN=.",
                          std::to_string(i + 1));
  // Without #COLUMN=, the last column #COLUMNINFO describes.
  int columnCount = header.columnCount;
  // Takes the highest column number with a #COLUMNINFO line: columns 1 and 4 described give 4
  // columns.
  for (int number = static_cast<int>(header.columns.size()); columnCount == 0 && number > 0; --number)
    if (header.columns[static_cast<std::size_t>(number - 1)].line > 0) columnCount = number;
  const int corrected = columnOf(header, kCorrectedDepth);
  const UsedColumn depth = usedColumn(header, corrected ? corrected : columnOf(header, kPenetrationLength), "depth",
                                      "1 or 11", MetresPerDepthUnit, kDepthUnitsText);
  const UsedColumn qc = usedColumn(header, columnOf(header, kConeResistance), "cone resistance", "2",
                                   KiloPascalsPerStressUnit, kStressUnitsText);

  TFieldSounding sounding;
  sounding.depthItem = depth.number;
  sounding.notes = header.notes;
  std::vector<std::string_view> values;
  values.reserve(static_cast<std::size_t>(columnCount));
  while (!reader.AtEnd()) {
    const TFileLine line = NextFileLine(reader);
    std::string_view rest = line.text;
    while (!rest.empty()) {
      // A record ends at the record separator or the line's end.
      const std::size_t end = header.recordSeparator.empty() ? rest.npos : rest.find(header.recordSeparator);
      std::string_view record = Trimmed(rest.substr(0, end));
      rest = end == rest.npos ? std::string_view() : rest.substr(end + header.recordSeparator.size());
      // Some files end a record with a separator too.
      while (!record.empty() && header.separators.find(record.back()) != std::string::npos) record.remove_suffix(1);
      if (record.empty()) continue;
      values.clear();
      int count = 0;
      // Runs of separators count as one. With ";" added, "1.0;;2.5" gives two values. Values past
      // columnCount are counted but not kept, so the refusal can name the true count.
      for (std::size_t pos = 0; pos < record.size();) {
        const std::size_t start = record.find_first_not_of(header.separators, pos);
        if (start == record.npos) break;
        const std::size_t stop = std::min(record.find_first_of(header.separators, start), record.size());
        if (++count <= columnCount) values.push_back(record.substr(start, stop - start));
        pos = stop;
      }
      if (count != columnCount)
        throw ECptReadError(line.number, 0,
                            "The record holds " + std::to_string(count) + (count == 1 ? " value" : " values") +
                                "; the header has " + std::to_string(columnCount) + " columns.",
                            std::string(record));
      long double depthValue = 0, qcValue = 0;
      // Both column numbers are at most columnCount, by the check after the header or because
      // columnCount is the highest described column. count equals columnCount here, so both
      // indexes are within values.
      const bool hasDepth = valueOf(depth, values[static_cast<std::size_t>(depth.number - 1)], "depth", line.number,
                                    depthValue);
      const bool hasQc = valueOf(qc, values[static_cast<std::size_t>(qc.number - 1)], "cone resistance", line.number,
                                 qcValue);
      // Keep itself refuses a reading past kMaxFieldReadings or beyond kMaxFieldValue.
      if (hasDepth && hasQc) sounding.Keep(depthValue, qcValue, line.number);
      else sounding.Skip("a void value in depth or cone resistance", line.number);
    }
  }
  return sounding;
}

} // namespace korva
