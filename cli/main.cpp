// korva: runs analyses from the command line.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "door.h"
#include "driver/run.h"

namespace korva::cli {

// Printed whole for --help and after every usage error from main. Its door command lines match the
// usage text that door.cpp prints for its own errors.
const char* const kUsage =
    "Usage: korva run PROJECT.kv6d [--report FILE] [--plot FILE] [--cone FILE] [--json FILE|-] [--csv DIR]\n"
    "       korva batch [--jobs N] [--summary FILE.csv] [--quiet] PROJECT.kv6d...\n"
    "       korva sweep PROJECT.kv6d [--diameter LIST] [--length LIST] [--su-factor LIST]\n"
    "                   [--phi-shift LIST] [--jobs N] [--quiet] --out FILE.csv\n"
    "       korva springs PROJECT.kv6d [--format csv|opensees] --out FILE\n"
    "       korva plot NAME.kv6p --list | --graph N|NAME --out FILE.svg|.png|.pdf [--size WxH]\n"
    "                  [--layers] [--project P.kv6d]   (korva plot --help for more)\n"
    "       korva report PROJECT.kv6d [--html FILE.html] [--pdf FILE.pdf] [--paper a4|letter]\n"
    "                    [--from RESULT.json]\n"
    "       korva eval EXPRESSION the value of an expression, as a numeric field takes it\n"
    "       korva check IN\n"
    "       korva convert --units si|english IN OUT.kv6d\n"
    "       korva save IN OUT.kv6d\n"
    "       korva gwi IN OUT.gwi\n"
    "       korva cpt FILE.gef|FILE.ags PROJECT.kv6d [--format gef|ags] [--hole LOCA_ID[:TESN]]\n"
    "       korva cpt READINGS PROJECT.kv6d [--format columns] --header H --lines N --columns C [--ua U]\n"
    "       korva                 run the analysis named by names.dat in this folder\n"
    "       korva --help | --version\n"
    "\n"
    "The report (.kv6o) and the plot data file (.kv6p) are written beside the\n"
    "project unless named; the cone data file (.cpt) beside it is read when present.\n"
    "--json writes the results as one JSON document ('-': standard output), --csv\n"
    "one CSV file per table into DIR. A LIST is a,b,c or from:to:step.\n"
    "batch and sweep run on N threads (default: one per core) and show their\n"
    "progress on a terminal, unless --quiet.\n"
    "report writes the calculation report (summary, figures, capacity tables and\n"
    "input) as HTML, PDF or both, from a run of the project or from the results\n"
    "of an earlier run --json; the PDF on A4 (default) or Letter.\n"
    "check lists the problems of a project (.kv6d, or the older .kvd), one per line,\n"
    "which every run refuses too, then notes on what a save would change (no problem);\n"
    "convert and save write the project, its driveability file (.gwi) and its cone\n"
    "data file (.cpt) as the window program saves them; gwi writes the driveability\n"
    "file alone. They read the cone and plot data files beside IN.\n"
    "cpt reads N lines of cone readings after H header lines, C values a line\n"
    "(depth, reading, ...), and writes them as the project's cone data file (.cpt),\n"
    "cone resistance = U (default 1) times the reading, in ksf or kPa; or a GEF\n"
    "or AGS4 cone penetration test, its qc in the project's units (--hole picks\n"
    "the test of an AGS4 file that holds several).\n"
    "Every file is written whole, and never over a file the command reads.\n"
    "Exit status: 0 the run completed, 1 a run stopped (eval: no value; check:\n"
    "problems found; convert, save, gwi: failed), 2 usage error (also an output\n"
    "that would overwrite an input or another output).\n";

// Writes the reason, a blank line and the full usage text to standard error, and returns
// kUsageError.
int usageError(const std::string& why) {
  std::cerr << "korva: " << why << "\n\n" << kUsage;
  return kUsageError;
}

} // namespace korva::cli

int main(int argc, char** argv) {
  using namespace korva::cli;
  // A file grown past the process's size limit fails its write, which the
  // writer reports, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // The program name is dropped, so args[0] is the command.
  const Args args(argv + 1, argv + argc);
  // With no arguments, the analysis named by names.dat in the current folder runs, reading
  // standard input and writing standard output.
  if (args.empty()) return korva::runFromNamesFile(korva::systemClock, std::cin, std::cout);
  const std::string& command = args[0];
  // rest holds the command's own arguments, while the door commands are given args with the
  // command name still first.
  const Args rest(args.begin() + 1, args.end());
  if (command == "--help" || command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  if (command == "--version") {
    std::cout << "korva " << korva::versionText() << '\n';
    return 0;
  }
  // Only these four commands take --help or -h as their first argument here; any other command
  // receives it with the rest of its arguments.
  const bool runsProjects = command == "run" || command == "batch" || command == "sweep" || command == "springs";
  if (runsProjects && !rest.empty() && (rest[0] == "--help" || rest[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (command == "run") return runCommand(rest);
  if (command == "batch") return batchCommand(rest);
  if (command == "eval") return evalCommand(rest);
  if (command == "sweep") return sweepCommand(rest);
  if (command == "springs") return springsCommand(rest);
  if (command == "plot") return plotCommand(rest);
  if (command == "report") return reportCommand(rest);
  // Door commands receive the full args, as RunDoorCommand reads the command from args[0], and
  // their return value is used as the exit status.
  if (korva::IsDoorCommand(command)) return korva::RunDoorCommand(args, std::cout, std::cerr);
  // Any other first word, including an option other than --help, -h and --version, is an unknown
  // command.
  return usageError("unknown command '" + command + "'");
}
