// An output is never one of the inputs, nor another output, however it is
// named: the same name, another spelling, a link, a hard link.
#include "common/output_clash.h"

#include <gtest/gtest.h>

#include "support/files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// Sets up the project and cone inputs, a symlink and a hard link to the project file, a folder
// "out" and a directory link "alias" to it. Each case pairs a report path and a plot path with the
// expected clash message; an empty message means no clash.
TEST(OutputClash, OneFileUnderAnyOfItsNames) {
  const fs::path dir = test::freshFolder();
  const std::string d = dir.string();
  test::writeFile(dir / "p.kv6d", "project");
  test::writeFile(dir / "p.cpt", "cone");
  fs::create_directory(dir / "out");
  fs::create_symlink("p.kv6d", dir / "link.kv6d");
  fs::create_hard_link(dir / "p.kv6d", dir / "hard.kv6d");
  fs::create_directory_symlink("out", dir / "alias");
  // p.kv6p is listed as an input but is never made, so the first case may write the plot there
  // without a clash.
  const std::vector<FileRole> inputs = {{"the project data file", d + "/p.kv6d"},
                                        {"the cone data file", d + "/p.cpt"},
                                        {"the plot data file", d + "/p.kv6p"}}; // not there: not read
  struct Case {
    std::string report, plot, clash;
  };
  // Paths with "..", ".", a symlink or a hard link must all match the same file. The message names
  // the input or earlier output under its listed path, and empty output paths never clash.
  const Case cases[] = {
      {d + "/p.kv6o", d + "/p.kv6p", ""},
      {d + "/p.kv6d", d + "/p.kv6p", "the report would overwrite the project data file " + d + "/p.kv6d"},
      {d + "/p.kv6o", d + "/out/../p.cpt", "the plot data file would overwrite the cone data file " + d + "/p.cpt"},
      {d + "/link.kv6d", "", "the report would overwrite the project data file " + d + "/p.kv6d"},
      {d + "/hard.kv6d", "", "the report would overwrite the project data file " + d + "/p.kv6d"},
      {d + "/out/r", d + "/alias/r", "the plot data file would overwrite the report " + d + "/out/r"},
      {d + "/out/r", d + "/out/./r", "the plot data file would overwrite the report " + d + "/out/r"},
      {"", "", ""},
  };
  // Outputs are checked in order, so the plot data file is compared with the report as well as
  // with every input.
  for (const Case& c : cases)
    EXPECT_EQ(findOutputClash({{"the report", c.report}, {"the plot data file", c.plot}}, inputs), c.clash)
        << c.report << " " << c.plot;
  fs::remove_all(dir);
}

} // namespace
} // namespace korva
