// Any bytes as grid-table definitions: reading either gives tables or throws
// EReadError, and what reads is written, read and written again to the same
// text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "components/entry/grid_table.h"
#include "components/entry/table_errors.h"
#include "components/entry/table_registry.h"
#include "components/entry/table_stream.h"

namespace {

std::string ReadAndWrite(std::string_view text) {
  korva::TTableRegistry registry;
  auto tables = korva::ReadTables(text, registry);
  std::vector<const korva::TGridTable*> all;
  for (const auto& table : tables) all.push_back(table.get());
  return korva::WriteTables(all);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::string first;
  try {
    first = ReadAndWrite(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const korva::EReadError&) {
    return 0;
  }
  if (ReadAndWrite(first) != first) std::abort();
  return 0;
}
