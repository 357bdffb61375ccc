// Any bytes as a project data file: the reader either reads a project or
// throws InputError, and a project that reads is analysed to the end; no
// input crashes the engine or reads past its tables.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "driver/analysis.h"
#include "driver/project_reader.h"
#include "model/input_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream console, report, plot;
  auto state = std::make_unique<korva::RunState>(console, report, plot);
  try {
    state->input = korva::readProjectFile(in, "fuzz.kv6d");
  } catch (const korva::InputError&) {
    return 0;
  }
  state->labels = korva::SetUnitLabels(state->input.unitSystem);
  korva::analyseProject(*state);
  return 0;
}
