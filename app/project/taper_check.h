// The taper test made before every analysis: under the FHWA method a tapered
// pile must not narrow to a negative diameter at its tip.
#pragma once

#include <string>

namespace korva {

class TProgramData;

struct TTaperCheck {
  bool passes = true;
  std::string message; // the warning when it fails
};

TTaperCheck CheckTaperAngle(const TProgramData& project);

} // namespace korva
