// Any bytes as a GEF file (so the seeds are files as they are); the length's
// parity chooses the project's units. A read gives checked points, or a
// reading error.
#include <cstdint>
#include <string>

#include "app/project/cpt_readings.h"
#include "app/project/gef_file.h"
#include "cone_points_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const int unitSystem = static_cast<int>(size % 2) + 1;
  korva::TWordReader reader = korva::TWordReader::fromText(std::string(reinterpret_cast<const char*>(data), size));
  try {
    korva::fuzz::CheckConePoints(korva::ReadGefSounding(reader), unitSystem);
  } catch (const korva::EInOutError&) {
  }
  return 0;
}
