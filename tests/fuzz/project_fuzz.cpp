// Any bytes as a project data file: the reader either reads a project or
// throws InputError; it never crashes or reads past its tables.
#include <cstdint>
#include <sstream>
#include <string>

#include "driver/input_error.h"
#include "driver/project_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    korva::readProjectFile(in, "fuzz.kv6d");
  } catch (const korva::InputError&) {
  }
  return 0;
}
