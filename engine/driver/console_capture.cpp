/*
 * A streambuf that appends every character written to its own text and passes it on to an optional
 * target buffer; lines() splits that text afterwards.
 */
#include "driver/console_capture.h"

namespace korva {

std::vector<std::string> ConsoleCapture::lines() const {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text_.size()) {
    size_t end = text_.find('\n', start);
    if (end == std::string::npos) end = text_.size();
    const size_t first = text_.find_first_not_of(" \t\r", start);
    // A line holding only blanks gives npos or a position past its end, so it is skipped.
    if (first < end) {
      const size_t last = text_.find_last_not_of(" \t\r", end - 1);
      out.push_back(text_.substr(first, last + 1 - first));
    }
    start = end + 1;
  }
  return out;
}

ConsoleCapture::int_type ConsoleCapture::overflow(int_type c) {
  // EOF is not kept or forwarded, and not_eof reports success.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  text_.push_back(traits_type::to_char_type(c));
  return target_ ? target_->sputc(traits_type::to_char_type(c)) : c;
}

std::streamsize ConsoleCapture::xsputn(const char* s, std::streamsize n) {
  text_.append(s, static_cast<size_t>(n));
  return target_ ? target_->sputn(s, n) : n;
}

int ConsoleCapture::sync() { return target_ ? target_->pubsync() : 0; }

} // namespace korva
