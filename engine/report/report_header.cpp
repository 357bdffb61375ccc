#include "report/report_header.h"

#include <array>

#include "report/report_lines.h"

namespace korva {
namespace {

using report::indented;
using report::writeEmptyLines;
using report::writeLine;
using report::writeText;

constexpr int kRuleWidth = 73;

void writeRule(std::ostream& out, char c) { writeLine(out, fmt::Line().x(5).rep(c, kRuleWidth)); }

// A path split as the report names files. Paths here have no drive letters,
// so the drive part that precedes the folder is always empty.
struct PathParts {
  std::string_view folder; // up to and including the last '/'
  std::string_view name;   // without the file type
  std::string_view type;   // from the last '.' of the name on, dot included
};

PathParts splitPath(std::string_view path) {
  size_t slash = path.rfind('/');
  size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  std::string_view file = path.substr(nameStart);
  size_t dot = file.rfind('.');
  if (dot == std::string_view::npos) dot = file.size();
  return {path.substr(0, nameStart), file.substr(0, dot), file.substr(dot)};
}

// Name and file type, each without trailing blanks: a path read from a
// fixed-width field arrives padded, and the padding ends up in the last part.
fmt::Line fileNameLine(std::string_view caption, std::string_view path) {
  PathParts parts = splitPath(path);
  return indented(5, caption).a(parts.name).a(parts.type);
}

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

} // namespace

void writeBanner(std::ostream& out, std::string_view versionText) {
  writeRule(out, '=');
  writeEmptyLines(out, 1);
  writeLine(out, indented(20, "  KORVA for Windows, Version ").a(versionText, 12));
  writeEmptyLines(out, 1);
  writeText(out, 20, "   A Program for Analyzing the Axial Capacity ");
  writeText(out, 20, "   and Short-term Settlement of Driven Piles ");
  writeText(out, 20, "             under Axial Loading. ");
  writeEmptyLines(out, 1);
  writeRule(out, '=');
  writeEmptyLines(out, 2);
}

void writeFileNames(std::ostream& out, std::string_view projectPath, std::string_view reportPath,
                    std::string_view plotPath) {
  writeLine(out, indented(5, "Path to file locations      : ").a(splitPath(projectPath).folder));
  writeLine(out, fileNameLine("Name of input data file     : ", projectPath));
  writeLine(out, fileNameLine("Name of output file         : ", reportPath));
  writeLine(out, fileNameLine("Name of plot output file    : ", plotPath));
  writeEmptyLines(out, 1);
}

void WriteRunDateTime(std::ostream& out, const DateTime& t) {
  writeRule(out, '-');
  writeText(out, 26, "Time and Date of Analysis");
  writeRule(out, '-');
  writeEmptyLines(out, 1);
  if (t.month < 1 || t.month > 12) return;
  writeLine(out, indented(15, "Date:  ")
                     .a(kMonthNames[static_cast<size_t>(t.month - 1)])
                     .x(1)
                     .i(t.day, 2, 2)
                     .a(", ", 2)
                     .i(t.year, 4)
                     .x(5)
                     .a("Time:  ", 7)
                     .i(t.hour, 2, 2)
                     .a(":", 1)
                     .i(t.minute, 2, 2)
                     .a(":", 1)
                     .i(t.second, 2, 2));
}

} // namespace korva
