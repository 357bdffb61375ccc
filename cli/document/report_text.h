// Texts of the calculation report taken from the project and the window
// program's captions: made valid UTF-8, freed of menu accelerators and of
// runs of blanks, with unit powers written as superscripts.
#pragma once

#include <string>
#include <string_view>

namespace korva::doc {

// Bytes that do not form UTF-8 are taken as Latin-1 characters (a project
// title written in a legacy encoding keeps its accented letters).
std::string Utf8Text(std::string_view bytes);

// "&Outer Diameter, OD (in)" gives "Outer Diameter, OD (in)": the
// accelerator marks gone, blanks collapsed and trimmed.
std::string PlainCaption(std::string_view caption);

// "lbs/ft^3" gives "lbs/ft³"; powers 2 and 3.
std::string UnitText(std::string_view unit);

} // namespace korva::doc
