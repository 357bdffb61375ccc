// The one project of the window program and what belongs to it beside its
// members: the tables it fills, the stamp of its file as last loaded or
// saved, whether it changed since, whether it loaded with a problem and
// whether its results were read.
//
// The project object lives as long as the session. Replacing the project
// (New, Open, a recent or dropped file, the command line) renews that
// object's contents in place, so nothing that holds it can be left holding
// a freed one; the windows hear of it first (AboutToReplace: a window that
// shows the old project's results closes) and after (Replaced: the others
// fill themselves from the new project).
#pragma once

#include <QObject>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/project/program_data.h"
#include "app/project/project_tables.h"
#include "common/flag_guard.h"

namespace korva {

class TProjectSession : public QObject {
  Q_OBJECT

 public:
  TProjectSession();

  TProgramData& Project() { return project_; }
  const TProgramData& Project() const { return project_; }
  ProjectTables& Tables() { return tables_; }

  // A new project with its defaults.
  void New();
  // The project of the file `path` (which exists), in the current or the
  // older layout, with the cone data file beside it. What was read before a
  // reading error stays; the report says what went wrong.
  TLoadReport Load(const std::string& path, bool currentLayout);

  // The project file differs on disk from what this session loaded or saved.
  bool ChangedOutside() const;
  // Saves under the project's name, or under `path`: the project takes the
  // name only when the save succeeds.
  TSaveReport Save();
  TSaveReport SaveAs(const std::string& path);
  // Save has to ask for a name first (Save As).
  bool NeedsName() const;

  // Converts the project and its tables to English (1) or SI (2).
  void SetUnitSystem(int system);

  // Changed since created, loaded or saved: the flag or any data table.
  bool IsModified();
  // Ignored while windows fill themselves (a fill is no edit); false also
  // clears the change state of every data table.
  void SetModified(bool modified);
  // While the guard lives, windows fill from the project without marking it.
  TFlagGuard Filling() { return TFlagGuard(filling_); }

  // The last reading of the project's plot data file succeeded.
  bool ResultsLoaded() const { return resultsLoaded_; }
  void SetResultsLoaded(bool loaded) { resultsLoaded_ = loaded; }

 signals:
  void AboutToReplace();
  void Replaced();
  // The members changed under the windows (a unit conversion): they fill again.
  void Converted();
  // The project took another file name.
  void Renamed();

 private:
  // Replaces the project by a new one that `fill` completes.
  template <class Fill>
  void Replace(Fill fill);
  void Stamp();

  ProjectTables tables_;
  TProgramData project_{tables_};
  bool modified_ = false;
  bool filling_ = false;
  bool loadProblem_ = false;
  bool resultsLoaded_ = false;
  // The file as loaded or saved last; none after New or Save As to another file.
  bool stamped_ = false;
  std::filesystem::file_time_type fileTime_{};
  std::uintmax_t fileSize_ = 0;
};

} // namespace korva
