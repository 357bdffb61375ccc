// Any bytes as the file-name list, with the console answering from the same bytes.
#include <cstdint>
#include <sstream>
#include <string>

#include "driver/names_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream list(text), console(text);
  std::ostringstream out;
  korva::readNamesFile(list, console, out);
  return 0;
}
