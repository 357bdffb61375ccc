#include "app/graphs/report_export.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>

#include "app/project/program_data.h"
#include "app/shell/main_form.h"
#include "app/shell/project_names.h"

namespace korva {
namespace {

// `korva report` runs a report of a few hundred pages in well under a second.
constexpr int kReportMilliseconds = 120000;

// The command-line program beside this one writes the report from the
// project data file that the run analysed (every run saves it first).
void ExportReport(TMainForm& form) {
  const std::string project = form.Project().FileName;
  QString filter;
  QString path = form.Services().SaveFileOfType(&form, "Export Report",
                                                QString::fromStdString(WithExtension(project, ".html")), kReportFilter,
                                                &filter);
  if (path.isEmpty()) return;
  // The filter chooses the type; the name takes its extension.
  const QFileInfo chosen(path);
  const QString suffix = chosen.suffix().toLower();
  const bool pdf = filter.startsWith("PDF") || (filter.isEmpty() && suffix == "pdf");
  if (suffix == "html" || suffix == "htm" || suffix == "pdf") path = chosen.path() + "/" + chosen.completeBaseName();
  path += pdf ? ".pdf" : ".html";
  QStringList arguments{"report", QString::fromStdString(project), pdf ? "--pdf" : "--html", path};
  if (filter.contains("Letter")) arguments << "--paper" << "letter";

  QProcess korva;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  korva.start(QCoreApplication::applicationDirPath() + "/korva", arguments);
  const bool finished = korva.waitForFinished(kReportMilliseconds);
  QApplication::restoreOverrideCursor();
  if (!finished || korva.exitStatus() != QProcess::NormalExit || korva.exitCode() != 0) {
    const QString why = QString::fromLocal8Bit(korva.readAllStandardError()).trimmed();
    form.Services().Warn(&form, "The calculation report could not be written.", why.isEmpty() ? korva.errorString() : why);
    return;
  }
  form.Services().Inform(&form, "The calculation report was written to " + path);
}

} // namespace

void RegisterReportExport(TMainForm& form) {
  form.RegisterCommand("FileExportReport", [&form] {
    if (form.PlotLoaded()) ExportReport(form);
  });
}

} // namespace korva
