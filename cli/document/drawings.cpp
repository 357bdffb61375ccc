/*
 * Writes and reads a stream of length-prefixed drawings. Each drawing is a header "KIND LENGTH\n"
 * followed by exactly LENGTH bytes, so the bytes may hold spaces and line ends. ReadDrawings walks
 * the headers in turn, collects SVGs in stream order and keeps one PDF.
 */
#include "drawings.h"

#include <charconv>
#include <stdexcept>

namespace korva::doc {

void AppendDrawing(std::string& stream, std::string_view kind, std::string_view bytes) {
  stream.append(kind).append(" ").append(std::to_string(bytes.size())).append("\n").append(bytes);
}

Drawings ReadDrawings(std::string_view stream) {
  Drawings drawings;
  while (!stream.empty()) {
    // Example: "pdf 3\nabc" gives blank 3 and end 5. The digits "3" give length 3, the bytes are
    // "abc", and 5 + 1 + 3 = 9 characters are removed.
    const size_t blank = stream.find(' '), end = stream.find('\n');
    size_t length = 0;
    const char* digits = stream.data() + blank + 1;
    if (blank == std::string_view::npos || end == std::string_view::npos || blank > end ||
        std::from_chars(digits, stream.data() + end, length).ptr != stream.data() + end || length > stream.size() - end - 1)
      throw std::runtime_error("the drawings do not read");
    const std::string_view kind = stream.substr(0, blank), bytes = stream.substr(end + 1, length);
    if (kind == "svg") drawings.svgs.emplace_back(bytes);
    else if (kind == "pdf") drawings.pdf = bytes;
    else throw std::runtime_error("a drawing of the kind '" + std::string(kind) + "'");
    stream.remove_prefix(end + 1 + length);
  }
  return drawings;
}

} // namespace korva::doc
