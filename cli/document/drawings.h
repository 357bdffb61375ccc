// What the report helper hands back on its standard output: each drawing
// as a line "svg LENGTH" or "pdf LENGTH" and then its bytes, the figures'
// SVG files in the document's order of figures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva::doc {

struct Drawings {
  std::vector<std::string> svgs;
  std::string pdf;
};

void AppendDrawing(std::string& stream, std::string_view kind, std::string_view bytes);

// Throws std::runtime_error when the stream is not such drawings.
Drawings ReadDrawings(std::string_view stream);

} // namespace korva::doc
