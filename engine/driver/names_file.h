// The file-name list names.dat: the version text and the paths of the
// project data file, report, plot data file and cone data file.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace korva {

struct RunFiles {
  std::string version; // printed in the banner, at most 12 characters
  std::string project, report, plot, cone;
  std::string list = {}; // the file-name list that named them, when one did: an input too
};

// Reads the list. Lines are fixed-width text (12 characters for the version,
// 255 for a path) with trailing blanks dropped. When a path line is missing,
// the three main names are asked for on the console; the cone data file name
// then stays blank. Returns nothing when even the version line is missing or
// a prompt gets no answer.
std::optional<RunFiles> readNamesFile(std::istream& list, std::istream& consoleIn, std::ostream& console);

} // namespace korva
