// Every example project runs to the end and prints only numbers.
#include <filesystem>

#include <gtest/gtest.h>

#include "support/run_project.h"

namespace korva {
namespace {

TEST(Examples, EveryProjectRunsAndPrintsNoNonNumbers) {
  int projects = 0;
  // Walks every .kv6d file under the examples folder and pairs it with the .cpt file of the same
  // stem when there is one; otherwise it passes empty cone text.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(KORVA_SOURCE_DIR "/examples")) {
    if (entry.path().extension() != ".kv6d") continue;
    ++projects;
    std::filesystem::path cone = entry.path();
    cone.replace_extension(".cpt");
    auto out = test::runProjectText(test::readFile(entry.path()),
                                    std::filesystem::exists(cone) ? test::readFile(cone) : "");
    EXPECT_EQ(out.status, kRunCompleted) << entry.path() << "\n" << out.console;
    EXPECT_FALSE(test::showsNonNumber(out.report)) << entry.path();
    EXPECT_FALSE(test::showsNonNumber(out.plot)) << entry.path();
    // An asterisk in the plot marks a value too wide for its fixed field.
    EXPECT_EQ(out.plot.find('*'), std::string::npos) << entry.path() << ": a value overflowed its field";
  }
  // Requiring at least four projects keeps the test from passing when the walk finds none.
  EXPECT_GE(projects, 4);
}

} // namespace
} // namespace korva
