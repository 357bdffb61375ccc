/*
 * Holds the fixed command table for the menus and tool bar, and the rules that set each item's
 * enabled and checked state. Each TCommandSpec gives a menu path, name, caption, shortcut and
 * hint, and some entries add an enable rule, a check rule, a handler and a separator flag. Tool
 * buttons refer to their commands by name. IsEnabled and IsChecked map each rule to flags of one
 * TCommandState, so the command bar can recompute every item's state from a single snapshot.
 */
#include "app/shell/command_table.h"

#include <algorithm>
#include <array>

namespace korva {
namespace {

using R = TEnabledRule;
using C = TCheckRule;
// Marks commands whose handler is registered at run time; the command bar hides them until their
// handler is registered.
constexpr THandler kHook = THandler::Registered;

// The order here is the menu bar's order, and each command's menu path names one of these captions
// exactly, ampersands included.
constexpr std::array<std::string_view, 7> kMenus{"&File", "Da&ta", "Options", "&Computation", "&Graphics", "&Window",
                                                 "&Help"};

// Menu order as the user sees it; the recent files and the window list are
// added by the main window (their items depend on the session).
const std::array kCommands{
    TCommandSpec{"&File", "FileNew", "&New", "Ctrl+N", "New File"},
    TCommandSpec{"&File", "FileOpen", "&Open...", "Ctrl+O", "Open File"},
    TCommandSpec{"&File", "FileSave", "&Save", "Ctrl+S", "Save File"},
    TCommandSpec{"&File", "FileSaveAs", "Save &As...", "", "Save the project under another name"},
    TCommandSpec{"&File", "FileExportReport", "&Export Report...", "", "Write the calculation report as HTML or PDF",
                 R::ResultsLoaded, C::None, kHook},
    TCommandSpec{"&File", "FileExit", "E&xit", "", "Close KORVA", R::Always, C::None, THandler::Shell, true},

    TCommandSpec{"Da&ta", "DataTitle", "&Title", "", "Title, designer and job number", R::Always, C::None, kHook},
    TCommandSpec{"Da&ta", "PrintingIncrements1", "Computational &Method", "", "Capacity and load-transfer methods",
                 R::Always, C::None, kHook},
    TCommandSpec{"Da&ta", "material", "&Pile Material", "", "Pile type and material", R::Always, C::None, kHook},
    TCommandSpec{"Da&ta", "PileProperties1", "&Circular-Section Pile", "", "Circular pile properties", R::Circular,
                 C::None, kHook},
    TCommandSpec{"Da&ta", "SoilParameters1", "&Noncircular-Section Pile", "", "Noncircular pile properties",
                 R::Noncircular, C::None, kHook},
    TCommandSpec{"Da&ta", "SoilLayersNew", "Soi&l Layers", "", "Soil layer Data", R::Always, C::None, kHook},
    TCommandSpec{"Da&ta", "Conedata1", "CPT Data File (optional for cone-based method)", "", "Cone penetration data",
                 R::Always, C::None, kHook},

    TCommandSpec{"Options/&Units", "EnglishUnits", "&English Units (kips, ft, in)", "", "English units",
                 R::Always, C::EnglishUnits},
    TCommandSpec{"Options/&Units", "SIUnits", "&S.I. Units (kN, m, mm)", "", "S.I. units", R::Always, C::SIUnits},
    TCommandSpec{"Options", "PrintExtratz1", "Print t-z Curves at Additional Depths ", "",
                 "Depths for additional t-z curves", R::Always, C::ExtraTzCurves, kHook},
    TCommandSpec{"Options", "CompText", "Control &Options", "", "Control options", R::Always, C::None, kHook},

    TCommandSpec{"&Computation", "CompRun", "&Run Analysis", "", "Run Data File"},
    TCommandSpec{"&Computation", "CompInput", "Edit &Input Text", "", "Edit the project data file",
                 R::ProjectFileExists},
    TCommandSpec{"&Computation", "CompKernel", "Edit &Processor-Run Notes", "", "Edit the run notes",
                 R::RunNotesExist},
    TCommandSpec{"&Computation", "CompOutput", "Edit &Output Text", "", "View Output", R::ReportExists},
    TCommandSpec{"&Computation", "ViewReport", "&View Report", "", "Show the report in a window", R::ReportExists},
    TCommandSpec{"&Computation", "ViewSoilLayerCoordinates1", "&View Soil Layer Coordinates", "",
                 "View Soil Profile", R::Always, C::None, kHook},
    TCommandSpec{"&Computation", "EditGRLWeapDataFile1", "Edit GRLWeap Data File", "",
                 "Edit the driveability file", R::DriveabilityExists},

    TCommandSpec{"&Graphics", "uSkin", "Unit Skin Friction vs Depth", "", "", R::ResultsLoaded, C::None, kHook},
    TCommandSpec{"&Graphics", "mSkin", "Accumulated &Skin Friction vs Depth", "", "", R::ResultsLoaded, C::None,
                 kHook},
    TCommandSpec{"&Graphics", "mTip", "&Tip Resistance vs Depth", "", "", R::ResultsInCompression, C::None, kHook},
    TCommandSpec{"&Graphics", "mTotal", "Total &Capacity vs Depth", "", "", R::ResultsLoaded, C::None, kHook},
    TCommandSpec{"&Graphics", "mLoad", "Load &Distribution", "", "", R::ResultsLoaded, C::None, kHook},
    TCommandSpec{"&Graphics", "mCombine", "Combined &Plot", "", "Combined Plot", R::ResultsLoaded, C::None, kHook},
    TCommandSpec{"&Graphics", "mAxial", "&Axial Load vs Settlement", "", "Load vs. Settlement", R::ResultsLoaded,
                 C::None, kHook},
    TCommandSpec{"&Graphics", "mtzcurves", "Internally-Generated t-z Curves", "", "t-z Curves", R::ResultsLoaded,
                 C::None, kHook},
    TCommandSpec{"&Graphics", "Extratzcurves", "Extra t-z curves at User Specified Depths", "", "",
                 R::ResultsWithExtraTz, C::None, kHook},
    TCommandSpec{"&Graphics", "mQw", "Internally-Generated Q-w Curve", "", "", R::ResultsInCompression, C::None,
                 kHook},

    TCommandSpec{"&Window", "WindowCascade", "&Cascade", "", "Cascade the windows"},
    TCommandSpec{"&Window", "WindowArrange", "&Arrange Icons", "", "Arrange the minimised windows"},

    TCommandSpec{"&Help", "HelpContents", "&Contents", "", "Help contents"},
    TCommandSpec{"&Help", "UserManual1", "User's Manual", "", "User's manual"},
    TCommandSpec{"&Help", "TechnicalManual1", "Technical Manual", "", "Technical manual"},
    TCommandSpec{"&Help", "HelpAbout", "&About...", "", "About KORVA"},
};

// Each button names its command by the command's name; the command bar hides a button whose
// command is missing or not handled by the shell, and only the three graph buttons carry their own
// enable rule here.
const std::array kToolButtons{
    TToolButtonSpec{"SpeedButton2", "New File", "FileNew"},
    TToolButtonSpec{"SpeedButton1", "Open File", "FileOpen"},
    TToolButtonSpec{"SpeedButton3", "Save File", "FileSave"},
    TToolButtonSpec{"SpeedButton4", "Run Data File", "CompRun"},
    TToolButtonSpec{"SpeedButton7", "Soil layer Data", "SoilLayersNew"},
    TToolButtonSpec{"SpeedButton5", "View Output", "CompOutput"},
    TToolButtonSpec{"SpeedButton6", "View Soil Profile", "ViewSoilLayerCoordinates1"},
    TToolButtonSpec{"SpeedButton8", "Combined Plot", "mCombine", R::ResultsLoaded},
    TToolButtonSpec{"SpeedButton9", "t-z Curves", "mtzcurves", R::ResultsLoaded},
    TToolButtonSpec{"SpeedButton10", "Load vs. Settlement", "mAxial", R::ResultsLoaded},
};

} // namespace

// The spans view static arrays, so they stay valid for the program's whole run.
std::span<const std::string_view> MenuCaptions() { return kMenus; }
std::span<const TCommandSpec> Commands() { return kCommands; }
std::span<const TToolButtonSpec> ToolButtons() { return kToolButtons; }

// A linear search over the table, matching the name exactly, case included; null for a name not in
// the table.
const TCommandSpec* FindCommand(std::string_view name) {
  const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                  [name](const TCommandSpec& command) { return command.name == name; });
  // The pointer points into the static table, so callers may keep it.
  return found == kCommands.end() ? nullptr : &*found;
}

bool IsEnabled(TEnabledRule rule, const TCommandState& state) {
  // Results count only when the plot data is loaded and its file still exists, so deleting the
  // plot file disables every result command at the next state update even though data was loaded.
  const bool results = state.plotLoaded && state.plotFileExists;
  switch (rule) {
    case R::Always: return true;
    // Circular and Noncircular read the same flag, so exactly one of the two pile-property
    // commands is enabled at any time.
    case R::Circular: return state.circular;
    case R::Noncircular: return !state.circular;
    // These follow the file-existence flags of the snapshot, so they change only when the state is
    // taken again.
    case R::ProjectFileExists: return state.projectFileExists;
    case R::RunNotesExist: return state.runNotesExist;
    case R::ReportExists: return state.reportExists;
    case R::DriveabilityExists: return state.driveabilityExists;
    case R::ResultsLoaded: return results;
    // Needs results and the extra-curves option; results loaded with the option off leave the
    // command disabled.
    case R::ResultsWithExtraTz: return results && state.extraTzCurves;
    // The tip-resistance and Q-w commands use this rule, so they need results and the compression
    // flag.
    case R::ResultsInCompression: return results && state.compression;
  }
  // Reached only by a value outside the listed enumerators.
  return false;
}

bool IsChecked(TCheckRule rule, const TCommandState& state) {
  switch (rule) {
    case C::None: return false;
    // unitSystem 1 checks English units and 2 checks S.I.; any other value, such as 0, checks
    // neither.
    case C::EnglishUnits: return state.unitSystem == 1;
    case C::SIUnits: return state.unitSystem == 2;
    // The option's check mark and the enabling of the extra t-z graphics command read the same
    // flag.
    case C::ExtraTzCurves: return state.extraTzCurves;
  }
  return false;
}

} // namespace korva
