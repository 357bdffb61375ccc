/*
 * Tests two readers used by the driver. The cone reader turns a header (unit code and point count)
 * followed by depth and resistance pairs into ConeData, and throws InputError with a message
 * naming the file, record and field. The names reader takes a version line and four file names
 * from a list stream. For each of the first three names the list lacks, it writes a prompt to a
 * console stream and reads the answer from an input stream. readCone wraps the text under the name
 * pile.cpt, so every cone message begins with that name.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "driver/cone_reader.h"
#include "driver/names_file.h"
#include "model/input_error.h"

namespace korva {
namespace {

ConeData readCone(const std::string& text) {
  std::istringstream in(text);
  return readConeFile(in, "pile.cpt");
}

TEST(ConeReader, ReadsThePointsAsWritten) {
  // Values in E notation with CRLF ends: the third depth 1.23E+01 comes back as 12.3 and the first
  // resistance 2.50E+04 as 25000, with no unit conversion applied.
  ConeData c = readCone(" 1 3\r\n  1.00E+00  2.50E+04\r\n  5.00E+00  3.00E+04\r\n  1.23E+01  4.10E+04\r\n");
  ASSERT_EQ(c.count, 3);
  EXPECT_EQ(c.unitCode, 1);
  EXPECT_DOUBLE_EQ(c.depth[2], 12.3);
  EXPECT_DOUBLE_EQ(c.value[0], 25000);
}

TEST(ConeReader, NoPointsAndBadFiles) {
  // A count of 0 is accepted and gives no points; 1001, one past the limit of 1000, is refused
  // below.
  EXPECT_EQ(readCone(" 2 0\r\n").count, 0);
  // Returns the InputError text, or "no error" when reading succeeds, so each expectation compares
  // a whole message.
  auto message = [](const std::string& text) {
    try {
      readCone(text);
    } catch (const InputError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message(" 1 1001\n"), "pile.cpt, record 1 (header): the number of cone points must lie between 0 and 1000, found 1001");
  // The header is record 1, so cone point 2 is record 3; the file ends before that point's depth.
  EXPECT_EQ(message(" 1 2\n 1.0 2.0\n"), "pile.cpt, record 3 (cone point 2): the file ends before the depth");
  EXPECT_EQ(message(" 1 1\n 1.0 x\n"), "pile.cpt, record 2 (cone point 1): expected a number for the cone resistance, found 'x'");
  // On a line whose values are separated by blanks, a comma between digits is refused as a decimal
  // comma, and the message adds the line and item; compare the comma-separated lines of the next
  // test.
  EXPECT_EQ(message(" 1 1\n 1.0 2,5\n"), "pile.cpt, record 2 (cone point 1), line 2, item 2: 2,5 looks like a decimal "
                                          "comma; KORVA reads '.' as the decimal point");
}

TEST(ConeReader, AByteOrderMarkAndCommaSeparatedValues) {
  // A byte order mark before the header is skipped, and a comma, with or without a blank after it,
  // separates the two values of a point.
  const ConeData c = readCone("\xEF\xBB\xBF 2 2\r\n1.0,25\r\n  2.0, 30\r\n");
  EXPECT_EQ(c.unitCode, 2);
  ASSERT_EQ(c.count, 2);
  EXPECT_DOUBLE_EQ(c.value[0], 25);
  EXPECT_DOUBLE_EQ(c.depth[1], 2);
  EXPECT_DOUBLE_EQ(c.value[1], 30);
}

TEST(NamesFile, ReadsFiveFixedWidthLines) {
  // The first line is cut to its first 12 characters, and the blanks after the project name are
  // dropped.
  std::istringstream list("2014.6.2-extra-long\r\n/p/a.kv6d  \r\n/p/a.kv6o\r\n/p/a.kv6p\r\n/p/a.cpt\r\n");
  std::istringstream consoleIn;
  std::ostringstream console;
  // With all five lines present, nothing is written to the console.
  auto f = readNamesFile(list, consoleIn, console);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->version, "2014.6.2-ext");  // cut to 12 characters
  EXPECT_EQ(f->project, "/p/a.kv6d");
  EXPECT_EQ(f->cone, "/p/a.cpt");
  EXPECT_EQ(console.str(), "");
}

TEST(NamesFile, AsksForTheNamesThatAreMissing) {
  std::istringstream list("2014.6.2\n");
  // The three answers fill the input, output and graphic names in that order; the cone name stays
  // empty and gets no prompt.
  std::istringstream consoleIn("in.kv6d\nout.kv6o\nplot.kv6p\n");
  std::ostringstream console;
  auto f = readNamesFile(list, consoleIn, console);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->report, "out.kv6o");
  EXPECT_EQ(f->cone, "");
  EXPECT_EQ(console.str(),
            "\n\n       ENTER A FILE NAME FOR YOUR INPUT FILE.\n ENTER >\n"
            "\n\n       ENTER A FILE NAME FOR YOUR OUTPUT FILE.\n ENTER >\n"
            "\n\n       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\n ENTER >\n");
}

TEST(NamesFile, EmptyListOrNoAnswer) {
  // readNamesFile gives an empty result both for an empty list and when a prompt finds no answer
  // on the console stream.
  std::istringstream empty, noAnswer("2014.6.2\n"), consoleIn;
  std::ostringstream console;
  EXPECT_FALSE(readNamesFile(empty, consoleIn, console));
  EXPECT_FALSE(readNamesFile(noAnswer, consoleIn, console));
}

} // namespace
} // namespace korva
