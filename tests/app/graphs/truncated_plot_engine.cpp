// An engine that completes its run but writes a plot data file ending after
// the capacity curves: the results of a run that cannot be read whole.
#include <cstdint>
#include <fstream>
#include <string>

namespace {

std::string Field(std::istream& in) {
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

} // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t _IKORVA(std::int32_t) {
  std::ifstream names("names.dat", std::ios::binary);
  Field(names); // version
  Field(names); // project
  const std::string report = Field(names), plot = Field(names);
  std::ofstream(report, std::ios::binary) << "report\n";
  std::ofstream(plot, std::ios::binary) << "1 2 1 4\n0 0 0 0 0\n1 10 5 15 2\n";
  return 0;
}
