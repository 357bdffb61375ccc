// The calculation report as one self-contained HTML file: inline CSS and
// the figures as inline SVG, no script and nothing fetched. Printed from a
// browser, each section after the first begins a page (A4 or Letter, as
// the printer has it), figures and table rows stay whole and the table
// headings repeat.
#pragma once

#include <string>
#include <vector>

#include "document.h"

namespace korva::doc {

// The border colour of every figure's box, which a test finds in a picture of the page.
inline constexpr const char* kFigureBorderColour = "#7f8c9d";

// `svgs` holds the figures' SVG files in the order of Figures(document).
std::string HtmlDocument(const Document& document, const std::vector<std::string>& svgs);

} // namespace korva::doc
