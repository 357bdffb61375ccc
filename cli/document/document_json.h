// The document as JSON, the form in which `korva report` hands it to its
// drawing helper: every text, every table cell, and each figure's data (a
// graph's captions, units, curves and layers, or the elevation view's
// outline, layers and world rectangle).
#pragma once

#include <string>

#include "document.h"

namespace korva::doc {

std::string DocumentJson(const Document& document);

// The document back; throws std::runtime_error naming what does not read.
Document DocumentFromJson(const std::string& text);

} // namespace korva::doc
