// The reader of the window program's numeric text files: the whole file in
// memory as lines of blank- or tab-separated words, handed out one at a time
// as reals, integers or whole lines, with messages that give the place.
// CRLF and LF end a line; a byte-order mark at the start of the file is
// skipped; lines without words are skipped where a word is expected; numbers
// are read in the C notation whatever the locale, and a word with a comma
// between two digits is refused as a decimal comma.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korva {

// A file that cannot be opened or does not hold what its reader expects; the
// message is for the user.
class EInOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One line: its full text as read (without the line end) and its words.
// Leading and trailing blanks and control characters are no part of a word;
// a word ends before a blank or a tab.
class TWordContainer {
 public:
  explicit TWordContainer(std::string text = {});

  const std::string& Text() const { return text_; }
  int Count() const { return count_; }
  // The word after byte offset `from` of the text (empty when none), and the
  // offset just past it.
  std::string_view WordAfter(std::size_t& from) const;

 private:
  std::string text_;
  std::size_t end_ = 0; // before the trailing blanks and control characters
  int count_ = 0;
};

class TWordReader {
 public:
  // Files larger than this are refused before they are read.
  static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

  // Throws EInOutError when the file cannot be opened or read, or is too large.
  static TWordReader fromFile(const std::filesystem::path& path);
  static TWordReader fromText(std::string text);

  // True when every line has been passed.
  bool AtEnd() const;
  // The number of words of the current line.
  int WordsOnLine() const;
  // The next word, on the current line or the next line with words; at the
  // end "This file either invalid or incomplete.".
  std::string NextWord();
  // The next word as a finite real in the C notation.
  long double ReadReal();
  // The next word as a whole number within 32 bits (12, 12.0 and 1.2E1 read as 12).
  int ReadInteger();
  // The full text of the current line as read; the reader moves to the start
  // of the next line, whatever words of this one were handed out.
  std::string ReadLine();

  // Leaves the rest of the current line unread and moves to the next line
  // with words: the start of a record that a file may end before. False at
  // the end of the file.
  bool NextLineWithWords();

  // The current line, counted from 1, and the words of it handed out.
  int LineNumber() const { return line_ + 1; }
  int WordIndex() const { return word_; }

 private:
  explicit TWordReader(std::string text);
  void nextLine();
  [[noreturn]] void failOnWord(std::string_view expected) const;
  // A word that is not the number expected: a decimal comma says so.
  [[noreturn]] void failOnNumber(std::string_view word, std::string_view expected) const;

  std::string text_;          // the whole file
  std::size_t nextStart_ = 0; // where the line after the current one starts
  bool atEnd_ = false;
  TWordContainer current_;
  std::size_t wordPos_ = 0; // offset in the current line after the last word handed out
  int line_ = 0;            // index of the current line
  int word_ = 0;            // words of the current line handed out
};

} // namespace korva
