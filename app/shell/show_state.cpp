/*
 * Strips the show-state options from the arguments and returns the state they ask for, Normal when
 * none appears.
 */
#include "app/shell/show_state.h"

#include <algorithm>

namespace korva {

TShowState TakeShowState(std::vector<std::string>& arguments) {
  TShowState state = TShowState::Normal;
  const auto taken = std::remove_if(arguments.begin(), arguments.end(), [&state](const std::string& argument) {
    if (argument == "--minimized") {
      state = TShowState::Minimized;
      return true;
    }
    if (argument == "--maximized") {
      state = TShowState::Maximized;
      return true;
    }
    return false;
  });
  // remove_if only compacts; erase drops the leftover tail.
  arguments.erase(taken, arguments.end());
  return state;
}

} // namespace korva
