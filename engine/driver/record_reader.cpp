/*
 * A free-format token reader. beginRecord marks that the next value must come from a fresh line.
 * nextToken skips separators and pulls further lines while a record is short. The typed readers
 * parse each token and report failures through fail, which throws InputError with the place and
 * the record number. line_, pos_ and lineLoaded_ are shared by every reader, so calls must follow
 * the file's order of fields.
 */
#include "driver/record_reader.h"

#include <climits>
#include <cmath>

#include "common/number_parse.h"
#include "common/text_input.h"
#include "model/input_error.h"

namespace korva {
namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

// A token shown in a message: short, and without control characters.
std::string printable(std::string_view token) {
  std::string s;
  for (char c : token.substr(0, 40)) s += (static_cast<unsigned char>(c) < 32 || c == 127) ? '?' : c;
  if (token.size() > 40) s += "...";
  return s;
}

} // namespace

RecordReader::RecordReader(std::string fileLabel, std::istream& in)
    : fileLabel_(std::move(fileLabel)), in_(in) {}

void RecordReader::beginRecord(int number, std::string what) {
  record_ = number;
  what_ = std::move(what);
  lineLoaded_ = false; // a record begins on a new line
}

bool RecordReader::nextLine() {
  if (!std::getline(in_, line_)) return false;
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  // Only the first line can carry a byte-order mark; erasing the difference in length removes
  // exactly what withoutByteOrderMark strips.
  if (++lineNumber_ == 1) line_.erase(0, line_.size() - withoutByteOrderMark(line_).size());
  pos_ = 0;
  itemsOnLine_ = 0;
  lineLoaded_ = true;
  return true;
}

std::string RecordReader::where() const {
  std::string place = fileLabel_ + ", record " + std::to_string(record_);
  if (!what_.empty()) place += " (" + what_ + ")";
  return place;
}

void RecordReader::fail(const std::string& problem) const { throw InputError(where() + ": " + problem, record_); }

std::string RecordReader::nextToken(std::string_view field) {
  for (;;) {
    if (!lineLoaded_ && !nextLine()) fail("the file ends before the " + std::string(field));
    while (pos_ < line_.size() && isSeparator(line_[pos_])) ++pos_;
    if (pos_ < line_.size()) break;
    // A line with nothing left is given up, so one record may run over several lines; end of file
    // inside a record fails and names the field.
    lineLoaded_ = false; // short record: go on to the next line
  }
  size_t start = pos_;
  while (pos_ < line_.size() && !isSeparator(line_[pos_])) ++pos_;
  ++itemsOnLine_;
  // A comma between two digits of the value's word is a decimal comma, not a separator.
  const std::string_view word = wordAround(line_, start);
  if (hasDecimalComma(word) && blankParted(line_))
    throw InputError(where() + ", line " + std::to_string(lineNumber_) + ", item " + std::to_string(itemsOnLine_) +
                     ": " + decimalCommaMessage(printable(word)),
                     record_);
  return line_.substr(start, pos_ - start);
}

real RecordReader::readReal(std::string_view field) {
  std::string token = nextToken(field);
  std::string text = token;
  for (char& c : text)
    if (c == 'd' || c == 'D') c = 'E'; // Fortran double-precision exponent
  real value = 0;
  if (parseReal(text, value) != ParseResult::ok)
    fail("expected a number for the " + std::string(field) + ", found '" + printable(token) + "'");
  return value;
}

int RecordReader::readInt(std::string_view field) {
  std::string token = nextToken(field);
  int value = 0;
  switch (parseInteger(token, value)) {
    case ParseResult::ok: return value;
    case ParseResult::outOfRange: fail("the " + std::string(field) + " " + printable(token) + " is out of range");
    // An invalid token falls through to the whole-number message. fail never returns, so no value
    // is needed after it.
    case ParseResult::invalid: break;
  }
  fail("expected a whole number for the " + std::string(field) + ", found '" + printable(token) + "'");
}

int RecordReader::readCode(std::string_view field) {
  std::string token = nextToken(field);
  real value = 0;
  // 1.0 is accepted as 1 and 1.5 is refused. The range check comes before the cast, since
  // converting a double outside the int range is undefined.
  if (parseReal(token, value) != ParseResult::ok || value != std::trunc(value))
    fail("expected a whole number for the " + std::string(field) + ", found '" + printable(token) + "'");
  if (value < INT_MIN || value > INT_MAX) fail("the " + std::string(field) + " " + printable(token) + " is out of range");
  return static_cast<int>(value);
}

int RecordReader::readCount(std::string_view field, int lo, int hi) {
  int n = readInt(field);
  if (n < lo || n > hi)
    fail("the " + std::string(field) + " must lie between " + std::to_string(lo) + " and " +
         std::to_string(hi) + ", found " + std::to_string(n));
  return n;
}

bool RecordReader::moreOnLine() const {
  // It looks only at the rest of the current line and never loads a new one, so it is false right
  // after beginRecord.
  if (!lineLoaded_) return false;
  for (size_t i = pos_; i < line_.size(); ++i)
    if (!isSeparator(line_[i])) return true;
  return false;
}

bool RecordReader::recordPresent() {
  // Lines are loaded until one holds a value, so blank lines are passed over; false means the file
  // ended first.
  while (!moreOnLine())
    if (!nextLine()) return false;
  return true;
}

std::string RecordReader::readText(std::string_view field, size_t width) {
  if (!nextLine()) fail("the file ends before the " + std::string(field));
  lineLoaded_ = false; // a text record takes the whole line
  std::string text = line_.substr(0, width);
  // The line is always consumed whole and comes back exactly width characters long: cut when
  // longer, padded with blanks when shorter.
  text.append(width - text.size(), ' ');
  return text;
}

} // namespace korva
