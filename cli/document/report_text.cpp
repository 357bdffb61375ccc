/*
 * Turns raw bytes and window captions into report text. Utf8Text keeps each well-formed UTF-8
 * sequence that sequenceLength finds, and re-encodes any other byte as the two-byte UTF-8 form of
 * its Latin-1 value. PlainCaption drops accelerator ampersands and extra blanks, and UnitText
 * turns ^2 and ^3 into superscripts through replaceAll.
 */
#include "report_text.h"

namespace korva::doc {
namespace {

// The length of the UTF-8 sequence at `at`, or 0 when the bytes there do not form one.
size_t sequenceLength(std::string_view s, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  // Continuation bytes 0x80 to 0xbf and the leads 0xc0 and 0xc1 give 0, so such a byte falls back
  // to Latin-1 in Utf8Text.
  const size_t length = lead >= 0xf0 && lead <= 0xf4 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 && lead < 0xe0 ? 2 : 0;
  if (length == 0 || at + length > s.size()) return 0;
  for (size_t i = 1; i < length; ++i)
    if ((byte(at + i) & 0xc0) != 0x80) return 0;
  // Overlong forms and surrogates are not UTF-8.
  if (lead == 0xe0 && byte(at + 1) < 0xa0) return 0;
  if (lead == 0xed && byte(at + 1) >= 0xa0) return 0;
  if (lead == 0xf0 && byte(at + 1) < 0x90) return 0;
  if (lead == 0xf4 && byte(at + 1) >= 0x90) return 0;
  return length;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The next search starts after the inserted text, so an inserted text that contains `from` is
  // not replaced again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

} // namespace

std::string Utf8Text(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size();) {
    const size_t length = sequenceLength(bytes, at);
    if (length > 0) {
      text.append(bytes.substr(at, length));
      at += length;
      continue;
    }
    const unsigned char latin1 = static_cast<unsigned char>(bytes[at++]);
    // The top two bits go into the lead byte and the low six into the continuation byte. For
    // example, 0xe9 becomes 0xc3 0xa9.
    text += static_cast<char>(0xc0 | latin1 >> 6);
    text += static_cast<char>(0x80 | (latin1 & 0x3f));
  }
  return text;
}

std::string PlainCaption(std::string_view caption) {
  std::string text;
  for (char c : caption) {
    if (c == '&') continue;
    // A blank is dropped at the start and after another blank, so runs collapse to one. Ampersands
    // are skipped first, so "a & b" gives "a b". A single trailing blank is removed below.
    if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
    text += c;
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string UnitText(std::string_view unit) {
  std::string text(unit);
  replaceAll(text, "^2", "\u00b2");
  replaceAll(text, "^3", "\u00b3");
  return text;
}

} // namespace korva::doc
