/*
 * String rules on '/'-separated project file names. An extension is only looked for after the last
 * slash, so a dot in a folder name never counts. The title, the command-line path and the Save As
 * names are built on these helpers, and SaveNeedsName decides whether Save must go through Save
 * As.
 */
#include "app/shell/project_names.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace korva {
namespace {

std::string::size_type FileNameStart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

} // namespace

std::string LowerExtension(const std::string& path) {
  const auto start = FileNameStart(path);
  const auto dot = path.find_last_of('.');
  // A dot before the file name belongs to a folder: "/a.b/c" has no extension, while "/a/c.TXT"
  // gives ".txt".
  if (dot == std::string::npos || dot < start) return {};
  return Lower(path.substr(dot));
}

std::string WithExtension(const std::string& path, const std::string& extension) {
  const auto start = FileNameStart(path);
  const auto dot = path.find_last_of('.');
  if (dot == std::string::npos || dot < start) return path + extension;
  return path.substr(0, dot) + extension;
}

std::string ProjectShortName(const std::string& fileName) {
  std::string name = fileName.substr(FileNameStart(fileName));
  // The test looks at the last extension, but the cut starts at the first dot, so "pile.v2.KV6"
  // becomes "pile" while "pile.kv6d" keeps its extension.
  if (LowerExtension(name) == ".kv6") name.erase(name.find('.'));
  // A one-character name is returned unchanged.
  if (name.size() > 1) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::string WindowTitle(const std::string& fileName) {
  return std::string("KORVA ") + kVersionText + " - " + ProjectShortName(fileName);
}

std::string CommandLineProjectPath(const std::string& argument) {
  // Only a dot in the file name counts: "dir.v/run" becomes "dir.v/run.kv6d".
  if (argument.find('.', FileNameStart(argument)) == std::string::npos) return argument + kProjectExtension;
  return argument;
}

// Any '/' makes a name count as named, so a relative "sub/x.kv6d" is not unnamed.
bool IsUnnamed(const std::string& fileName) { return fileName.find('/') == std::string::npos; }

bool SaveNeedsName(const std::string& fileName, bool loadHadProblem) {
  // Names with one of these extensions, compared in lower case, are not saved in place; ".kvd" is
  // the older layout.
  static const std::array<std::string, 5> kWrittenByOthers{".kvd", kReportExtension, kPlotExtension, kConeExtension,
                                                           kDriveabilityExtension};
  const std::string extension = LowerExtension(fileName);
  return loadHadProblem || IsUnnamed(fileName) ||
         std::find(kWrittenByOthers.begin(), kWrittenByOthers.end(), extension) != kWrittenByOthers.end();
}

std::string SaveAsProposal(const std::string& fileName) {
  // Only ".kvd" is replaced: "/p/a.KVD" becomes "/p/a.kv6d", and any other name is proposed
  // unchanged.
  return LowerExtension(fileName) == ".kvd" ? WithExtension(fileName, kProjectExtension) : fileName;
}

std::string SaveAsChosenName(const std::string& chosen) {
  // "a" becomes "a.kv6d", and "a.txt" is kept as typed.
  if (chosen.find('.', FileNameStart(chosen)) == std::string::npos) return chosen + kProjectExtension;
  return chosen;
}

} // namespace korva
