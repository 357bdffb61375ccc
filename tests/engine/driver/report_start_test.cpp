// The report from the banner to the date block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/report/captured_lines.h"
#include "support/project_text.h"
#include "support/run_project.h"

namespace korva {
namespace {

// The names of the three files, one empty line, then the date block: no
// second empty line between them.
TEST(ReportStart, OneEmptyLineBetweenFileNamesAndDate) {
  const auto out = test::runProjectText(test::joinLines(test::englishClayProject()));
  const std::vector<std::string> lines = test::splitLines(out.report);
  const std::vector<std::string> expected = {
      "     Name of plot output file    : pile.kv6p",
      "",
      "     " + std::string(73, '-'),
      std::string(26, ' ') + "Time and Date of Analysis"};
  EXPECT_EQ(test::linesFrom(lines, expected[0], expected.size()), expected);
}

} // namespace
} // namespace korva
