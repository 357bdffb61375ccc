// Readings of a cone penetration test from an outside text file: header lines
// skipped, then one reading per data line (depth, cone reading r and further
// columns that are not used), taken into the project's cone points as
// Qc = Ua · r. Blanks, tabs and commas separate the values; a UTF-8
// byte-order mark and CR LF line ends are fine. The three graphs of the
// readings (Qc, and the SPT blow count and undrained shear strength worked
// out from Qc) are views of the same points.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/project/project_tables.h"
#include "app/project/word_reader.h"
#include "components/entry/data_edit.h"

namespace korva {

// The box shown over every reading error; the error's message is its detail.
inline constexpr const char* kCptReadErrorText = "There was an error reading the input CPT file.";

// How the readings file is laid out, and the factor Ua that turns a reading
// into ksf (English) or kPa (SI).
struct TCptLayout {
  int headerLines = 0;
  int dataLines = 0;
  int columns = 0;
  long double stressFactor = 1;
};

// Accepted layouts: the analysis holds at most 1000 cone points.
inline constexpr int kMinCptDataLines = 2;
inline constexpr int kMaxCptHeaderLines = 50;
inline constexpr int kMinCptColumns = 2;
inline constexpr int kMaxCptColumns = 20;
inline constexpr long double kMinCptStressFactor = 1E-100L;
inline constexpr long double kMaxCptStressFactor = 1E+100L;

// A readings file that does not read: where (line and item from 1; 0 when
// the problem has no place) and the word found there. The message reads
// "Error on Line L Item I" ("Error on Line L" for a whole line), the reason
// and the word found, one per line.
class ECptReadError : public EInOutError {
 public:
  ECptReadError(int line, int item, const std::string& reason, const std::string& word = {});
  int Line() const { return line_; }
  int Item() const { return item_; }
  const std::string& Word() const { return word_; }

 private:
  int line_;
  int item_;
  std::string word_;
};

// The dialog's four numeric fields, with their ranges; the command line
// checks its options through the same fields.
enum class CptField { DataLines, HeaderLines, Columns, StressFactor };
TDataEdit CptFieldEdit(CptField field);

// Why the layout is not accepted (the numeric field's message), or empty.
std::string CptLayoutProblem(const TCptLayout& layout);

// The readings as cone points (depth, Qc = Ua · r), all or nothing: throws
// ECptReadError for a layout out of range, a file that cannot be read, a word
// for a number, a line with fewer values than the columns, a decimal comma, a
// depth above the one before, or fewer data lines than asked for. Only the
// lines needed are looked at.
std::vector<ConePoint> ReadCptReadings(TWordReader& reader, const TCptLayout& layout);
std::vector<ConePoint> ReadCptReadings(const std::filesystem::path& file, const TCptLayout& layout);

// A readings file of any format whole in memory; a file that cannot be
// opened or is too large is a reading error without a place.
TWordReader OpenCptFile(const std::filesystem::path& file);

// The readings file as the project names it: a relative name is taken from
// the project's folder.
std::filesystem::path CptReadingsPath(const std::string& name, const std::string& projectFileName);

// "File " + name + " does not exists", for a readings file that is not there.
std::string CptMissingFileText(const std::string& name);

// The three graphs of the cone points.
enum class CptGraph { Qc, Spt, Su };

struct TCptGraphCaptions {
  std::string plot;
  std::string xAxis;
  std::string yAxis;
  std::string curve;
};

TCptGraphCaptions CptGraphCaptions(CptGraph graph, int unitSystem);

// The graph's value of a cone resistance Qc (ksf or kPa): Qc itself, the SPT
// blow count N = Qc in kPa / 280, or the undrained shear strength Su = Qc / 15.
long double CptGraphValue(CptGraph graph, long double qc, int unitSystem);

} // namespace korva
