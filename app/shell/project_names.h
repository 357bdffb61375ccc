// Names the window program derives from a project's file name: the title
// bar, the command-line project, the layout a file is read in, and when a
// save has to ask for a name.
#pragma once

#include <string>

namespace korva {

inline constexpr char kVersionText[] = "2014.6.2";
inline constexpr char kNewProjectName[] = "NewKORVA.kv6d";
inline constexpr char kProjectExtension[] = ".kv6d";
inline constexpr char kReportExtension[] = ".kv6o";
inline constexpr char kPlotExtension[] = ".kv6p";
inline constexpr char kConeExtension[] = ".cpt";
inline constexpr char kDriveabilityExtension[] = ".gwi";
inline constexpr char kRunNotesExtension[] = ".kv6r";

// The file name without its folder; a ".kv6" extension (the dialogs' default,
// any case) is cut from the first "."; the first character upper-cased when
// the name is longer than one character.
std::string ProjectShortName(const std::string& fileName);
// "KORVA 2014.6.2 - " and the short name.
std::string WindowTitle(const std::string& fileName);

// The extension of the file name (from its last "."), in lower case; empty without one.
std::string LowerExtension(const std::string& path);
// The path with its extension replaced (or added when the file name has none).
std::string WithExtension(const std::string& path, const std::string& extension);

// The project named on the command line: ".kv6d" added when the file name
// (not its folders) has no ".".
std::string CommandLineProjectPath(const std::string& argument);

// A project is unnamed while its path has no folder (a new project).
bool IsUnnamed(const std::string& fileName);
// Save asks for a name when the project is unnamed, read in the older layout,
// carries an extension that save or run writes, or loaded with a problem.
bool SaveNeedsName(const std::string& fileName, bool loadHadProblem);
// The name Save As proposes: the older layout's ".kvd" becomes ".kv6d".
std::string SaveAsProposal(const std::string& fileName);
// The name chosen in Save As: a bare name gets ".kv6d".
std::string SaveAsChosenName(const std::string& chosen);

} // namespace korva
