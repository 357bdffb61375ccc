/*
 * Runs the engine library once on a saved project and reports the outcome. RunEngine checks the
 * run's paths, writes the file-name list into a temporary folder, loads the library and looks up
 * its entry, calls it under a wait cursor and status message, then unloads the library, deletes
 * the list and tells the user through TShellServices. Each failure before the call returns a
 * default TRunResult, so called stays false and the earlier results stand. After the call, the
 * result records whether the engine returned status 0 and whether this run rewrote the plot file.
 */
#include "app/shell/analysis_run.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>

#include "app/shell/dynamic_library.h"
#include "app/shell/engine_call.h"
#include "app/shell/shell_services.h"
#include "common/whole_file.h"

namespace korva {
namespace {

constexpr char kCompleted[] = "Computations are completed. Please, check output file for results or error messages.";
constexpr char kInitializeFailed[] = "Attempt to initialize DLL failed";
constexpr char kNamesNotWritten[] = "An error occured while writing file names";

// The wait cursor, and a message in the status bar of the window, while the
// engine works. The window takes no events until the engine returns, so the
// message is painted at once; both go however the call ends.
class TBusy {
 public:
  // The status message appears only when the parent's top-level window is a QMainWindow; otherwise
  // only the cursor changes.
  TBusy(QWidget* parent, const QString& message) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (auto* window = qobject_cast<QMainWindow*>(parent ? parent->window() : nullptr)) {
      bar_ = window->statusBar();
      bar_->showMessage(message);
      bar_->repaint();
    }
  }
  ~TBusy() {
    if (bar_) bar_->clearMessage();
    QApplication::restoreOverrideCursor();
  }
  TBusy(const TBusy&) = delete;
  TBusy& operator=(const TBusy&) = delete;

 private:
  // A QPointer, so if the status bar is destroyed while the engine runs, the destructor finds null
  // and skips clearMessage.
  QPointer<QStatusBar> bar_;
};

} // namespace

TRunResult RunEngine(const std::string& projectFile, const QString& engineFolder, TShellServices& services,
                     QWidget* parent) {
  const TRunPaths paths = RunPathsOf(projectFile);
  if (const auto message = UnreadablePathMessage(paths)) {
    services.Warn(parent, QString::fromStdString(*message));
    return {};
  }

  // The file-name list lives in a folder of this run's own, gone with it.
  QTemporaryDir folder;
  // The path is formed before the validity check but is used only once the folder proves valid.
  const std::filesystem::path names = std::filesystem::path(folder.path().toStdString()) / kNamesFileName;
  if (!folder.isValid()) {
    services.Warn(parent, kNamesNotWritten, folder.errorString());
    return {};
  }
  if (const WriteFailure failure = writeWholeFile(names.string(), NamesFileText(paths))) {
    services.Warn(parent, kNamesNotWritten, QString::fromStdString(failure.reason));
    return {};
  }

  TDynamicLibrary library;
  library.SetLibraryName(engineFolder + "/" + kEngineFileName);
  TEngineEntry entry = nullptr;
  try {
    library.Load();
    entry = reinterpret_cast<TEngineEntry>(library.GetEntry(kEngineEntryName));
  } catch (const EDLLError& e) {
    library.Unload();
    services.Inform(parent, kInitializeFailed, QString(e.what()) + ": " + library.ErrorString());
    return {};
  }
  if (!entry) {
    const QString reason = library.ErrorString();
    library.Unload();
    services.Inform(parent, kInitializeFailed, reason);
    return {};
  }

  // Taken before the call, so WrittenSince can tell a plot file this run wrote from one an earlier
  // run left.
  const auto callStart = std::filesystem::file_time_type::clock::now();
  TEngineOutcome outcome;
  {
    // The inner block ends TBusy before the library is unloaded and the message boxes are shown,
    // so the cursor and status bar are restored first.
    const TBusy busy(parent, "Running the analysis of " +
                                 QString::fromStdString(std::filesystem::path(projectFile).filename().string()) + "...");
    outcome = CallEngine(entry, names.parent_path());
  }
  library.Unload();
  std::error_code ignored;
  std::filesystem::remove(names, ignored);

  TRunResult result;
  result.called = true;
  result.completed = outcome.returned && outcome.status == 0;
  QString notes = QString::fromStdString(ConsoleNotes(outcome.console));
  // When the engine did not return, its failure text follows the console notes on a new line, or
  // stands alone when there are no notes.
  if (!outcome.returned) notes += (notes.isEmpty() ? "" : "\n") + QString::fromStdString(outcome.failure);
  if (result.completed)
    services.Inform(parent, kCompleted, notes);
  else
    services.Warn(parent, kCompleted, notes);
  result.resultsWritten = result.completed && WrittenSince(paths.plot, callStart);
  return result;
}

} // namespace korva
