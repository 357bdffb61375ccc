/*
 * Reads the file-name list one line at a time: a version line, then four path lines, each cut to a
 * fixed width after any CR line end is dropped. If any path line is missing, the project, report
 * and plot names are asked for on the console instead, and the cone name is left empty.
 */
#include "driver/names_file.h"

#include "report/field_format.h"

namespace korva {
namespace {

constexpr size_t kVersionWidth = 12;
constexpr size_t kPathWidth = 255;

bool readField(std::istream& in, size_t width, std::string& out) {
  std::string line;
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  out = fmt::A(line.substr(0, width));
  return true;
}

bool prompt(std::istream& consoleIn, std::ostream& console, const char* question, std::string& out) {
  console << "\n\n" << fmt::X(7) << question << "\n ENTER >\n" << std::flush;
  return readField(consoleIn, kPathWidth, out);
}

} // namespace

std::optional<RunFiles> readNamesFile(std::istream& list, std::istream& consoleIn, std::ostream& console) {
  RunFiles f;
  if (!readField(list, kVersionWidth, f.version)) return std::nullopt;
  if (readField(list, kPathWidth, f.project) && readField(list, kPathWidth, f.report) &&
      readField(list, kPathWidth, f.plot) && readField(list, kPathWidth, f.cone))
    return f;
  // Even when the first three paths were read, one missing line (the cone name included) sends the
  // run to the prompts, which ask for all three again and overwrite what the list gave.
  f.cone.clear();
  if (prompt(consoleIn, console, "ENTER A FILE NAME FOR YOUR INPUT FILE.", f.project) &&
      prompt(consoleIn, console, "ENTER A FILE NAME FOR YOUR OUTPUT FILE.", f.report) &&
      prompt(consoleIn, console, "ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.", f.plot))
    return f;
  return std::nullopt;
}

} // namespace korva
