// Runs a whole analysis from project text in a fresh temporary folder, with
// the clock fixed, and returns what it wrote.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/run.h"
#include "support/files.h"

namespace korva::test {

struct RunOutput {
  int status = -1;
  std::string report, plot, console;
  RunResult result;
};

inline DateTime fixedClock() { return {2014, 3, 5, 9, 3, 7}; }

// A value that is not a number as the C library prints it: nan or inf(inity),
// in any case, standing apart from letters (so not the INF of INFORMATION).
inline bool showsNonNumber(const std::string& text) {
  std::string lower(text.size(), ' ');
  std::transform(text.begin(), text.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  auto letterAt = [&](size_t i) { return i < lower.size() && std::isalpha(static_cast<unsigned char>(lower[i])); };
  for (const std::string word : {"nan", "infinity", "inf"}) {
    for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
      if ((at == 0 || !letterAt(at - 1)) && !letterAt(at + word.size())) return true;
    }
  }
  return false;
}

// The report without its line of the (temporary) folder, for comparing runs.
inline std::string withoutFolderLine(const std::string& report) {
  const std::string key = "     Path to file locations      : ";
  size_t at = report.find(key);
  if (at == std::string::npos) return report;
  return report.substr(0, at) + report.substr(report.find('\n', at) + 1);
}

// coneText empty: no cone data file.
inline RunOutput runProjectText(const std::string& projectText, const std::string& coneText = "") {
  const std::filesystem::path dir = freshFolder();
  RunFiles files{"2014.6.2", (dir / "pile.kv6d").string(), (dir / "pile.kv6o").string(),
                 (dir / "pile.kv6p").string(), coneText.empty() ? "" : (dir / "pile.cpt").string()};
  writeFile(files.project, projectText);
  if (!coneText.empty()) writeFile(files.cone, coneText);
  std::ostringstream console;
  RunOutput out;
  out.status = runAnalysis(files, fixedClock, console, &out.result);
  out.report = readFile(files.report);
  out.plot = readFile(files.plot);
  out.console = console.str();
  std::filesystem::remove_all(dir);
  return out;
}

} // namespace korva::test
