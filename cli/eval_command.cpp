// korva eval EXPRESSION: the value of an entry as a numeric field takes it.
#include <iostream>

#include "commands.h"
#include "components/entry/evaluator.h"
#include "components/entry/general_format.h"

namespace korva::cli {

int evalCommand(const Args& args) {
  if (args.size() != 1) return usageError("'eval' needs one expression");
  try {
    std::cout << FormatGeneral(EvaluateExpression(args[0])) << '\n';
    return 0;
  } catch (const EAssignError& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
}

} // namespace korva::cli
