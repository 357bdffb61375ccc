/*
 * Two implementations of the desktop services. TShellServices uses Qt message boxes, file dialogs,
 * QProcess and QDesktopServices. THeadlessServices prints each box as a line on stderr, answers
 * every question No, and returns an empty name or false from each dialog and start. Both turn
 * carriage returns in texts into newlines.
 */
#include "app/shell/shell_services.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>
#include <cstdio>

namespace korva {
namespace {

// The texts keep a carriage return as a line break.
QString Lines(QString text) { return text.replace('\r', '\n'); }

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& details) {
  // Every box has the same fixed title and a single OK button; the details become its informative
  // text only when they are not empty.
  QMessageBox box(icon, "Korva 2014", Lines(text), QMessageBox::Ok, parent);
  if (!details.isEmpty()) box.setInformativeText(details);
  box.exec();
}

void PrintLine(const char* kind, const QString& text, const QString& details) {
  QString line = Lines(text);
  if (!details.isEmpty()) line += "\n" + details;
  // One line per message, prefixed by its kind, with the details on the next line. The text is
  // converted to the local 8-bit encoding for stderr.
  std::fprintf(stderr, "%s: %s\n", kind, line.toLocal8Bit().constData());
}

} // namespace

void TShellServices::Inform(QWidget* parent, const QString& text, const QString& details) {
  ShowBox(parent, QMessageBox::Information, text, details);
}

void TShellServices::Warn(QWidget* parent, const QString& text, const QString& details) {
  ShowBox(parent, QMessageBox::Warning, text, details);
}

TAnswer TShellServices::Ask(QWidget* parent, const QString& text, bool withCancel) {
  auto buttons = QMessageBox::Yes | QMessageBox::No;
  if (withCancel) buttons |= QMessageBox::Cancel;
  QMessageBox box(QMessageBox::Question, "Korva 2014", Lines(text), buttons, parent);
  // Any result other than Yes or No maps to Cancel.
  switch (box.exec()) {
    case QMessageBox::Yes: return TAnswer::Yes;
    case QMessageBox::No: return TAnswer::No;
    default: return TAnswer::Cancel;
  }
}

QString TShellServices::OpenFile(QWidget* parent, QString& filter) {
  // The start folder is empty. The filter entry the user picks is written back into filter.
  return QFileDialog::getOpenFileName(parent, "Open", QString(), kProjectFilter, &filter);
}

QString TShellServices::SaveFile(QWidget* parent, const QString& title, const QString& proposal) {
  return QFileDialog::getSaveFileName(parent, title, proposal, kProjectFilter);
}

QString TShellServices::SaveFileOfType(QWidget* parent, const QString& title, const QString& proposal,
                                       const QString& filter, QString* chosen) {
  // chosen may be null, and then the picked entry is not reported.
  return QFileDialog::getSaveFileName(parent, title, proposal, filter, chosen);
}

QString TShellServices::ChooseFile(QWidget* parent, const QString& start, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, "Open", start, filter);
}

bool TShellServices::StartDetached(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

bool TShellServices::OpenDocument(const QString& path) {
  // The path becomes a file URL, so the desktop opens it with the program for its type.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void THeadlessServices::Inform(QWidget*, const QString& text, const QString& details) {
  PrintLine("information", text, details);
}

void THeadlessServices::Warn(QWidget*, const QString& text, const QString& details) {
  PrintLine("warning", text, details);
}

TAnswer THeadlessServices::Ask(QWidget*, const QString& text, bool) {
  // The answer is No, never Cancel, so a caller that offers Cancel goes on as if the user
  // declined.
  PrintLine("question (answered No)", text, {});
  return TAnswer::No;
}

// An empty name reads as a cancelled dialog to the callers.
QString THeadlessServices::OpenFile(QWidget*, QString&) { return {}; }
QString THeadlessServices::SaveFile(QWidget*, const QString&, const QString&) { return {}; }
QString THeadlessServices::SaveFileOfType(QWidget*, const QString&, const QString&, const QString&, QString*) {
  return {};
}
QString THeadlessServices::ChooseFile(QWidget*, const QString&, const QString&) { return {}; }
// Both report failure, so callers take their "cannot start" path.
bool THeadlessServices::StartDetached(const QString&, const QStringList&) { return false; }
bool THeadlessServices::OpenDocument(const QString&) { return false; }

} // namespace korva
