/*
 * Implements the project commands check, save, convert, gwi and cpt, each of which checks its
 * arguments before it reads anything and returns kDoorUsage for a bad command line. Each command
 * loads its input through LoadProject into a heap-allocated TDoorProject. Commands that write
 * compare their outputs with the files they read through findOutputClash, before loading, and
 * treat a clash as a usage error. FindProjectProblems gives the findings that check prints and
 * that save and convert pass on as warnings; gwi and cpt each write one file with writeWholeFile.
 */
#include "door.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/project/cone_file.h"
#include "app/project/cone_import.h"
#include "app/project/cpt_readings.h"
#include "app/project/plot_data_file.h"
#include "app/project/program_data.h"
#include "app/project/project_file_reader.h"
#include "app/project/project_input_check.h"
#include "app/project/project_tables.h"
#include "app/project/word_reader.h"
#include "common/file_type.h"
#include "common/output_clash.h"
#include "project_check.h"

namespace korva {
namespace {

// Printed after every usage message from these commands; its lines match the door command lines in
// main's usage text.
const char* const kUsage =
    "Usage: korva check IN\n"
    "       korva convert --units si|english IN OUT.kv6d\n"
    "       korva save IN OUT.kv6d\n"
    "       korva gwi IN OUT.gwi\n"
    "       korva cpt FILE.gef|FILE.ags PROJECT.kv6d [--format gef|ags] [--hole LOCA_ID[:TESN]]\n"
    "       korva cpt READINGS PROJECT.kv6d [--format columns] --header H --lines N --columns C [--ua U]\n";

// Always returns kDoorUsage, so a caller can write `return Usage(err, ...)` as its one exit.
int Usage(std::ostream& err, const std::string& why) {
  err << "korva: " << why << "\n\n" << kUsage;
  return kDoorUsage;
}

// Swaps the extension of path, or adds one when it has none; for example, job/a.kvd with ".cpt"
// gives job/a.cpt.
std::string Sibling(const std::string& path, const char* type) {
  return std::filesystem::path(path).replace_extension(type).string();
}

// The files LoadProject reads: the project and, when present, the cone and
// plot data files beside it.
std::vector<FileRole> ProjectInputs(const std::string& in) {
  return {{"the project data file", in},
          {"the cone data file", Sibling(in, ".cpt")},
          {"the plot data file", Sibling(in, ".kv6p")}};
}

// A project as the door reads it: the project data file, the cone data file
// and the plot data file beside it.
struct TDoorProject {
  ProjectTables tables;
  // Members are built in declaration order and program is constructed over tables, so tables must
  // stay declared first.
  TProgramData program{tables};
  // The result of the last Load; messages.front() is read only when readError is set.
  TLoadReport load;
  std::string in;
  // The raw bytes of the project data file, read only after a successful load and handed to
  // FindProjectProblems.
  std::string text;
  // False for the older layout, as IsOlderLayout decides from the path; both Load and
  // FindProjectProblems take it.
  bool currentLayout = true;
};

std::string ReadBytes(const std::string& path) {
  // Binary mode keeps the bytes exactly as stored, with no line-ending translation.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Loads IN; false, with the message on err, when it does not read.
bool LoadProject(const std::string& in, TDoorProject& project, std::ostream& err) {
  project.in = in;
  // The layout is decided from the path before the existence check, so it is set even when loading
  // stops here.
  project.currentLayout = !IsOlderLayout(in);
  if (!std::filesystem::is_regular_file(in)) {
    err << "korva: " << in << ": no such project data file\n";
    return false;
  }
  project.load = project.program.Load(in, project.currentLayout);
  if (project.load.readError) {
    // Only the first load message is shown for a read error.
    err << "korva: " << ReadProblemLine(in, project.load.messages.front()) << '\n';
    return false;
  }
  project.text = ReadBytes(in);
  const std::string plot = Sibling(in, ".kv6p");
  if (std::filesystem::is_regular_file(plot)) {
    try {
      // Only EInOutError is caught, so any other exception thrown while reading the plot data
      // leaves this function.
      TWordReader reader = TWordReader::fromFile(plot);
      project.program.TakePlotData(ReadPlotData(reader));
    } catch (const EInOutError&) {
      // A plot data file that does not read gives no profile, as for a project never analysed.
    }
  }
  return true;
}

TProjectFindings Problems(TDoorProject& project) {
  return FindProjectProblems(project.in, project.text, project.currentLayout, project.program);
}

// check writes each problem and note to out and a count to err. It returns kDoorDone whenever
// there are no problems, even when there are notes.
int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) return Usage(err, "'check' needs one project data file");
  auto project = std::make_unique<TDoorProject>();
  std::ostringstream loadError;
  // Load errors go to a separate stream first, so a read error can be put on out as the one
  // problem before err gets the same line with the "korva:" prefix. A missing file puts nothing on
  // out.
  if (!LoadProject(args[1], *project, loadError)) {
    // A reading error is the one problem reported.
    if (project->load.readError) out << ReadProblemLine(args[1], project->load.messages.front()) << '\n';
    err << loadError.str();
    return kDoorFailed;
  }
  const TProjectFindings findings = Problems(*project);
  const std::vector<std::string>& problems = findings.problems;
  for (const std::string& p : problems) out << p << '\n';
  for (const std::string& n : findings.notes) out << n << '\n';
  if (problems.empty()) return kDoorDone;
  // For example, three problems give "korva: IN: 3 problems found".
  err << "korva: " << args[1] << ": " << problems.size() << (problems.size() == 1 ? " problem" : " problems")
      << " found\n";
  return kDoorFailed;
}

// save and convert: the three files at OUT, the problems as warnings.
int SaveAs(const std::string& in, const std::string& out, int unitSystem, std::ostream& output, std::ostream& err) {
  if (!hasFileType(out, ".kv6d")) return Usage(err, "the project is saved to a .kv6d file");
  // The three outputs, OUT with its .gwi and .cpt siblings, are checked against IN and its .cpt
  // and .kv6p siblings. For example, saving a.kvd as a.kv6d names a.cpt on both sides.
  const std::string clash = findOutputClash({{"the new project data file", out},
                                             {"the new driveability file", Sibling(out, ".gwi")},
                                             {"the new cone data file", Sibling(out, ".cpt")}},
                                            ProjectInputs(in));
  if (!clash.empty()) return Usage(err, clash);
  auto project = std::make_unique<TDoorProject>();
  // The clash check comes before loading, so a refused save reads nothing.
  if (!LoadProject(in, *project, err)) return kDoorFailed;
  const TProjectFindings findings = Problems(*project);
  // Problems and notes both become warnings on err; unlike in check, they do not stop the save.
  for (const auto* lines : {&findings.problems, &findings.notes})
    for (const std::string& line : *lines) err << "warning: " << line << '\n';
  // The units change after the findings are gathered, so the warnings describe the project as it
  // was read.
  if (unitSystem != 0) project->program.SetUnitSystem(unitSystem);
  // Save writes to FileName. The driveability and cone file names printed below are read from the
  // program after Save has run.
  project->program.FileName = out;
  const TSaveReport saved = project->program.Save();
  if (!saved.saved) {
    err << "korva: " << saved.message << '\n';
    return kDoorFailed;
  }
  output << out << '\n' << project->program.GwiFileName << '\n' << project->program.CptFileName << '\n';
  return kDoorDone;
}

int Save(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 3) return Usage(err, "'save' needs a project data file and the file to save it as");
  return SaveAs(args[1], args[2], 0, out, err);
}

int Convert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Exactly five arguments with --units second, as in `convert --units si a.kvd b.kv6d`.
  if (args.size() != 5 || args[1] != "--units")
    return Usage(err, "'convert' needs --units si|english, a project data file and the file to save it as");
  int unitSystem = 0;
  // english maps to 1 and si to 2; 0 stays reserved for save, meaning no change.
  if (args[2] == "english") unitSystem = 1;
  else if (args[2] == "si") unitSystem = 2;
  else return Usage(err, "unknown units '" + args[2] + "': si or english");
  return SaveAs(args[3], args[4], unitSystem, out, err);
}

int Gwi(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 3) return Usage(err, "'gwi' needs a project data file and the driveability file to write");
  // Only the one output is checked, against IN and the sibling files LoadProject reads.
  if (const std::string clash = findOutputClash({{"the driveability file", args[2]}}, ProjectInputs(args[1]));
      !clash.empty())
    return Usage(err, clash);
  auto project = std::make_unique<TDoorProject>();
  if (!LoadProject(args[1], *project, err)) return kDoorFailed;
  TProgramData& p = project->program;
  // The text is built and written even when ResistanceProfile is empty; the note below then tells
  // the user.
  const std::string text = DriveabilityFileText(p.PrepareDriveabilityPile(), p.ResistanceProfile);
  const std::string failure = SaveFailureText(writeWholeFile(args[2], text));
  if (!failure.empty()) {
    err << "korva: " << failure << '\n';
    return kDoorFailed;
  }
  out << args[2] << '\n';
  // The note goes to err after the path on out, and the exit status stays kDoorDone.
  if (p.ResistanceProfile.empty())
    err << "note: no resistance profile: the plot data file beside " << args[1]
        << " is missing or does not fit the project's methods; the file has no profile lines\n";
  return kDoorDone;
}

// cpt: cone readings taken as the project's cone points (from a GEF or AGS4
// file, or Qc = Ua · reading from columns of text), written to the cone data
// file beside the project; the project data file is not touched. A file that
// does not read changes nothing.
int Cpt(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Option and value pairs start at index 3; args[1] is the readings file and args[2] the project.
  if (args.size() < 3) return Usage(err, "'cpt' needs a file of cone readings and a project data file");
  // The index of each entry here matches given[]: 0 header, 1 lines, 2 columns, 3 ua.
  const std::pair<const char*, CptField> options[] = {{"--header", CptField::HeaderLines},
                                                      {"--lines", CptField::DataLines},
                                                      {"--columns", CptField::Columns},
                                                      {"--ua", CptField::StressFactor}};
  const std::string& readings = args[1];
  TConeImportRequest request;
  // The format guessed from the readings file name is only a default, which --format may override.
  request.format = ConeFormatOf(readings);
  TCptLayout& layout = request.layout;
  bool given[4] = {false, false, false, false};
  bool hole = false;
  // Arguments are read in pairs, so a value is never read as an option, and a repeated option
  // keeps its last value.
  for (std::size_t i = 3; i < args.size(); i += 2) {
    std::size_t o = 0;
    while (o < 4 && args[i] != options[o].first) ++o;
    if (o == 4 && args[i] != "--format" && args[i] != "--hole") return Usage(err, "unknown option '" + args[i] + "'");
    // An option in last place with no value is a usage error, for example a trailing `--lines`.
    if (i + 1 == args.size()) return Usage(err, args[i] + " needs a value");
    if (args[i] == "--format") {
      if (!ConeFormatNamed(args[i + 1], request.format))
        return Usage(err, "unknown format '" + args[i + 1] + "': gef, ags or columns");
      continue;
    }
    if (args[i] == "--hole") {
      request.test = args[i + 1];
      hole = true;
      continue;
    }
    // The option takes what the dialog's field takes.
    TDataEdit field = CptFieldEdit(options[o].second);
    field.SetText(args[i + 1]);
    if (!field.Validate()) return Usage(err, args[i] + " " + args[i + 1] + ": " + field.Message());
    const long double value = field.Number();
    // The validated number is truncated to int for the three counts, while --ua keeps the long
    // double.
    switch (options[o].second) {
      case CptField::HeaderLines: layout.headerLines = static_cast<int>(value); break;
      case CptField::DataLines: layout.dataLines = static_cast<int>(value); break;
      case CptField::Columns: layout.columns = static_cast<int>(value); break;
      case CptField::StressFactor: layout.stressFactor = value; break;
    }
    given[o] = true;
  }
  const bool columns = request.format == ConeFileFormat::Columns;
  // A file of columns needs all three layout counts; only --ua may be left out.
  if (columns && (!given[0] || !given[1] || !given[2]))
    return Usage(err, "'cpt' needs --header, --lines and --columns");
  // For GEF and AGS4 input, any of the four layout options, --ua included, is refused.
  if (!columns && (given[0] || given[1] || given[2] || given[3]))
    return Usage(err, "--header, --lines, --columns and --ua are for a file of columns: "
                      "GEF and AGS4 files give their own columns and units");
  // --hole is checked against the final format, after any --format has been applied.
  if (hole && request.format != ConeFileFormat::Ags) return Usage(err, "--hole names a test of an AGS4 file");
  if (!hasFileType(args[2], ".kv6d")) return Usage(err, "the cone points go with a .kv6d project");
  // The cone data file written is always the project's .cpt sibling, never a name taken from the
  // command line.
  const std::string coneFile = Sibling(args[2], ".cpt");
  // The project's old cone data file is read with it; replacing that is this command's work.
  const std::string clash = findOutputClash({{"the cone data file", coneFile}},
                                            {{"the cone readings file", readings},
                                             {"the project data file", args[2]},
                                             {"the plot data file", Sibling(args[2], ".kv6p")}});
  // The readings file counts as an input, so naming PROJECT.cpt itself as the readings file puts
  // the same path on both sides.
  if (!clash.empty()) return Usage(err, clash);

  auto project = std::make_unique<TDoorProject>();
  // The project is loaded before the readings file is checked, so a project problem is reported
  // first.
  if (!LoadProject(args[2], *project, err)) return kDoorFailed;
  if (!std::filesystem::is_regular_file(readings)) {
    err << "korva: " << CptMissingFileText(readings) << '\n';
    return kDoorFailed;
  }
  TProgramData& p = project->program;
  // The import is given the project's unit system so that qc comes out in the project's units.
  request.unitSystem = p.UnitSystem;
  TConeImport cone;
  try {
    cone = ImportConeFile(readings, request);
  } catch (const ECptTestChoice& e) {
    // The hint to use --hole is followed by the tests that ECptTestChoice carries, one per line.
    err << "korva: " << readings << ": " << e.what() << "; choose one with --hole LOCA_ID[:TESN]:\n";
    for (const TAgsTest& test : e.Tests()) err << "  " << test.Text() << '\n';
    return kDoorFailed;
  } catch (const ECptReadError& e) {
    err << "korva: " << kCptReadErrorText << '\n' << readings << ": " << e.what() << '\n';
    return kDoorFailed;
  }
  // The points move into the tables only after a successful import, so a failed read leaves the
  // program data as loaded.
  p.Tables().ConePoints() = std::move(cone.points);
  // The readings file, chosen test and layout counts are set on the program before SavedTexts(p)
  // builds the file texts from it.
  p.CptReadingsFile = readings;
  p.CptTest = request.test;
  p.CptHeaderLines = layout.headerLines;
  p.CptDataLines = layout.dataLines;
  p.CptColumns = layout.columns;
  TProjectTexts texts = SavedTexts(p);
  // The label is the cone file's bare name, for example a.cpt for dir/a.kv6d.
  texts.coneLabel = std::filesystem::path(coneFile).filename().string();
  // A value the cone data file cannot hold, which its reader would refuse, is not written.
  if (const std::string why = CheckForSave(texts, true).FirstMessage(); !why.empty()) {
    err << "korva: the cone data file is not written: " << why << '\n';
    return kDoorFailed;
  }
  // Only texts.cone is written, so the project data file is left as it was.
  const std::string failure = SaveFailureText(writeWholeFile(coneFile, texts.cone));
  if (!failure.empty()) {
    err << "korva: " << failure << '\n';
    return kDoorFailed;
  }
  // Prints the cone file path, then a summary of the points in the project's units, then any notes
  // from the import.
  out << coneFile << '\n' << ConePointsSummary(p.Tables().ConePoints(), p.UnitSystem) << '\n';
  for (const std::string& note : cone.notes) out << note << '\n';
  return kDoorDone;
}

} // namespace

// Must name exactly the commands RunDoorCommand handles, because that function sends any name it
// does not test for to Gwi.
bool IsDoorCommand(const std::string& command) {
  return command == "check" || command == "convert" || command == "save" || command == "gwi" || command == "cpt";
}

int RunDoorCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // args.at(0) throws on an empty list; main reaches this only with a command present.
  const std::string& command = args.at(0);
  if (command == "check") return Check(args, out, err);
  if (command == "convert") return Convert(args, out, err);
  if (command == "save") return Save(args, out, err);
  if (command == "cpt") return Cpt(args, out, err);
  return Gwi(args, out, err);
}

} // namespace korva
