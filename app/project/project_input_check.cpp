/*
 * Builds the texts a save would write, the project data file and a .cpt cone file named after the
 * project, and reads them back through the engine's own readers before checking them. Checked
 * parses both texts inside one try: a reader's InputError becomes readError, and otherwise the
 * parsed input and cone data go to a check function. CheckForRun applies the full input check and
 * CheckForSave the file-range check. FirstMessage prefers a read error over the first listed
 * problem.
 */
#include "app/project/project_input_check.h"

#include <filesystem>
#include <sstream>

#include "app/project/cone_file.h"
#include "app/project/program_data.h"
#include "app/project/project_file_writer.h"
#include "app/project/project_tables.h"
#include "driver/cone_reader.h"
#include "driver/project_reader.h"
#include "model/input_error.h"

namespace korva {
namespace {

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Reads the texts as the analysis does (the project's only when asked) and
// hands them to `check`.
template <class Check>
TInputCheck Checked(const TProjectTexts& texts, bool readProject, Check check) {
  TInputCheck result;
  result.projectLabel = texts.projectLabel;
  result.coneLabel = texts.coneLabel;
  // Both are large (the engine's fixed tables): they live on the heap.
  auto input = std::make_unique<ProjectInput>();
  auto cone = std::make_unique<ConeData>();
  try {
    std::istringstream project(texts.project), coneText(texts.cone);
    // With readProject false, the check receives a default-constructed ProjectInput.
    if (readProject) *input = readProjectFile(project, texts.projectLabel);
    *cone = readConeFile(coneText, texts.coneLabel);
  } catch (const InputError& e) {
    // A failed read leaves problems empty, so FirstMessage returns this message.
    result.readError = e.what();
    return result;
  }
  result.problems = check(*input, *cone);
  return result;
}

} // namespace

TProjectTexts SavedTexts(const TProgramData& project) {
  // The cone file shares the project's stem: "site/pile.kv6d" gives "site/pile.cpt", and only the
  // file name is kept as the label.
  const std::string cone = std::filesystem::path(project.FileName).replace_extension(".cpt").string();
  return {ProjectFileText(project), ConeFileText(project.UnitSystem, project.Tables().ConePoints()),
          NameOf(project.FileName), NameOf(cone)};
}

std::string TInputCheck::FirstMessage() const {
  if (!readError.empty()) return readError;
  if (problems.empty()) return {};
  // problemText words the problem and names its file by the label stored with the result.
  return problemText(problems.front(), projectLabel, coneLabel);
}

TInputCheck CheckForRun(const TProjectTexts& texts) {
  return Checked(texts, true, [](const ProjectInput& input, const ConeData& cone) { return checkInput(input, cone); });
}

TInputCheck CheckForSave(const TProjectTexts& texts, bool coneOnly) {
  TInputCheck result = Checked(texts, !coneOnly, [](const ProjectInput& input, const ConeData& cone) {
    return checkFileRanges(input, cone);
  });
  // With coneOnly the project text is never parsed, and problems not flagged coneFile are dropped,
  // so only cone-file problems remain.
  if (coneOnly) std::erase_if(result.problems, [](const InputProblem& p) { return !p.coneFile; });
  return result;
}

} // namespace korva
