/*
 * Exercises TWordReader, which splits text or a file into words line by line and parses them as
 * reals, integers or whole lines. Each test builds a reader with fromText from a string or with
 * fromFile from a temporary file, then pulls words in order. The reader keeps a current line and
 * item position, and its errors report them as "Error on Line N Item M". Running past the last
 * word, bad numbers and bad files all raise EInOutError. The helpers allWords and messageOf catch
 * that error and turn it into a word list or a message string.
 */
#include "app/project/word_reader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace korva {
namespace {

// Drains the reader by calling NextWord until it throws EInOutError, which counts as the end of
// input. The list holds every word before that first failure, and an exception of any other type
// escapes and fails the test.
std::vector<std::string> allWords(TWordReader& reader) {
  std::vector<std::string> words;
  try {
    for (;;) words.push_back(reader.NextWord());
  } catch (const EInOutError&) {
  }
  return words;
}

// The message of the error that `read` raises, or "" when it raises none.
template <class Read>
std::string messageOf(Read read) {
  try {
    // Only EInOutError is caught, so any other exception fails the test. A read that raises
    // nothing falls through to the empty return.
    read();
  } catch (const EInOutError& e) {
    return e.what();
  }
  return "";
}

// Spaces, tabs and control bytes separate words or are trimmed from a word's edges, but they stay
// inside a word. A lone control byte between spaces forms no word. LF and CRLF end a line, and
// empty input yields no words.
TEST(WordReader, SplitsLinesIntoWords) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"  1.5\t2  3 ", {"1.5", "2", "3"}},
      {"\x01" "a\x01" "b c\x02", {"a\x01" "b", "c"}}, // control characters trimmed, kept inside a word
      {"a \x01 b", {"a", "b"}},
      {"1 2\r\n3\r\n", {"1", "2", "3"}},
      {"1\n\n\n \t\n2", {"1", "2"}}, // runs of lines without words skipped
      {"1\r2", {"1\r2"}},            // a lone carriage return ends no line
      {"", {}},
      {"\n\n", {}},
  };
  for (const Case& c : cases) {
    TWordReader reader = TWordReader::fromText(c.text);
    // The input text goes into the failure output, so a failing row can be found.
    EXPECT_EQ(allWords(reader), c.words) << c.text;
  }
}

// WordsOnLine counts the whole current line, not just the words left on it: the count is 3 both
// before and after "1.5" is taken.
TEST(WordReader, CountsWordsOfTheCurrentLine) {
  TWordReader reader = TWordReader::fromText("  1.5\t2  3 \n4");
  EXPECT_EQ(reader.WordsOnLine(), 3);
  EXPECT_EQ(reader.NextWord(), "1.5");
  EXPECT_EQ(reader.WordsOnLine(), 3);
}

TEST(WordReader, IntegersToTheEndOfTheFile) {
  TWordReader reader = TWordReader::fromText("3\n4 5");
  EXPECT_EQ(reader.ReadInteger(), 3);
  EXPECT_EQ(reader.ReadInteger(), 4);
  EXPECT_EQ(reader.ReadInteger(), 5);
  // Past the last word the message has no Line/Item prefix, and AtEnd is then true.
  EXPECT_EQ(messageOf([&] { reader.ReadInteger(); }), "This file either invalid or incomplete.");
  EXPECT_TRUE(reader.AtEnd());
}

// Integers include whole-valued reals such as "12.0" and "1.2E1" within -2147483648..2147483647.
// Infinities, NaNs, hex, doubled signs and trailing letters are refused by both reads. "1e400" is
// still a real, beyond double's range, while "1e5000" is not.
TEST(WordReader, NumbersAndTheirMessages) {
  struct Case {
    const char* word;
    bool real;    // a finite real in the C notation
    bool integer; // a whole number within 32 bits
  };
  const Case cases[] = {
      {"12", true, true},          {"12.0", true, true},         {"1.2E1", true, true},
      {"+7", true, true},          {"-2147483648", true, true},  {"2147483647", true, true},
      {"2147483648", true, false}, {"2.5", true, false},         {".5", true, false},
      {"1e-3", true, false},       {"abc", false, false},        {"1,5", false, false},
      {"1.5.2", false, false},     {"inf", false, false},        {"nan", false, false},
      {"-infinity", false, false}, {"0x10", false, false},       {"1e400", true, false},
      {"1e5000", false, false},    {"++1", false, false},        {"+-1", false, false},
      {"1d3", false, false},       {"1.5abc", false, false},     {"-", false, false},
  };
  for (const Case& c : cases) {
    std::string text = std::string("0 0\n\n\n0 ") + c.word + " 9";
    // A comma between digits is named as a decimal comma.
    const bool comma = std::string_view(c.word) == "1,5";
    // An empty string means the read succeeds. Otherwise the text is the prefix plus the problem,
    // and "1,5" gets the decimal-comma wording in place of the problem for both the real and the
    // integer read.
    auto expected = [&](bool reads, const char* problem) {
      if (reads) return std::string();
      return "Error on Line 4 Item 2\n" +
             (comma ? "1,5 looks like a decimal comma; KORVA reads '.' as the decimal point" : std::string(problem));
    };
    // The real and integer checks each use their own reader on the same text, so neither moves the
    // other's position.
    TWordReader real = TWordReader::fromText(text);
    real.ReadReal();
    real.ReadReal();
    real.ReadReal();
    EXPECT_EQ(messageOf([&] { real.ReadReal(); }),
              expected(c.real, "A floating point number was expected but not found."))
        << c.word;
    TWordReader integer = TWordReader::fromText(text);
    integer.ReadInteger();
    integer.ReadInteger();
    integer.ReadInteger();
    EXPECT_EQ(messageOf([&] { integer.ReadInteger(); }), expected(c.integer, "An integer was expected but not found."))
        << c.word;
  }
  // Exact equality against long double literals of the same digits requires ReadReal to convert
  // these decimals exactly as the compiler does.
  TWordReader reader = TWordReader::fromText("0.000123 -4.5E-7 12");
  EXPECT_EQ(reader.ReadReal(), 0.000123L);
  EXPECT_EQ(reader.ReadReal(), -4.5E-7L);
  EXPECT_EQ(reader.ReadInteger(), 12);
}

TEST(WordReader, AByteOrderMarkAtTheStartIsSkipped) {
  TWordReader reader = TWordReader::fromText("\xEF\xBB\xBFTitle line\r\n1 2\r\n");
  // The mark is absent from the returned title, and the CRLF ending is dropped.
  EXPECT_EQ(reader.ReadLine(), "Title line");
  EXPECT_EQ(reader.ReadInteger(), 1);
  // Only at the start: elsewhere the mark is a word like any other.
  TWordReader later = TWordReader::fromText("1 \xEF\xBB\xBF" "2");
  later.ReadInteger();
  // Only the fact that an error is raised is checked, not its text.
  EXPECT_NE(messageOf([&] { later.ReadInteger(); }), "");
}

TEST(WordReader, FirstWordOfTheFile) {
  TWordReader reader = TWordReader::fromText("abc");
  EXPECT_EQ(messageOf([&] { reader.ReadReal(); }),
            "Error on Line 1 Item 1\nA floating point number was expected but not found.");
}

TEST(WordReader, ReadLineTakesTheWholeCurrentLine) {
  TWordReader reader = TWordReader::fromText("1.5 2.5 rest of it\r\n  Pile A, 12 m  \n7");
  EXPECT_EQ(reader.ReadReal(), 1.5L);
  EXPECT_EQ(reader.ReadReal(), 2.5L);
  // ReadLine returns the whole line the reader is on, including the words already taken, without
  // its CRLF. It then moves on, so LineNumber is 2 afterwards.
  EXPECT_EQ(reader.ReadLine(), "1.5 2.5 rest of it");
  EXPECT_EQ(reader.LineNumber(), 2);
  EXPECT_EQ(reader.ReadLine(), "  Pile A, 12 m  "); // as read, untrimmed
  EXPECT_EQ(reader.ReadInteger(), 7);
  // The last word handed out leaves the reader on its line.
  EXPECT_EQ(reader.ReadLine(), "7");
  EXPECT_TRUE(reader.AtEnd());
  // Past the end, ReadLine throws the same message as the number reads.
  EXPECT_EQ(messageOf([&] { reader.ReadLine(); }), "This file either invalid or incomplete.");
}

TEST(WordReader, EmptyFileIsOneEmptyLine) {
  TWordReader reader = TWordReader::fromText("");
  // Empty text is one empty line: before it is read, AtEnd is false and the line has zero words,
  // and a single ReadLine consumes it.
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.WordsOnLine(), 0);
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_TRUE(reader.AtEnd());

  // A final newline adds no extra line, but a blank line after it is one more line to read.
  TWordReader oneLine = TWordReader::fromText("3\n");
  EXPECT_EQ(oneLine.ReadLine(), "3");
  EXPECT_TRUE(oneLine.AtEnd());

  TWordReader emptyLast = TWordReader::fromText("3\n\n");
  emptyLast.ReadLine();
  EXPECT_EQ(emptyLast.ReadLine(), "");
  EXPECT_TRUE(emptyLast.AtEnd());
}

TEST(WordReader, LinesCountedPastSkippedLines) {
  TWordReader reader = TWordReader::fromText("1\r\n\r\n\r\n2 x");
  reader.ReadReal();
  reader.ReadReal();
  EXPECT_EQ(messageOf([&] { reader.ReadReal(); }),
            "Error on Line 4 Item 2\nA floating point number was expected but not found.");
}

// Gives each test its own folder under the system temporary directory, named after the test, and
// removes it with all its contents afterwards.
class WordReaderFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("korva_word_reader_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(WordReaderFile, ReadsAFile) {
  // Binary mode keeps the CRLF endings in the file unchanged.
  std::ofstream(folder_ / "a.kv6d", std::ios::binary) << "1 2\r\n3\r\n";
  TWordReader reader = TWordReader::fromFile(folder_ / "a.kv6d");
  EXPECT_EQ(allWords(reader), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(WordReaderFile, MissingFileOrFolder) {
  std::string missing = messageOf([&] { TWordReader::fromFile(folder_ / "none.kv6d"); });
  // The error for an absent file names that file. Passing the folder itself also fails, with any
  // message.
  EXPECT_NE(missing.find("none.kv6d"), std::string::npos) << missing;
  EXPECT_NE(messageOf([&] { TWordReader::fromFile(folder_); }), "");
}

TEST_F(WordReaderFile, RefusesFilesOver64MB) {
  std::filesystem::path big = folder_ / "big.kv6d";
  std::ofstream(big, std::ios::binary) << "1\n";
  std::filesystem::resize_file(big, TWordReader::kMaxFileBytes + 1); // sparse: nothing written
  std::string message = messageOf([&] { TWordReader::fromFile(big); });
  EXPECT_NE(message.find("larger than 64 MB"), std::string::npos) << message;

  // At exactly kMaxFileBytes the file opens, so the limit is inclusive. The single read stops at
  // "1" before the zero bytes that follow.
  std::filesystem::resize_file(big, TWordReader::kMaxFileBytes);
  TWordReader reader = TWordReader::fromFile(big);
  EXPECT_EQ(reader.ReadInteger(), 1);
}

TEST(WordReader, DecimalPointWhateverTheLocale) {
  // In this locale the C library's decimal separator is a comma. When the locale is not installed,
  // the test is skipped.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  TWordReader reader = TWordReader::fromText("0.5 0,5");
  long double value = reader.ReadReal();
  std::string message = messageOf([&] { reader.ReadReal(); });
  // The C locale is restored before the assertions, so the tests after this one run in it.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(value, 0.5L);
  // A German locale must not turn "0,5" into a number: it is refused as a decimal comma.
  EXPECT_EQ(message, "Error on Line 1 Item 2\n0,5 looks like a decimal comma; KORVA reads '.' as the decimal point");
}

TEST(WordReader, LargeInputGivesThePlace) {
  // One 10 MB line of numbers with a letter at the end.
  std::string line;
  for (int i = 0; i < 5'000'000; ++i) line += "7 ";
  TWordReader reader = TWordReader::fromText("1\n" + line + "x\n");
  reader.ReadInteger();
  long double sum = 0;
  std::string message = messageOf([&] {
    for (;;) sum += reader.ReadReal();
  });
  EXPECT_EQ(sum, 35'000'000);
  EXPECT_EQ(message, "Error on Line 2 Item 5000001\nA floating point number was expected but not found.");

  // 10 MB of bytes that are no numbers, on lines of every length.
  std::string noise(10'000'000, '\0');
  // A fixed seed makes the pseudo-random bytes the same on every run. The bytes include newlines,
  // which give lines of varying lengths.
  unsigned state = 12345;
  for (char& c : noise) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 16);
  }
  TWordReader noisy = TWordReader::fromText(noise);
  // Whichever word fails first, the error must be the real-number one. Because messageOf catches
  // only EInOutError, any other exception fails the test.
  EXPECT_NE(messageOf([&] {
              for (;;) noisy.ReadReal();
            }).find("A floating point number was expected"),
            std::string::npos);
}

} // namespace
} // namespace korva
