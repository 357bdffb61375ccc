// korva-gui: the window program.
//   korva-gui [--minimized | --maximized] [PROJECT]
//   korva-gui --grab OUT.png [--run] [--show NAME]... [--menus] PROJECT
#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program/window_set.h"
#include "app/shell/grab_door.h"
#include "app/shell/main_form.h"
#include "app/shell/shell_services.h"
#include "app/shell/show_state.h"

namespace {

// Any one of these variables being non-empty counts as a display, including an explicit
// QT_QPA_PLATFORM.
bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The arguments without the show-state options, which set state.
QStringList Arguments(int argc, char** argv, korva::TShowState& state) {
  // argv[0] is dropped, and the rest are copied so TakeShowState can remove the show-state options
  // from them.
  std::vector<std::string> given(argv + 1, argv + argc);
  state = korva::TakeShowState(given);
  QStringList arguments;
  // fromLocal8Bit reads the argument bytes in the platform's local encoding.
  for (const std::string& argument : given) arguments << QString::fromLocal8Bit(argument.c_str());
  return arguments;
}

} // namespace

int main(int argc, char** argv) {
  korva::TShowState showState = korva::TShowState::Normal;
  const QStringList arguments = Arguments(argc, argv, showState);
  if (arguments.contains("--help") || arguments.contains("-h")) {
    std::printf("usage: korva-gui [--minimized | --maximized] [PROJECT]\n"
                "       korva-gui --grab OUT.png [--run] [--show NAME]... [--menus] PROJECT\n");
    return 0;
  }
  QString error;
  // A non-empty error from parsing stops the program with the usage exit code before any window
  // exists.
  const korva::TGrabRequest request = korva::ParseGrabRequest(arguments, error);
  if (!error.isEmpty()) {
    std::fprintf(stderr, "korva-gui: %s\n", qPrintable(error));
    return korva::kDoorUsage;
  }
  // A non-empty picture path selects the grab mode.
  const bool door = !request.picture.isEmpty();
  if (!HasDisplay()) {
    if (!door) {
      std::fprintf(stderr, "korva-gui: no display (DISPLAY is not set); the window program needs one\n");
      return korva::kDoorUsage;
    }
    // Grab mode runs without a display on Qt's offscreen platform, which must be set before
    // QApplication is created.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Outside grab mode, only one argument, the project, remains after the show-state options are
  // taken out.
  if (!door && arguments.size() > 1) {
    std::fprintf(stderr, "korva-gui: one project at most\n");
    return korva::kDoorUsage;
  }
  QApplication application(argc, argv);
  if (door) return korva::RunGrabDoor(request, korva::InstallWindows);

  korva::TShellServices services;
  korva::TMainForm form(services, QCoreApplication::applicationDirPath());
  korva::InstallWindows(form);
  // With no arguments, value(0) gives an empty string, so Start gets no project.
  form.Start(arguments.value(0));
  if (showState == korva::TShowState::Minimized)
    form.showMinimized();
  else if (showState == korva::TShowState::Maximized)
    form.showMaximized();
  else
    form.show();
  return application.exec();
}
