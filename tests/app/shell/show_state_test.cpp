/*
 * Checks that TakeShowState takes the window state from the last --minimized or --maximized option
 * and removes these options from the arguments. Misspelt and single-dash forms stay as ordinary
 * arguments and leave the state Normal.
 */
#include "app/shell/show_state.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

TEST(ShowState, TheLastOptionCountsAndLeavesTheArguments) {
  struct Case {
    std::vector<std::string> arguments;
    TShowState state;
    std::vector<std::string> rest;
  };
  const Case cases[] = {
      {{"pile.kv6d"}, TShowState::Normal, {"pile.kv6d"}},
      {{"--minimized", "pile.kv6d"}, TShowState::Minimized, {"pile.kv6d"}},
      {{"pile.kv6d", "--maximized"}, TShowState::Maximized, {"pile.kv6d"}},
      {{"--maximized", "--minimized"}, TShowState::Minimized, {}},
      {{"--maximised", "-minimized"}, TShowState::Normal, {"--maximised", "-minimized"}},
  };
  // Each case is taken by value because TakeShowState edits the vector it is given.
  for (Case c : cases) {
    EXPECT_EQ(TakeShowState(c.arguments), c.state);
    EXPECT_EQ(c.arguments, c.rest);
  }
}

} // namespace
} // namespace korva
