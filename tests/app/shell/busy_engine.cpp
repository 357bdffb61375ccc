// An engine that tells what the window showed while it ran: the override
// cursor's shape and the main window's status-bar message, written as its
// report. A project whose name holds "throwing" makes it throw instead.
#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

std::string Field(std::istream& in) {
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

} // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t _IKORVA(std::int32_t) {
  std::ifstream names("names.dat", std::ios::binary);
  Field(names); // version
  const std::string project = Field(names), report = Field(names);
  if (project.find("throwing") != std::string::npos) throw std::runtime_error("the engine gave up");
  const QCursor* cursor = QApplication::overrideCursor();
  QString status;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<QMainWindow*>(widget)) status = window->statusBar()->currentMessage();
  std::ofstream(report, std::ios::binary) << "cursor " << (cursor ? int(cursor->shape()) : -1) << '\n'
                                          << "status " << status.toStdString() << '\n';
  return 0;
}
