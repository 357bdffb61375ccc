// Every menu item and tool-bar button of the main window as data: where it
// sits, its caption, shortcut and hint, and the rules that enable and check
// it. The main window builds its menus and tool bar from these tables only.
#pragma once

#include <span>
#include <string_view>

namespace korva {

enum class TEnabledRule {
  Always,
  Circular,             // the project's pile is circular
  Noncircular,
  ProjectFileExists,    // the project data file is on disk
  RunNotesExist,        // .kv6r beside the project
  ReportExists,         // .kv6o
  DriveabilityExists,   // .gwi
  ResultsLoaded,        // PlotLoaded and the plot data file exists
  ResultsWithExtraTz,   // ... and the project asks for extra t-z curves
  ResultsInCompression, // ... and the loading is compression
};

enum class TCheckRule { None, EnglishUnits, SIUnits, ExtraTzCurves };

// Who carries out the command: the shell itself, or a handler that the
// dialogs or graphs register (the item stays out of the menus until then).
enum class THandler { Shell, Registered };

struct TCommandSpec {
  std::string_view menu;    // the top-level menu's caption; a submenu as "Options/&Units"
  std::string_view name;    // the component name
  std::string_view caption; // "&" marks the accelerator
  std::string_view shortcut;
  std::string_view hint;
  TEnabledRule enabled = TEnabledRule::Always;
  TCheckRule checked = TCheckRule::None;
  THandler handler = THandler::Shell;
  bool separatorBefore = false;
};

struct TToolButtonSpec {
  std::string_view name;    // SpeedButton1 ...
  std::string_view hint;
  std::string_view command; // the command it carries out
  TEnabledRule enabled = TEnabledRule::Always;
};

// The menus in order, then every command in menu order.
std::span<const std::string_view> MenuCaptions();
std::span<const TCommandSpec> Commands();
std::span<const TToolButtonSpec> ToolButtons();
const TCommandSpec* FindCommand(std::string_view name);

// What the rules look at.
struct TCommandState {
  bool circular = true;
  bool projectFileExists = false;
  bool runNotesExist = false;
  bool reportExists = false;
  bool driveabilityExists = false;
  bool plotLoaded = false;
  bool plotFileExists = false;
  bool extraTzCurves = false;
  bool compression = true;
  int unitSystem = 1;
};

bool IsEnabled(TEnabledRule rule, const TCommandState& state);
bool IsChecked(TCheckRule rule, const TCommandState& state);

} // namespace korva
