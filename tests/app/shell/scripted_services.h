// What tests of the main window put in place of the desktop: boxes are
// recorded, questions and file dialogs answered from a script; and copies
// of the examples to run.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <filesystem>
#include <memory>

#include "app/shell/main_form.h"
#include "app/shell/shell_services.h"

namespace korva {

class TScriptedServices : public TShellServices {
 public:
  void Inform(QWidget*, const QString& text, const QString& details) override { boxes << text + "|" + details; }
  void Warn(QWidget*, const QString& text, const QString& details) override { boxes << text + "|" + details; }
  TAnswer Ask(QWidget*, const QString& text, bool) override {
    questions << text;
    if (answers.empty()) return TAnswer::Cancel;
    const TAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  QString OpenFile(QWidget*, QString& filter) override {
    filter = "KORVA 2014(*.kv6d)";
    return Next(openNames);
  }
  QString SaveFile(QWidget*, const QString&, const QString&) override { return Next(saveNames); }
  QString SaveFileOfType(QWidget*, const QString&, const QString&, const QString&, QString* chosen) override {
    if (chosen) *chosen = Next(chosenFilters);
    return Next(saveNames);
  }
  QString ChooseFile(QWidget*, const QString&, const QString& filter) override {
    filters << filter;
    return Next(chosenNames);
  }
  bool OpenDocument(const QString& path) override {
    documents << path;
    return true;
  }

  QStringList boxes, questions, documents, filters;
  std::deque<TAnswer> answers;
  std::deque<QString> openNames, saveNames, chosenNames, chosenFilters;

 private:
  static QString Next(std::deque<QString>& names) {
    if (names.empty()) return {};
    QString name = names.front();
    names.pop_front();
    return name;
  }
};

// What a test of the main window holds: a folder for the program's settings
// and one for copies of the examples, the scripted desktop, and the window.
struct TMainFormTestBed {
  QTemporaryDir settings, work;
  TScriptedServices services;
  std::unique_ptr<TMainForm> form;
};

// The program's settings kept in `folder`, not in the user's.
inline void KeepSettingsIn(const QString& folder) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// A copy of example `name` in work/folder (work/name by default); the path
// of its project data file.
inline QString CopyExample(const QString& work, const QString& name, const QString& folder = {}) {
  namespace fs = std::filesystem;
  const QString target = work + "/" + (folder.isEmpty() ? name : folder);
  fs::create_directories(target.toStdString());
  const fs::path source = fs::path(KORVA_SOURCE_DIR) / "examples" / name.toStdString();
  for (const auto& entry : fs::directory_iterator(source))
    fs::copy_file(entry.path(), fs::path(target.toStdString()) / entry.path().filename(),
                  fs::copy_options::overwrite_existing);
  return target + "/" + name + ".kv6d";
}

} // namespace korva
