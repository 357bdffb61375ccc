// Any bytes as an AGS4 file (so the seeds are files as they are); the
// length chooses the project's units and whether the first listed test is
// named or none is. The list and the read give checked points, or a
// reading error.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/project/ags_file.h"
#include "cone_points_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const int unitSystem = static_cast<int>(size % 2) + 1;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string choice;
  try {
    korva::TWordReader list = korva::TWordReader::fromText(text);
    const std::vector<korva::TAgsTest> tests = korva::ListAgsTests(list);
    if (tests.empty()) std::abort(); // a file without tests is refused
    if (size % 4 >= 2) choice = tests.front().Choice();
  } catch (const korva::EInOutError&) {
  }
  try {
    korva::TWordReader reader = korva::TWordReader::fromText(text);
    korva::fuzz::CheckConePoints(korva::ReadAgsSounding(reader, choice), unitSystem);
  } catch (const korva::EInOutError&) {
  }
  return 0;
}
