/*
 * Reads and writes the per-user settings through QSettings under one fixed organization,
 * application and group: the word-processor path and the recent files as numbered keys starting at
 * 1. Read returns empty settings when QSettings reports an error. Write stores every slot, empty
 * ones included, so a shorter list overwrites the keys it no longer uses.
 */
#include "app/shell/program_settings.h"

#include <QFileInfo>
#include <QSettings>

namespace korva {
namespace {

constexpr char kOrganization[] = "Dovrex";
constexpr char kApplication[] = "KORVA";
constexpr char kGroup[] = "2014.6.2";
constexpr char kWordProcessorKey[] = "Word Processor";

QString FileKey(int number) { return QString("File%1").arg(number); }

} // namespace

TProgramSettings TProgramSettings::Read() {
  QSettings settings(kOrganization, kApplication);
  settings.beginGroup(kGroup);
  TProgramSettings read;
  if (settings.status() != QSettings::NoError) return read;
  read.wordProcessor = settings.value(kWordProcessorKey).toString();
  std::vector<std::string> files;
  for (int k = 1; k <= TRecentFiles::kCount; ++k) {
    const QString path = settings.value(FileKey(k)).toString();
    // Only absolute paths are kept. An empty or relative stored value is skipped, and the entries
    // after it move up.
    if (QFileInfo(path).isAbsolute()) files.push_back(path.toStdString());
  }
  read.recent.Assign(files);
  return read;
}

void TProgramSettings::Write() const {
  QSettings settings(kOrganization, kApplication);
  settings.beginGroup(kGroup);
  settings.setValue(kWordProcessorKey, wordProcessor);
  for (int k = 0; k < TRecentFiles::kCount; ++k) settings.setValue(FileKey(k + 1), QString::fromStdString(recent[k]));
}

} // namespace korva
