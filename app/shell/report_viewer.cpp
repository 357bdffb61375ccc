/*
 * Shows the report file that sits beside the project in a read-only, fixed-pitch text view. Its
 * path is the project's file name with the report extension in place of its own. Fill reads the
 * file again each time it is called. A file that cannot be opened shows the path and the reason in
 * place of the text.
 */
#include "app/shell/report_viewer.h"

#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/shell/main_form.h"
#include "app/shell/project_names.h"

namespace korva {

TReportViewer::TReportViewer(TMainForm& main) : TChildForm(main), text_(new QPlainTextEdit(this)) {
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  resize(900, 600);
}

void TReportViewer::Fill() {
  const QString path = QString::fromStdString(WithExtension(Main().Project().FileName, kReportExtension));
  // ProjectShortName cuts only ".kv6", so the report's extension stays in the title.
  setWindowTitle("Report - " + QString::fromStdString(ProjectShortName(path.toStdString())));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    text_->setPlainText("The report " + path + " cannot be read: " + file.errorString());
    return;
  }
  // The report is plain bytes; a CR LF line end shows as one line break.
  text_->setPlainText(QString::fromLatin1(file.readAll()).remove('\r'));
}

QString TReportViewer::Text() const { return text_->toPlainText(); }

} // namespace korva
