// The commands of the command-line program. Each takes the arguments after
// its name and returns the exit status: 0 done, 1 a run stopped or an output
// could not be written, 2 usage error.
#pragma once

#include <string>
#include <vector>

namespace korva::cli {

inline constexpr int kUsageError = 2;

using Args = std::vector<std::string>;

int runCommand(const Args& args);
int batchCommand(const Args& args);
int sweepCommand(const Args& args);
int springsCommand(const Args& args);
// The value of an expression with up to 18 significant digits, or the
// evaluator's message and 1.
int evalCommand(const Args& args);
// Runs the graph helper korva-plot beside the program with the arguments.
int plotCommand(const Args& args);
// The calculation report in HTML and PDF, its figures and PDF drawn by the
// helper korva-report beside the program.
int reportCommand(const Args& args);

// Prints "korva: why" and the usage to standard error; returns kUsageError.
int usageError(const std::string& why);

extern const char* const kUsage;

} // namespace korva::cli
