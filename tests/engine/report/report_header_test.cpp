/*
 * Tests three header writers: the program banner with its version field, the file name block, and
 * the run date and time block. Each test writes into a string stream and compares the split lines
 * exactly. The file name cases show each path split at its last slash into a folder and a file
 * name, with trailing blanks removed. The date cases show the date line printed only for months 1
 * to 12.
 */
#include "report/report_header.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/report/captured_lines.h"

namespace korva {
namespace {

using test::splitLines;

// Rules made of a five-space margin followed by 73 equals signs or dashes.
const std::string kEquals = "     " + std::string(73, '=');
const std::string kDashes = "     " + std::string(73, '-');
const std::string k20(20, ' ');

// Returns the banner lines for a version, so tests can pick single lines by index.
std::vector<std::string> bannerLines(std::string_view version) {
  std::ostringstream out;
  writeBanner(out, version);
  return splitLines(out.str());
}

TEST(ReportBanner, HasElevenLinesAroundTheVersion) {
  std::vector<std::string> expected = {
      kEquals,
      "",
      k20 + "  KORVA for Windows, Version " + "2014.6.2    ",
      "",
      k20 + "   A Program for Analyzing the Axial Capacity ",
      k20 + "   and Short-term Settlement of Driven Piles ",
      k20 + "             under Axial Loading. ",
      "",
      kEquals,
      "",
      ""};
  EXPECT_EQ(bannerLines("2014.6.2"), expected);
}

TEST(ReportBanner, VersionTakesTwelveCharacters) {
  struct Case { std::string version, printed; };
  // The version field is always 12 characters: shorter text is padded with blanks, longer text is
  // cut off, and an empty version prints 12 blanks.
  const Case cases[] = {
      {"2014.6.2", "2014.6.2    "},
      {"2014.6.2-beta.17", "2014.6.2-bet"},
      {"", std::string(12, ' ')},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bannerLines(c.version)[2], k20 + "  KORVA for Windows, Version " + c.printed) << c.version;
}

TEST(ReportFileNames, ShowFolderOnceAndEachFileByName) {
  std::ostringstream out;
  // The folder line shows the part of the input path up to and including the last slash; all three
  // files print by name only.
  writeFileNames(out, "/home/eng/jobs/pier 4.kv6d", "/home/eng/jobs/pier 4.kv6o", "/home/eng/jobs/pier 4.kv6p");
  std::vector<std::string> expected = {
      "     Path to file locations      : /home/eng/jobs/",
      "     Name of input data file     : pier 4.kv6d",
      "     Name of output file         : pier 4.kv6o",
      "     Name of plot output file    : pier 4.kv6p",
      ""};
  EXPECT_EQ(splitLines(out.str()), expected);
}

TEST(ReportFileNames, SplitPathsAtLastSlashAndDropPadding) {
  struct Case { std::string path, folderLine, nameLine; };
  // With no slash the folder is empty. A dot inside a folder name does not affect the split.
  const Case cases[] = {
      // A path read from a 255-character field arrives padded with blanks.
      {"/data/p1.kv6d" + std::string(20, ' '), "/data/", "p1.kv6d"},
      {"pile.kv6d", "", "pile.kv6d"},
      {"/jobs.2014/pile", "/jobs.2014/", "pile"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    writeFileNames(out, c.path, "r.kv6o", "p.kv6p");
    std::vector<std::string> lines = splitLines(out.str());
    EXPECT_EQ(lines[0], "     Path to file locations      : " + c.folderLine) << c.path;
    EXPECT_EQ(lines[1], "     Name of input data file     : " + c.nameLine) << c.path;
  }
}

// Only the month varies; day 5 and time 9:03:07 are fixed so the padding can be checked.
std::vector<std::string> dateLines(int month) {
  std::ostringstream out;
  WriteRunDateTime(out, DateTime{2014, month, 5, 9, 3, 7});
  return splitLines(out.str());
}

// Day, hour, minute and second print zero-padded to two digits, and the month prints by name.
TEST(ReportDateTime, WritesMonthNameAndZeroPaddedFields) {
  std::vector<std::string> expected = {
      kDashes,
      std::string(26, ' ') + "Time and Date of Analysis",
      kDashes,
      "",
      std::string(15, ' ') + "Date:  March 05, 2014     Time:  09:03:07"};
  EXPECT_EQ(dateLines(3), expected);
}

TEST(ReportDateTime, MonthOutsideTheYearLeavesOutTheDateLine) {
  // Months 0 and 13 keep the two rules, the title and the blank line, but drop the date line,
  // leaving four lines that end with an empty one.
  for (int month : {0, 13}) {
    std::vector<std::string> lines = dateLines(month);
    ASSERT_EQ(lines.size(), 4u) << month;
    EXPECT_EQ(lines.back(), "") << month;
  }
}

} // namespace
} // namespace korva
