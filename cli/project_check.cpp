/*
 * Checks one project data file the way runs would, collecting problems and notes in a TProblems.
 * FindProjectProblems renders the project's saved text. For a .kv6d it reads both the given text
 * and the saved copy and compares them field by field; for the older layout only the saved copy is
 * read. That reading, with the cone data file beside the project, goes through the engine's input
 * check, and the window program's own limits are noted. Only when the file reads and passes is the
 * saved copy run through the full analysis in memory, its console output becoming one problem.
 * Cone file problems are collected separately and appended last.
 */
#include "project_check.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/project/cone_file.h"
#include "app/project/program_data.h"
#include "app/project/project_file_writer.h"
#include "app/project/project_tables.h"
#include "app/project/read_place.h"
#include "app/project/word_reader.h"
#include "driver/analysis.h"
#include "driver/cone_reader.h"
#include "driver/input_check.h"
#include "driver/project_reader.h"
#include "model/input_error.h"
#include "model/method_numbers.h"

namespace korva {
namespace {

// A message on one line.
std::string OneLine(std::string text) {
  // Each finding has to stay on one output line, so line breaks inside a message become spaces.
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

// The shortest text that reads back as the same double, for example 0.1 gives "0.1"; it is empty
// if conversion fails.
std::string Shown(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, ec == std::errc() ? end : buffer);
}

bool SameTo8Digits(double a, double b) {
  char x[64], y[64];
  auto ex = std::to_chars(x, x + sizeof x, a, std::chars_format::scientific, 7).ptr;
  auto ey = std::to_chars(y, y + sizeof y, b, std::chars_format::scientific, 7).ptr;
  return std::string(x, ex) == std::string(y, ey);
}

// Prefixes findings with IN and keeps problems and notes apart. Findings and Lines move the lists
// out, so each is called once, on a temporary or after std::move.
class TProblems {
 public:
  explicit TProblems(std::string in) : in_(std::move(in)) {}

  void Add(const std::string& message) { lines_.push_back(in_ + ": " + OneLine(message)); }
  // The "FILE:LINE:ITEM: message" form that the header describes.
  void AddAt(const std::string& file, int line, int item, const std::string& message) {
    lines_.push_back(file + ":" + std::to_string(line) + ":" + std::to_string(item) + ": " + OneLine(message));
  }
  // A problem of another file than IN.
  void AddIn(const std::string& file, const std::string& message) { lines_.push_back(file + ": " + OneLine(message)); }
  void Append(std::vector<std::string> lines) { lines_.insert(lines_.end(), lines.begin(), lines.end()); }
  // What the window program would do otherwise, which no run refuses.
  void Note(const std::string& message) { notes_.push_back(in_ + ": note: " + OneLine(message)); }
  TProjectFindings Findings() && { return {std::move(lines_), std::move(notes_)}; }
  std::vector<std::string> Lines() && { return std::move(lines_); }

 private:
  std::string in_;
  std::vector<std::string> lines_;
  std::vector<std::string> notes_;
};

// (b) Every value of the file that a load and save would change, as the
// analysis reads the file and the saved copy.
class TSavedCopyComparison {
 public:
  // Holds references only; both inputs and the problem list must outlive it, and it is used as a
  // temporary.
  TSavedCopyComparison(const ProjectInput& a, const ProjectInput& b, TProblems& problems)
      : a_(a), b_(b), problems_(problems) {}

  // Every difference found becomes a note, never a problem. Rows are compared only up to the
  // smaller of the two counts, but the counts themselves are compared too, so a changed count
  // still shows.
  void Compare() {
    Text("record 1 (title line)", a_.title, b_.title);
    Text("record 2 (designer line)", a_.designer, b_.designer);
    Text("record 3 (job number line)", a_.jobNumber, b_.jobNumber);
    const std::string r4 = "record 4 (control integers), ";
    Value(r4 + "unit system code", a_.unitSystem, b_.unitSystem);
    Value(r4 + "print increment", a_.printIncrement, b_.printIncrement);
    Value(r4 + "number of soil rows", a_.nSoilPoints, b_.nSoilPoints);
    const std::string r5 = "record 5 (pile section), ";
    Value(r5 + "perimeter", a_.perimeterNc, b_.perimeterNc);
    Value(r5 + "tip area", a_.tipAreaEntered, b_.tipAreaEntered);
    Value(r5 + "outside diameter", a_.outsideDiameterEntered, b_.outsideDiameterEntered);
    Value(r5 + "inside diameter", a_.insideDiameterEntered, b_.insideDiameterEntered);
    Value(r5 + "elastic modulus", a_.elasticModulus, b_.elasticModulus);
    Value(r5 + "total pile length", a_.totalLength, b_.totalLength);
    Value(r5 + "pile stick-up length", a_.stickupLength, b_.stickupLength);
    const std::string r6 = "record 6 (lower end section), ";
    Value(r6 + "length of the lower end section", a_.enhancedLength, b_.enhancedLength);
    Value(r6 + "inside diameter of the lower end section", a_.enhancedInsideDiameter, b_.enhancedInsideDiameter);
    const std::string r7 = "record 7 (options), ";
    Value(r7 + "zero-friction length", a_.zeroFrictionLength, b_.zeroFrictionLength);
    Value(r7 + "computation increment", a_.increment, b_.increment);
    Value(r7 + "pile type", a_.pileType, b_.pileType);
    Value(r7 + "taper angle", a_.taperAngle, b_.taperAngle);
    Value(r7 + "load-transfer method", a_.loadTransferMethod, b_.loadTransferMethod);
    Value(r7 + "offshore switch", a_.offshore, b_.offshore);
    Value(r7 + "reduced-factors switch", a_.useReducedValues, b_.useReducedValues);
    // Flags are numbered from 1 in the messages.
    for (size_t f = 0; f < kMethodFlags; ++f)
      Value("record 8 (capacity-method flags), flag " + std::to_string(f + 1), a_.methodFlags[f], b_.methodFlags[f]);
    const std::string r9 = "record 9 (profile bottom and constant area), ";
    Value(r9 + "depth of the profile bottom", a_.profileBottom, b_.profileBottom);
    Value(r9 + "constant cross-section area", a_.constantArea, b_.constantArea);
    for (int i = 0; i < std::min(a_.nSoilPoints, b_.nSoilPoints); ++i) SoilRow(i);
    const std::string r11 = "record 11 (extra t-z switch), ";
    Value(r11 + "extra t-z switch", a_.extraTzSwitch, b_.extraTzSwitch);
    Value("record 12 (extra t-z count), number of extra t-z depths", a_.nExtraTzDepths, b_.nExtraTzDepths);
    for (int i = 0; i < std::min(a_.nExtraTzDepths, b_.nExtraTzDepths); ++i)
      Value("record 13 (extra t-z depth " + std::to_string(i + 1) + "), depth", a_.extraTzDepths[size_t(i)],
            b_.extraTzDepths[size_t(i)]);
    Value("record 14 (loading), loading type", a_.loadType, b_.loadType);
    Value("record 14 (loading), reduction factor for tension loading", a_.tensionReduction, b_.tensionReduction);
    Value("record 15 (clay and plug options), clay condition", a_.clayDrainage, b_.clayDrainage);
    Value("record 15 (clay and plug options), plug option", a_.plugOption, b_.plugOption);
    const std::string r16 = "record 16 (cross-section table header), ";
    Value(r16 + "number of cross-section rows", a_.nSectionRows, b_.nSectionRows);
    Value(r16 + "cross-section area option", a_.sectionOption, b_.sectionOption);
    for (int i = 0; i < std::min(a_.nSectionRows, b_.nSectionRows); ++i) {
      const std::string r17 = "record 17 (cross-section row " + std::to_string(i + 1) + "), ";
      Value(r17 + "distance from the pile head", a_.sectionDistance[size_t(i)], b_.sectionDistance[size_t(i)]);
      Value(r17 + "cross-section area", a_.sectionArea[size_t(i)], b_.sectionArea[size_t(i)]);
    }
    Value("record 18 (critical depth), critical-depth option", a_.criticalDepthOption, b_.criticalDepthOption);
    Value("record 18 (critical depth), user-specified critical depth", a_.criticalDepthUser, b_.criticalDepthUser);
    const std::string r19 = "record 19 (Unified CPT-based method), ";
    // The Unified flag is one of record 8's flags, at index kCodeUnified - 1, so a change to it is
    // reported twice, here and under record 8.
    Value(r19 + "Unified method flag", a_.methodFlags[kCodeUnified - 1], b_.methodFlags[kCodeUnified - 1]);
    Value(r19 + "interface friction angle of sand", a_.unifiedInterfaceAngle, b_.unifiedInterfaceAngle);
    Value(r19 + "clay factor Fst", a_.unifiedClayFactor, b_.unifiedClayFactor);
  }

 private:
  void SoilRow(int i) {
    const SoilPoint& a = a_.soil[size_t(i)];
    const SoilPoint& b = b_.soil[size_t(i)];
    const std::string r = "record 10 (soil row " + std::to_string(i + 1) + "), ";
    Value(r + "depth", a.depth, b.depth);
    Value(r + "soil type", a.soilType, b.soilType);
    Value(r + "coefficient of lateral earth pressure", a.k, b.k);
    Value(r + "unit weight", a.gammaEff, b.gammaEff);
    Value(r + "friction angle", a.phi, b.phi);
    Value(r + "bearing capacity factor", a.nq, b.nq);
    Value(r + "maximum unit side friction", a.fMax, b.fMax);
    Value(r + "maximum unit end bearing", a.qMax, b.qMax);
    Value(r + "undrained shear strength", a.su, b.su);
    Value(r + "remolded shear strength", a.suRemolded, b.suRemolded);
    // The same field is a blow count for soil type 1 and a yield stress ratio otherwise, chosen by
    // the first input's type.
    Value(r + (a.soilType == 1 ? "blow count" : "yield stress ratio"), a.nSpt, b.nSpt);
    Value(r + "plasticity index", a.plasticityIndex, b.plasticityIndex);
    Value(r + "cone tip resistance", a.qc, b.qc);
    Value(r + "user unit skin friction", a.fUser, b.fUser);
    Value(r + "user unit end bearing", a.qUser, b.qUser);
    Value(r + "resistance factor on side friction", a.lrfdFriction, b.lrfdFriction);
    Value(r + "resistance factor on end bearing", a.lrfdBearing, b.lrfdBearing);
  }

  // Integer fields come through here as doubles too; a difference reads, for example, "...: 0.1 is
  // saved as 0.2".
  void Value(const std::string& field, double a, double b) {
    if (!SameTo8Digits(a, b)) problems_.Note(field + ": " + Shown(a) + " is saved as " + Shown(b));
  }
  void Text(const std::string& field, const std::string& a, const std::string& b) {
    // Only the fact that the text changes is reported, not the texts themselves.
    if (a != b) problems_.Note(field + ": the text is saved otherwise");
  }

  const ProjectInput& a_;
  const ProjectInput& b_;
  TProblems& problems_;
};

// (c) What the engine's input check refuses, as every run does: the file as
// the analysis reads it (for the older layout, its saved copy) and the cone
// data file beside it. False when it found a problem.
bool CheckAsAnalysed(const ProjectInput& input, const ConeData& cone, const std::string& conePath,
                     TProblems& problems) {
  // A problem flagged coneFile is reported against the cone file's path; any other is reported
  // against IN.
  const std::vector<InputProblem> found = checkInput(input, cone);
  for (const InputProblem& p : found) {
    if (p.coneFile)
      problems.AddIn(conePath, p.message);
    else
      problems.Add(p.message);
  }
  return found.empty();
}

// Limits of the window program beyond the analysis: its title field and the
// driveability file's area.
void CheckWindowProgramLimits(const TProgramData& p, TProblems& problems) {
  // A title of 81 characters is noted; one of 80 is not.
  if (p.Title.size() > 80) problems.Note("record 1 (title line): the title is longer than 80 characters");
  // Only a noncircular pile is checked here.
  if (!p.Circular && p.DriveabilityArea() == 0)
    problems.Note("record 5 (pile section): the noncircular pile has no area for the driveability file "
                 "(no cross-section table, constant area or tip area)");
}

// (d) What the analysis refuses or stops at, for the project as saved.
void AnalyseSavedCopy(const std::string& savedText, const std::string& coneText, const std::string& label,
                      TProblems& problems) {
  // The analysis writes its console, report and plot output into these strings, so nothing reaches
  // a file; only the console text is read afterwards.
  std::ostringstream console, report, plot;
  auto state = std::make_unique<RunState>(console, report, plot);
  try {
    std::istringstream project(savedText), cone(coneText);
    // label names the file in read errors.
    state->input = readProjectFile(project, label);
    state->labels = SetUnitLabels(state->input.unitSystem);
    state->cone = readConeFile(cone, label);
  } catch (const InputError& e) {
    problems.Add(std::string("the analysis refuses the project as saved: ") + e.what());
    return;
  }
  // 0 means the analysis ran through; any other result turns its console lines into the message.
  if (analyseProject(*state) == 0) return;
  std::string message;
  std::istringstream lines(console.str());
  for (std::string line; std::getline(lines, line);) {
    // Blank lines and the "COMPUTATION IS PROCEEDING" line are skipped; the other lines are
    // trimmed of spaces at both ends and joined with single spaces, so "  X  " and " Y" give "X
    // Y".
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line.find("COMPUTATION IS PROCEEDING") != std::string::npos) continue;
    if (!message.empty()) message += ' ';
    message += line.substr(start, line.find_last_not_of(' ') - start + 1);
  }
  problems.Add("the analysis stops: " + message);
}

// (e) The cone data file beside the project as the analysis reads it. No
// file: no cone data.
ConeData ReadConeBeside(const std::string& path, TProblems& problems) {
  // When the file is missing or cannot be opened, the result is empty cone data and no problem.
  ConeData cone;
  std::ifstream file(path, std::ios::binary);
  if (!file) return cone;
  try {
    cone = readConeFile(file, std::filesystem::path(path).filename().string());
  } catch (const InputError& e) {
    problems.AddIn(path, e.what());
    // A cone file that does not read counts as no cone data, with its error reported against its
    // path.
    return {};
  }
  return cone;
}

} // namespace

std::string ReadProblemLine(const std::string& file, const std::string& message) {
  const TReadPlace place = SplitReadMessage(message);
  if (place.line == 0) return file + ": " + OneLine(place.problem);
  return file + ":" + std::to_string(place.line) + ":" + std::to_string(place.item) + ": " + OneLine(place.problem);
}

TProjectFindings FindProjectProblems(const std::string& in, const std::string& inputText, bool currentLayout,
                                     TProgramData& project) {
  TProblems problems(in);
  const std::string label = std::filesystem::path(in).filename().string();
  // The project's text as the window program would save it.
  const std::string saved = ProjectFileText(project);
  auto analysed = std::make_unique<ProjectInput>();
  bool reads = true;
  try {
    // For the older layout the analysis reads only the saved copy, so that copy is what gets
    // checked.
    std::istringstream original(currentLayout ? inputText : saved);
    *analysed = readProjectFile(original, label);
    if (currentLayout) {
      std::istringstream copy(saved);
      const auto b = std::make_unique<ProjectInput>(readProjectFile(copy, label));
      // Only the current layout has two readings to compare.
      TSavedCopyComparison(*analysed, *b, problems).Compare();
    }
  } catch (const InputError& e) {
    problems.Add(std::string("the analysis refuses the file: ") + e.what());
    reads = false;
  }
  // For example "in/a.kv6d" gives "in/a.cpt".
  const std::string conePath = std::filesystem::path(in).replace_extension(".cpt").string();
  // A separate list, so cone read problems come after all the others in the output.
  TProblems coneProblems(in);
  const auto cone = std::make_unique<ConeData>(ReadConeBeside(conePath, coneProblems));
  // When the file did not read, the input check is skipped and passes stays false.
  const bool passes = reads && CheckAsAnalysed(*analysed, *cone, conePath, problems);
  CheckWindowProgramLimits(project, problems);
  problems.Append(std::move(coneProblems).Lines());
  // The full analysis runs only after the input check passes, and it uses the cone text rendered
  // from the project's own tables.
  if (passes)
    AnalyseSavedCopy(saved, ConeFileText(project.UnitSystem, project.Tables().ConePoints()), label, problems);
  return std::move(problems).Findings();
}

} // namespace korva
