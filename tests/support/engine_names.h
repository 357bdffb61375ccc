// What a stand-in for the engine library reads when it is called: the
// file-name list names.dat in the current folder, one name a line.
#pragma once

#include <fstream>
#include <string>

namespace korva::test {

struct EngineNames {
  std::string version, project, report, plot, cone;
};

inline EngineNames ReadEngineNames() {
  std::ifstream in("names.dat", std::ios::binary);
  auto field = [&in] {
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
  };
  EngineNames names;
  names.version = field();
  names.project = field();
  names.report = field();
  names.plot = field();
  names.cone = field();
  return names;
}

} // namespace korva::test
