// Any bytes as a file of cone readings: the first four bytes choose the
// layout (header lines, data lines, columns, Ua), the rest is the file. A
// read gives the points asked for in order of depth, or a reading error.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/project/cpt_readings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const korva::TCptLayout layout{data[0] % 60, data[1] * 5, data[2] % 24, data[3] % 2 ? 1000.0L : 1.0L};
  korva::TWordReader reader = korva::TWordReader::fromText(std::string(reinterpret_cast<const char*>(data + 4), size - 4));
  try {
    const std::vector<korva::ConePoint> points = korva::ReadCptReadings(reader, layout);
    if (static_cast<int>(points.size()) != layout.dataLines) std::abort();
    for (size_t i = 1; i < points.size(); ++i)
      if (points[i].depth < points[i - 1].depth) std::abort();
  } catch (const korva::EInOutError&) {
  }
  return 0;
}
