// The Qt helpers beside the program (korva-plot, korva-report): `korva`
// loads no Qt itself, so it runs them as programs of their own.
#pragma once

#include <string>

#include "commands.h"

namespace korva::cli {

// Runs the helper `name` from the program's own folder with the arguments
// (a list, no shell) and returns its exit status; 1 with a message on
// standard error when it cannot start or does not end normally.
int runHelper(const std::string& name, const Args& args);

// The same with `input` on the helper's standard input, its standard output
// gathered; its standard error is this program's.
struct HelperRun {
  int status = 1;
  std::string output;
};
HelperRun runHelper(const std::string& name, const Args& args, const std::string& input);

} // namespace korva::cli
