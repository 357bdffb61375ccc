// The problems of a project as the door reports them: values that a load and
// save would change, codes and ranges the dialogs enforce, the taper test, a
// driveability area of 0, what the analysis refuses or stops at, and a cone
// data file that does not fit.
#pragma once

#include <string>
#include <vector>

namespace korva {

class TProgramData;

// One line per problem: "IN:LINE:ITEM: message" when it has a place in a
// file, else "IN: message" naming the record and field. `inputText` is the
// project data file as read, `currentLayout` whether it is a .kv6d.
std::vector<std::string> FindProjectProblems(const std::string& in, const std::string& inputText, bool currentLayout,
                                             TProgramData& project);

// A reading error of a file as one problem line: "FILE:LINE:ITEM: problem",
// or "FILE: problem" when the message names no place.
std::string ReadProblemLine(const std::string& file, const std::string& message);

} // namespace korva
