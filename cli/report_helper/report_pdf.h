// The calculation report as PDF: portrait pages of A4 or Letter with the
// document's title at the head and "Page n of N" at the foot of every page;
// each section after the first begins a page, a figure is never split, a
// table carries on over pages with its heading row repeated. Text is
// Liberation Sans, embedded; figures are vector drawings.
#pragma once

#include <QIODevice>

#include <string>

#include "document/document.h"

namespace korva::doc {

enum class Paper { A4, Letter };

// Writes the PDF into `device`. Returns an empty text, or what went wrong.
std::string WriteReportPdf(const Document& document, Paper paper, QIODevice& device);

} // namespace korva::doc
