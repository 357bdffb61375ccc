// Any bytes as a numeric text file, read as a project reader would: a mix of
// reals, integers and whole lines chosen by the bytes themselves.
#include <cstdint>
#include <string>

#include "app/project/word_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  korva::TWordReader reader = korva::TWordReader::fromText(std::string(reinterpret_cast<const char*>(data), size));
  try {
    for (size_t i = 0; !reader.AtEnd(); ++i) {
      switch (size == 0 ? 0 : data[i % size] % 4) {
        case 0: reader.ReadReal(); break;
        case 1: reader.ReadInteger(); break;
        case 2: reader.ReadLine(); break;
        default: reader.NextWord(); break;
      }
    }
  } catch (const korva::EInOutError&) {
  }
  return 0;
}
