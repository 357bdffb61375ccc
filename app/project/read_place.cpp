/*
 * Writes and parses the "Error on Line N Item M" prefix that the word reader puts on its messages,
 * and reads counts with a bound. SplitReadMessage reverses PlaceText. When the prefix does not
 * parse, it keeps the whole message as the problem, with line and item left at 0.
 */
#include "app/project/read_place.h"

#include <charconv>

#include "app/project/word_reader.h"

namespace korva {
namespace {

const std::string kLineKey = "Error on Line ";
const std::string kItemKey = " Item ";

// The whole number at the start of text; false when there is none.
bool LeadingNumber(const std::string& text, size_t at, int& value, size_t& end) {
  auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  // end is set even when parsing fails; callers use it only after a success.
  end = static_cast<size_t>(ptr - text.data());
  return ec == std::errc() && end > at;
}

} // namespace

std::string PlaceText(const TWordReader& reader) {
  return kLineKey + std::to_string(reader.LineNumber()) + kItemKey + std::to_string(reader.WordIndex()) + "\n";
}

TReadPlace SplitReadMessage(const std::string& message) {
  TReadPlace place;
  place.problem = message;
  // rfind at position 0 tests whether the message starts with the prefix.
  if (message.rfind(kLineKey, 0) != 0) return place;
  int line = 0, item = 0;
  size_t end = 0;
  if (!LeadingNumber(message, kLineKey.size(), line, end) || message.compare(end, kItemKey.size(), kItemKey) != 0) return place;
  if (!LeadingNumber(message, end + kItemKey.size(), item, end)) return place;
  place.line = line;
  place.item = item;
  while (end < message.size() && (message[end] == '\n' || message[end] == '\r')) ++end;
  place.problem = message.substr(end);
  return place;
}

int ReadCount(TWordReader& reader, int most, const std::string& what) {
  const int n = reader.ReadInteger();
  if (n < 0 || n > most)
    throw EInOutError(PlaceText(reader) + "The " + what + " must lie between 0 and " + std::to_string(most) + ".");
  return n;
}

} // namespace korva
