/*
 * Model of the cone penetration test dialog. Fill loads the readings file name, the three layout
 * counts and the chosen test from the project. TakeFormat enables the layout fields and Ua only
 * for a file of columns, and ReadTests lists the tests of an AGS4 file. Commit stores the settings
 * and reports whether any changed. Graph imports the file into the project's cone points and
 * builds one curve for display.
 */
#include "app/dialogs/cone_data.h"

#include <cmath>

#include "app/project/program_data.h"
#include "app/project/project_tables.h"

namespace korva {

// StressFactor is built here and never rebuilt by Fill, so Ua keeps whatever this dialog last
// held.
TDlgInputMotionModel::TDlgInputMotionModel(TDialogContext context)
    : StressFactor(CptFieldEdit(CptField::StressFactor)), context_(context) {}

void TDlgInputMotionModel::Fill() {
  const TProgramData& project = context_.project;
  FileName = project.CptReadingsFile;
  // Builds a fresh field from its definition for each count, so Fill replaces the whole edit and
  // not just its number.
  const auto field = [](CptField which, long double value) {
    TDataEdit edit = CptFieldEdit(which);
    edit.BeginLoading();
    edit.SetNumber(value);
    edit.EndLoading();
    return edit;
  };
  DataLines = field(CptField::DataLines, project.CptDataLines);
  HeaderLines = field(CptField::HeaderLines, project.CptHeaderLines);
  Columns = field(CptField::Columns, project.CptColumns);
  Test = project.CptTest;
  // Runs after the counts are replaced, so the fresh fields take the enabled state of the file's
  // format.
  TakeFormat();
  ReadTests();
}

void TDlgInputMotionModel::TakeFormat() {
  const bool columns = Format() == ConeFileFormat::Columns;
  for (TDataEdit* field : {&DataLines, &HeaderLines, &Columns, &StressFactor}) field->SetEnabled(columns);
}

void TDlgInputMotionModel::ReadTests() {
  // Cleared first, so a non-AGS4 name, a missing file or a read error all leave the list empty.
  Tests.clear();
  const std::filesystem::path path = CptReadingsPath(FileName, context_.project.FileName);
  std::error_code error;
  // The error_code overload makes a path that cannot be checked count as no file instead of
  // throwing.
  if (Format() != ConeFileFormat::Ags || !std::filesystem::is_regular_file(path, error)) return;
  try {
    Tests = AgsTestsOf(path);
  } catch (const ECptReadError&) {
    // The graph buttons say why the file does not read.
  }
}

TCommitResult TDlgInputMotionModel::Commit() {
  TCommitResult result;
  TProgramData& project = context_.project;
  // A count still showing its stored value goes back unchecked: a new
  // project's counts are 0, below the fields' ranges, and opening and
  // closing the dialog must not be refused.
  const auto edited = [](TDataEdit& field, int stored) { return field.Text() != field.Format(stored); };
  // Ua is always validated; a count is validated only when its text differs from the formatted
  // stored value, so a stored 0 left untouched passes.
  std::vector<TDataEdit*> checked{&StressFactor};
  if (edited(DataLines, project.CptDataLines)) checked.push_back(&DataLines);
  if (edited(HeaderLines, project.CptHeaderLines)) checked.push_back(&HeaderLines);
  if (edited(Columns, project.CptColumns)) checked.push_back(&Columns);
  // Stops at the first invalid field, leaving its message in result.
  for (TDataEdit* field : checked)
    if (!ValidateFields({field}, result)) return result;
  TWriteBack store;
  store(project.CptReadingsFile, FileName);
  store(project.CptTest, Test);
  // Rounded to the nearest integer, e.g. 12.6 is stored as 13.
  store(project.CptDataLines, static_cast<int>(std::lround(static_cast<double>(DataLines.Number()))));
  store(project.CptHeaderLines, static_cast<int>(std::lround(static_cast<double>(HeaderLines.Number()))));
  store(project.CptColumns, static_cast<int>(std::lround(static_cast<double>(Columns.Number()))));
  result.changed = store.Changed();
  return result;
}

TCptGraphResult TDlgInputMotionModel::Graph(CptGraph graph) {
  TakeFormat(); // only a file of columns checks the layout
  TCptGraphResult result;
  TCommitResult fields;
  // Unlike Commit, all four fields are validated, including counts still showing their stored
  // values.
  if (!ValidateFields({&DataLines, &HeaderLines, &Columns, &StressFactor}, fields)) {
    result.message = fields.message;
    return result;
  }
  const std::filesystem::path path = CptReadingsPath(FileName, context_.project.FileName);
  std::error_code error;
  // An empty name or a path that is not a regular file ends with the missing-file message, and the
  // cone points stay unchanged.
  if (FileName.empty() || !std::filesystem::is_regular_file(path, error)) {
    result.message = CptMissingFileText(FileName);
    return result;
  }
  const int units = context_.project.UnitSystem;
  TConeImportRequest request{Format(), units, {}, Test};
  // Only a file of columns gets a layout; the other formats keep the empty one from the braces.
  if (request.format == ConeFileFormat::Columns)
    request.layout = {static_cast<int>(HeaderLines.Number()), static_cast<int>(DataLines.Number()),
                      static_cast<int>(Columns.Number()), StressFactor.Number()};
  try {
    TConeImport cone = ImportConeFile(path, request);
    // The points are replaced only once the import has returned, so either exception leaves the
    // project's points as they were.
    context_.tables.ConePoints() = std::move(cone.points);
    result.summary = ConePointsSummary(context_.tables.ConePoints(), units);
    for (const std::string& note : cone.notes) result.summary += "\n" + note;
  } catch (const ECptTestChoice& e) {
    // The message asks for a choice, and the detail lists the text of each test, one per line.
    result.message = std::string(e.what()) + ": choose one in the list.";
    for (const TAgsTest& test : e.Tests()) result.detail += (result.detail.empty() ? "" : "\n") + test.Text();
    return result;
  } catch (const ECptReadError& e) {
    result.message = kCptReadErrorText;
    result.detail = e.what();
    return result;
  }
  result.shown = true;
  result.curve.captions = CptGraphCaptions(graph, units);
  // One curve point per cone point: the value converted for this graph, paired with its depth.
  for (const ConePoint& point : context_.tables.ConePoints())
    result.curve.points.emplace_back(CptGraphValue(graph, point.qc, units), point.depth);
  return result;
}

} // namespace korva
