#include "report/capacity_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/report/captured_lines.h"
#include "report/row_selection.h"

namespace korva {
namespace {

// Eleven rows, 0 to 10 ft; the skin friction of row i is i kips.
CapacityRows elevenRows() {
  CapacityRows r{}; // the other columns zero
  r.computed = true;
  r.rows = 11;
  for (int i = 1; i <= r.rows; ++i) {
    r.depth[static_cast<size_t>(i)] = i - 1;
    r.skinFriction[static_cast<size_t>(i)] = i;
  }
  return r;
}

struct SelectionCase {
  int printIncrement;
  std::vector<std::string> depths; // F7.2 of the rows printed, tip row last
};

TEST(CapacityTableRows, EveryPthRowThenTheTip) {
  const SelectionCase cases[] = {
      {1, {"   0.00", "   1.00", "   2.00", "   3.00", "   4.00", "   5.00", "   6.00", "   7.00", "   8.00",
           "   9.00", "  10.00"}},
      {5, {"   0.00", "   5.00", "  10.00"}},           // rows 1, 6, 11: the tip is among them
      {4, {"   0.00", "   4.00", "   8.00", "  10.00"}}, // rows 1, 5, 9, then the tip row 11
      {10, {"   0.00", "  10.00"}},                     // rows 1, 11
      {11, {"   0.00", "  10.00"}},                     // row 1, then the tip row 11
      // (11 + p - 1) div p = 1 row, then the tip; the step must not overflow.
      {INT_MAX, {"   0.00", "  10.00"}},
  };
  const UnitLabels labels = SetUnitLabels(1);
  for (const SelectionCase& c : cases) {
    std::ostringstream report, plot;
    writeCapacityTable(report, plot, {kCodeApi, c.printIncrement, false}, elevenRows(), labels);
    const std::vector<std::string> lines = test::splitLines(report.str());
    // Three empty lines, three title lines, an empty line, three heading lines.
    ASSERT_EQ(lines.size(), 10 + c.depths.size()) << c.printIncrement;
    for (size_t n = 0; n < c.depths.size(); ++n)
      EXPECT_EQ(lines[10 + n].substr(11, 7), c.depths[n]) << c.printIncrement << ", row " << n;
    EXPECT_EQ(test::splitLines(plot.str()).size(), c.depths.size()) << c.printIncrement;
    EXPECT_EQ(printedRowCount(11, c.printIncrement), static_cast<int>(c.depths.size())) << c.printIncrement;
  }
}

} // namespace
} // namespace korva
