/*
 * Owns the single project object and its tables and replaces the project's contents in place for
 * New and Load. It also tracks whether the project was modified, loaded with a problem or had its
 * results read. Replace frames each change with the AboutToReplace and Replaced signals. Load,
 * Save and SaveAs stamp the file's time and size, so ChangedOutside can compare them later.
 */
#include "app/shell/project_session.h"

#include "app/shell/project_names.h"
#include "components/entry/grid_table.h"

namespace korva {

TProjectSession::TProjectSession() = default;

template <class Fill>
void TProjectSession::Replace(Fill fill) {
  // Sent while the old contents are intact, so windows that show its results can close before they
  // go.
  emit AboutToReplace();
  // Assigning into the existing object keeps every reference to project_ valid.
  project_ = TProgramData(tables_);
  loadProblem_ = false;
  resultsLoaded_ = false;
  stamped_ = false;
  fill();
  // Comes after fill, so the load's own changes to the members and tables are not counted as
  // edits.
  SetModified(false);
  emit Replaced();
}

void TProjectSession::New() {
  Replace([] {});
}

TLoadReport TProjectSession::Load(const std::string& path, bool currentLayout) {
  TLoadReport report;
  Replace([&] {
    report = project_.Load(path, currentLayout);
    // Either a read error or a cone-data error marks the load, which makes NeedsName send Save
    // through Save As.
    loadProblem_ = report.readError || report.coneError;
    Stamp();
  });
  return report;
}

void TProjectSession::Stamp() {
  std::error_code error;
  fileTime_ = std::filesystem::last_write_time(project_.FileName, error);
  // When the time query fails, the size is not asked for and stamped_ stays false, so
  // ChangedOutside reports nothing.
  fileSize_ = error ? 0 : std::filesystem::file_size(project_.FileName, error);
  stamped_ = !error;
}

bool TProjectSession::ChangedOutside() const {
  if (!stamped_) return false;
  std::error_code error;
  const auto time = std::filesystem::last_write_time(project_.FileName, error);
  const auto size = error ? 0 : std::filesystem::file_size(project_.FileName, error);
  // A file that cannot be examined now, for example one that was deleted, counts as unchanged.
  return !error && (time != fileTime_ || size != fileSize_);
}

TSaveReport TProjectSession::Save() {
  const TSaveReport report = project_.Save();
  // A failed save leaves the modified flag, the problem flag and the old stamp as they were.
  if (!report.saved) return report;
  loadProblem_ = false;
  SetModified(false);
  Stamp();
  return report;
}

TSaveReport TProjectSession::SaveAs(const std::string& path) {
  // The names the save derives from the project's go back with it.
  const std::string fileName = project_.FileName, gwi = project_.GwiFileName, cpt = project_.CptFileName;
  project_.FileName = path;
  const TSaveReport report = Save();
  if (!report.saved) {
    project_.FileName = fileName;
    project_.GwiFileName = gwi;
    project_.CptFileName = cpt;
    return report;
  }
  emit Renamed();
  return report;
}

bool TProjectSession::NeedsName() const { return SaveNeedsName(project_.FileName, loadProblem_); }

void TProjectSession::SetUnitSystem(int system) {
  // The same system converts nothing, sets no modified flag and sends no Converted signal.
  if (system == project_.UnitSystem) return;
  project_.SetUnitSystem(system);
  SetModified(true);
  emit Converted();
}

bool TProjectSession::IsModified() {
  if (modified_) return true;
  for (const TGridTable* table : tables_.DataTables())
    if (table->Changed()) return true;
  return false;
}

void TProjectSession::SetModified(bool modified) {
  // While filling, only true is dropped; false still clears the flag and the tables.
  if (filling_ && modified) return;
  modified_ = modified;
  if (!modified)
    for (TGridTable* table : tables_.DataTables()) table->ResetChanged();
}

} // namespace korva
