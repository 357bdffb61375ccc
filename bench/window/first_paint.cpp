// The window program's start as korva-gui makes it (windows installed, the
// project opened, the main window shown), ending at the main window's first
// paint. Prints the wall clock of that paint in nanoseconds since the epoch
// (scripts/first-paint.sh takes the time before the start from it) and the
// processor time the process used until then, in milliseconds: on a busy
// machine the wall time is mostly waiting.
//   bench_first_paint PROJECT
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <cstdio>

#include "app/program/window_set.h"
#include "app/shell/main_form.h"
#include "app/shell/shell_services.h"

namespace {

class TFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      std::printf("%lld %ld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                  static_cast<long>(std::clock() * 1000 / CLOCKS_PER_SEC));
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_first_paint PROJECT\n");
    return 2;
  }
  QApplication application(argc, argv);
  korva::THeadlessServices services;
  korva::TMainForm form(services, KORVA_BIN_DIR);
  TFirstPaint watch;
  form.installEventFilter(&watch);
  korva::InstallWindows(form);
  form.Start(QString::fromLocal8Bit(argv[1]));
  form.show();
  return application.exec();
}
