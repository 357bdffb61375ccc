// A run's state is not cleared as a whole when it is made: what a run
// prints must not depend on what its memory held before.
#include "model/run_state.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>

#include <gtest/gtest.h>

#include "driver/analysis.h"
#include "driver/cone_reader.h"
#include "driver/project_reader.h"
#include "driver/run.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

struct Printed {
  int status = -1;
  std::string report, plot, console;
};

// Memory for one run's state, kept from run to run as a sweep's thread
// keeps its heap.
class StateMemory {
public:
  StateMemory() : bytes_(::operator new(sizeof(RunState), std::align_val_t(alignof(RunState)))) {}
  ~StateMemory() { ::operator delete(bytes_, std::align_val_t(alignof(RunState))); }
  StateMemory(const StateMemory&) = delete;
  StateMemory& operator=(const StateMemory&) = delete;
  void fill(unsigned char byte) { std::memset(bytes_, byte, sizeof(RunState)); }

  // The analysis of a project, its state made in this memory as it is.
  Printed run(const fs::path& project) {
    std::ifstream in(project, std::ios::binary), cone(fs::path(project).replace_extension(".cpt"), std::ios::binary);
    std::ostringstream console, report, plot;
    RunState* s = new (bytes_) RunState(console, report, plot);
    s->input = readProjectFile(in, project.filename().string());
    if (cone) s->cone = readConeFile(cone, "cone");
    s->labels = SetUnitLabels(s->input.unitSystem);
    Printed out;
    out.status = analyseProject(*s);
    s->~RunState();
    out.report = report.str();
    out.plot = plot.str();
    out.console = console.str();
    return out;
  }

private:
  void* bytes_;
};

void expectSame(const Printed& run, const Printed& expected, const std::string& what) {
  EXPECT_EQ(run.status, expected.status) << what;
  EXPECT_EQ(run.report, expected.report) << what;
  EXPECT_EQ(run.plot, expected.plot) << what;
  EXPECT_EQ(run.console, expected.console) << what;
}

// Every project on clear memory, on memory of all ones (NaN in a double),
// and on the memory another project's run left.
TEST(RunState, ResultsDoNotDependOnWhatItsMemoryHeld) {
  std::vector<fs::path> projects;
  for (const char* folder : {"/examples", "/tests/engine/data", "/bench/projects"})
    for (const auto& entry : fs::recursive_directory_iterator(KORVA_SOURCE_DIR + std::string(folder)))
      if (entry.path().extension() == ".kv6d") projects.push_back(entry.path());
  ASSERT_GE(projects.size(), 9u);
  StateMemory memory;
  for (const fs::path& project : projects) {
    memory.fill(0x00);
    const Printed clear = memory.run(project);
    EXPECT_EQ(clear.status, kRunCompleted) << project;
    EXPECT_GT(clear.report.size(), 1000u) << project;
    memory.fill(0xFF);
    expectSame(memory.run(project), clear, project.string() + " on all ones");
    for (const fs::path& before : projects) {
      if (before == project) continue;
      memory.run(before);
      expectSame(memory.run(project), clear, project.string() + " after " + before.filename().string());
    }
  }
}

} // namespace
} // namespace korva
