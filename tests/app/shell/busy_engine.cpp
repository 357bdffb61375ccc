// An engine that tells what the window showed while it ran: the override
// cursor's shape and the main window's status-bar message, written as its
// report. A project whose name holds "throwing" makes it throw instead.
#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "support/engine_names.h"

extern "C" __attribute__((visibility("default"))) std::int32_t _IKORVA(std::int32_t) {
  const korva::test::EngineNames names = korva::test::ReadEngineNames();
  if (names.project.find("throwing") != std::string::npos) throw std::runtime_error("the engine gave up");
  const QCursor* cursor = QApplication::overrideCursor();
  QString status;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<QMainWindow*>(widget)) status = window->statusBar()->currentMessage();
  std::ofstream(names.report, std::ios::binary) << "cursor " << (cursor ? int(cursor->shape()) : -1) << '\n'
                                                << "status " << status.toStdString() << '\n';
  return 0;
}
