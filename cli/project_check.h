// What the door finds in a project: problems, which every run refuses too
// (what the input check refuses, what the analysis stops at, a file that does
// not read), and notes on what the window program would do otherwise (values
// a load and save would change, its title field, the driveability file's
// area), which no run refuses.
#pragma once

#include <string>
#include <vector>

namespace korva {

class TProgramData;

struct TProjectFindings {
  // One line each: "IN:LINE:ITEM: message" when it has a place in a file,
  // else "IN: message" naming the record and field.
  std::vector<std::string> problems;
  // One line each: "IN: note: message".
  std::vector<std::string> notes;
};

// `inputText` is the project data file as read, `currentLayout` whether it
// is a .kv6d.
TProjectFindings FindProjectProblems(const std::string& in, const std::string& inputText, bool currentLayout,
                                     TProgramData& project);

// A reading error of a file as one problem line: "FILE:LINE:ITEM: problem",
// or "FILE: problem" when the message names no place.
std::string ReadProblemLine(const std::string& file, const std::string& message);

} // namespace korva
