// Any bytes as a project data file of either layout (the first byte
// chooses): the load either reads a project or reports where it stopped, and
// what it reads saves, loads and saves again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/project/program_data.h"
#include "app/project/project_file_writer.h"
#include "app/project/project_tables.h"

namespace {

struct Project {
  korva::ProjectTables tables;
  korva::TProgramData data{tables};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool currentLayout = (data[0] & 1) == 0;
  auto first = std::make_unique<Project>();
  const korva::TLoadReport report =
      first->data.LoadText(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), currentLayout);
  if (report.readError) return 0;
  const std::string saved = korva::ProjectFileText(first->data);
  auto second = std::make_unique<Project>();
  if (second->data.LoadText(saved, true).readError) std::abort();
  if (korva::ProjectFileText(second->data) != saved) std::abort();
  return 0;
}
