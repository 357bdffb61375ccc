// korva eval: the value in the general format, or the evaluator's message.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "cli/program.h"

namespace korva {
namespace {

// Each test gets its own fresh folder, removed again in TearDown, so no run of the program sees
// files that another test left behind.
class EvalCommand : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // The arguments are shell text placed after "eval", so an expression that holds ^, * or
  // parentheses has to be quoted to reach the program as one argument.
  test::ProgramRun eval(const std::string& arguments) { return test::runProgram(folder_, "eval " + arguments); }
  std::filesystem::path folder_ = test::freshFolder();
};

TEST_F(EvalCommand, ValueInTheGeneralFormat) {
  struct Case {
    const char* expression;
    const char* out;
  };
  // The expected 64 for 2^3^2 is (2^3)^2, so ^ is read from the left; 10^20 and -1.5E-7 show when
  // an exponent is used in the output.
  const Case cases[] = {
      {"'2^3^2'", "64\n"},
      {"1/2", "0.5\n"},
      {"'10^20'", "1E20\n"},
      {"1/3", "0.333333333333333333\n"},
      {"'0-1.5E-7'", "-1.5E-7\n"},
      {"'(1+2) * sqrt(16)'", "12\n"},
  };
  for (const Case& c : cases) {
    test::ProgramRun run = eval(c.expression);
    EXPECT_EQ(run.exitCode, 0) << c.expression;
    EXPECT_EQ(run.out, c.out) << c.expression;
    EXPECT_EQ(run.err, "") << c.expression;
  }
}

TEST_F(EvalCommand, MessageAndStatus) {
  test::ProgramRun failed = eval("1/0");
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.out, "");
  EXPECT_EQ(failed.err, "Entry could not be evaluated:\ndivision by zero\n");

  // An empty argument list and two separate arguments are usage errors with exit status 2, unlike
  // the failed evaluation above, which exits with 1.
  for (const char* usage : {"", "1 2"}) {
    test::ProgramRun run = eval(usage);
    EXPECT_EQ(run.exitCode, 2) << usage;
    EXPECT_EQ(run.out, "") << usage;
    EXPECT_NE(run.err.find("Usage:"), std::string::npos) << usage;
  }
}

} // namespace
} // namespace korva
