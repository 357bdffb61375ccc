/*
 * Splits a file or a text into lines and each line into words, then hands out words, numbers and
 * whole lines in order, keeping the line number and word index that error messages quote.
 * TWordReader holds the whole text and one current line as a TWordContainer, and calls nextLine as
 * each line runs out of words. NextWord crosses line ends without notice, and ReadLine takes the
 * current line whole. Every failure throws EInOutError.
 */
#include "app/project/word_reader.h"

#include <cerrno>
#include <cmath>
#include <fstream>
#include <system_error>

#include "common/number_parse.h"
#include "common/text_input.h"

namespace korva {
namespace {

constexpr const char* kIncomplete = "This file either invalid or incomplete.";

// Blanks and control characters, which no word starts or ends with.
bool isTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

} // namespace

// Trailing blanks and control characters are cut first; count_ is then found by calling WordAfter
// until it returns empty.
TWordContainer::TWordContainer(std::string text) : text_(std::move(text)), end_(text_.size()) {
  while (end_ > 0 && isTrimmed(text_[end_ - 1])) --end_;
  for (std::size_t pos = 0; !WordAfter(pos).empty();) ++count_;
}

// Leading blanks and control characters are all skipped, but a word ends only at a space or a tab.
std::string_view TWordContainer::WordAfter(std::size_t& from) const {
  std::size_t start = from;
  while (start < end_ && isTrimmed(text_[start])) ++start;
  std::size_t stop = start;
  while (stop < end_ && text_[stop] != ' ' && text_[stop] != '\t') ++stop;
  // from is left just past the word, so the next call continues from there; once only trimmed
  // characters remain, the result is empty.
  from = stop;
  return std::string_view(text_).substr(start, stop - start);
}

TWordReader TWordReader::fromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::error_code directory;
  // A directory is tested separately and reported with EISDIR; any other failure to open reports
  // errno.
  if (!in || std::filesystem::is_directory(path, directory))
    throw EInOutError("Cannot open " + path.string() + ": " +
                      std::generic_category().message(in ? EISDIR : errno) + ".");
  const std::string tooLarge = path.string() + " is larger than 64 MB and is not read.";
  std::error_code noSize;
  // The size test refuses a large regular file before reading it. When the size cannot be found,
  // the check inside the loop still applies.
  if (std::uintmax_t size = std::filesystem::file_size(path, noSize); !noSize && size > kMaxFileBytes)
    throw EInOutError(tooLarge);
  std::string text; // read in pieces, as a device or pipe has no size
  char buffer[1 << 16];
  // The last partial read fails but still sets gcount, so the tail is appended.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    // The text can exceed the limit by at most one buffer before the throw.
    if (text.size() > kMaxFileBytes) throw EInOutError(tooLarge);
  }
  if (in.bad()) throw EInOutError("Cannot read " + path.string() + ".");
  return TWordReader(std::move(text));
}

TWordReader TWordReader::fromText(std::string text) { return TWordReader(std::move(text)); }

TWordReader::TWordReader(std::string text) : text_(std::move(text)), line_(-1) {
  // Erases the byte order mark by the difference in length between the text with and without it.
  text_.erase(0, text_.size() - withoutByteOrderMark(text_).size());
  nextLine();
}

void TWordReader::nextLine() {
  ++line_;
  word_ = 0;
  wordPos_ = 0;
  // An empty file is one empty line; a line end at the end of the file starts no line.
  if (nextStart_ > text_.size() || (nextStart_ == text_.size() && line_ > 0)) {
    atEnd_ = true;
    current_ = TWordContainer();
    return;
  }
  std::size_t lineEnd = text_.find('\n', nextStart_);
  // Without a newline the next start lies past the end, so the following call ends the text.
  std::size_t next = lineEnd == std::string::npos ? text_.size() + 1 : lineEnd + 1;
  if (lineEnd == std::string::npos) lineEnd = text_.size();
  // Drops a CR before the LF, so CR LF lines read the same as LF lines.
  if (lineEnd > nextStart_ && text_[lineEnd - 1] == '\r') --lineEnd;
  current_ = TWordContainer(text_.substr(nextStart_, lineEnd - nextStart_));
  nextStart_ = next;
}

bool TWordReader::AtEnd() const { return atEnd_; }

bool TWordReader::NextLineWithWords() {
  // Skips lines that have no words; returns false once the text is used up.
  do nextLine();
  while (!atEnd_ && current_.Count() == 0);
  return !atEnd_;
}

int TWordReader::WordsOnLine() const { return current_.Count(); }

std::string TWordReader::NextWord() {
  while (!atEnd_ && word_ == current_.Count()) nextLine();
  if (atEnd_) throw EInOutError(kIncomplete);
  ++word_;
  return std::string(current_.WordAfter(wordPos_));
}

void TWordReader::failOnWord(std::string_view expected) const {
  // NextWord has already counted the word, so word_ is the 1-based index of the word just read.
  throw EInOutError("Error on Line " + std::to_string(LineNumber()) + " Item " + std::to_string(word_) + "\n" +
                    std::string(expected));
}

long double TWordReader::ReadReal() {
  long double value = 0;
  const std::string word = NextWord();
  if (parseReal(word, value) != ParseResult::ok) failOnNumber(word, "A floating point number was expected but not found.");
  return value;
}

int TWordReader::ReadInteger() {
  long double value = 0;
  const std::string word = NextWord();
  // The value must be whole and within 32-bit range: "3.0" reads as 3, while "3.5" and "1e12" are
  // refused.
  if (parseReal(word, value) != ParseResult::ok || value != std::trunc(value) || value < INT32_MIN ||
      value > INT32_MAX)
    failOnNumber(word, "An integer was expected but not found.");
  return static_cast<int>(value);
}

void TWordReader::failOnNumber(std::string_view word, std::string_view expected) const {
  // failOnWord throws, so the general message is reached only when the word has no decimal comma.
  if (hasDecimalComma(word)) failOnWord(decimalCommaMessage(word));
  failOnWord(expected);
}

std::string TWordReader::ReadLine() {
  // Returns the current line's text however many of its words were read, then moves to the next
  // line.
  if (atEnd_) throw EInOutError(kIncomplete);
  std::string line = current_.Text();
  nextLine();
  return line;
}

} // namespace korva
