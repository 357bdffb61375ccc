// Any bytes as a cone data file.
#include <cstdint>
#include <sstream>
#include <string>

#include "driver/cone_reader.h"
#include "model/input_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  // The bytes are copied whole into a string stream, so embedded zero bytes reach the reader too.
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    // Only InputError is caught; any other exception ends the process, which the fuzzer then
    // reports.
    korva::readConeFile(in, "fuzz.cpt");
  } catch (const korva::InputError&) {
  }
  return 0;
}
