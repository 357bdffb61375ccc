// Whole runs of the offshore example with every load-transfer method, in
// compression and tension: the curves and the load-settlement section come
// out, with numbers only.
#include <gtest/gtest.h>

#include "support/project_text.h"
#include "support/run_project.h"

namespace korva {
namespace {

constexpr const char* kExample = KORVA_SOURCE_DIR "/examples/offshore-pipe-si/offshore-pipe-si";
constexpr int kOptionsLine = 6, kLoadingLine = 22;

std::vector<std::string> exampleLines() {
  std::vector<std::string> lines;
  std::string text = test::readFile(std::string(kExample) + ".kv6d");
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

TEST(LoadTransferCodes, EveryMethodInCompressionAndTension) {
  const std::string cone = test::readFile(std::string(kExample) + ".cpt");
  for (int code = 1; code <= 9; ++code) {
    for (const char* loading : {"0 1", "1 0.7"}) {
      auto lines = exampleLines();
      ASSERT_EQ(lines[kOptionsLine], "0 0.5 1 0 7 1 0");
      ASSERT_EQ(lines[kLoadingLine], "0 1");
      lines[kOptionsLine] = "0 0.5 1 0 " + std::to_string(code) + " 1 0";
      lines[kLoadingLine] = loading;
      auto out = test::runProjectText(test::joinLines(lines), cone);
      SCOPED_TRACE("load-transfer method " + std::to_string(code) + ", loading " + loading);
      EXPECT_EQ(out.status, kRunCompleted) << out.console;
      EXPECT_NE(out.report.find("LOAD VERSUS SETTLEMENT CURVE"), std::string::npos);
      EXPECT_FALSE(test::showsNonNumber(out.report));
      EXPECT_FALSE(test::showsNonNumber(out.plot));
      // The general method has no user values here: its curves carry no load, and the console says so.
      EXPECT_EQ(out.console.find("has no capacity in this run") != std::string::npos, code == 5);
    }
  }
}

// The offshore methods need the offshore switch, as their radios in the
// Computation Methods dialog do: a run of one without it stops before the
// echo, its report ending with why.
TEST(LoadTransferCodes, OffshoreMethodWithTheOffshoreSwitchOff) {
  auto lines = exampleLines();
  lines[kOptionsLine] = "0 0.5 1 0 7 0 0";
  auto out = test::runProjectText(test::joinLines(lines), test::readFile(std::string(kExample) + ".cpt"));
  EXPECT_EQ(out.status, kRunStopped);
  const std::string message =
      "pile.kv6d, record 7 (options), load-transfer method 7: Entry must be between 1 and 5 without the offshore "
      "methods.\n";
  EXPECT_NE(out.console.find(message), std::string::npos) << out.console;
  EXPECT_TRUE(out.report.ends_with("\n\n" + message));
  EXPECT_EQ(out.report.find("INPUT INFORMATION"), std::string::npos);
  EXPECT_EQ(out.plot, "");
}

} // namespace
} // namespace korva
