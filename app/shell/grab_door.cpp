/*
 * Drives the main window from the command line with no user. The arguments become a request. A
 * real main window with headless services then opens the project, optionally runs the analysis,
 * opens child windows by name, prints the menu states and saves a PNG of itself. Exit codes
 * separate usage errors from an incomplete run.
 */
#include "app/shell/grab_door.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmap>
#include <cstdio>

#include "app/shell/main_form.h"
#include "app/project/project_file_reader.h"
#include "app/shell/project_names.h"

namespace korva {

TGrabRequest ParseGrabRequest(const QStringList& arguments, QString& error) {
  TGrabRequest request;
  // Without --grab the request stays empty and no error is set, so the caller can go on as the
  // normal program.
  if (!arguments.contains("--grab")) return request;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // A following argument that starts with "--" is never taken as a value, so "--grab --run"
    // gives "--grab needs a value".
    const bool hasValue = i + 1 < arguments.size() && !arguments[i + 1].startsWith("--");
    if (argument == "--grab" && hasValue) {
      request.picture = arguments[++i];
    } else if (argument == "--show" && hasValue) {
      request.show << arguments[++i];
    } else if (argument == "--run") {
      request.run = true;
    } else if (argument == "--menus") {
      request.menus = true;
    } else if (!argument.startsWith("--") && request.project.isEmpty()) {
      request.project = argument;
    } else if (argument == "--grab" || argument == "--show") {
      error = argument + " needs a value";
      return request;
    } else {
      error = "unexpected argument '" + argument + "'";
      return request;
    }
  }
  // The picture is checked before the project, so a request missing both reports the picture.
  if (request.picture.isEmpty()) error = "--grab needs the picture's file name";
  else if (request.project.isEmpty()) error = "--grab needs a project";
  return request;
}

int RunGrabDoor(const TGrabRequest& request, const std::function<void(TMainForm&)>& install) {
  const QString project = QString::fromStdString(CommandLineProjectPath(request.project.toStdString()));
  if (!QFileInfo(project).isFile()) {
    std::fprintf(stderr, "korva-gui: %s: no such project data file\n", qPrintable(project));
    return kDoorUsage;
  }
  THeadlessServices services;
  TMainForm form(services, QCoreApplication::applicationDirPath());
  install(form);
  form.Start(project);
  // Without --run this counts as complete. With it, the run's own result decides between done and
  // incomplete.
  const bool completed = !request.run || form.RunAnalysis();
  // The windows open over the shown main window, as a user opens them, and so take their laid-out sizes.
  form.resize(1280, 800);
  form.show();
  QApplication::processEvents();
  // Windows open in the order given, and the first unknown name stops the door with the usage
  // status.
  for (const QString& name : request.show) {
    if (!form.ShowChild(name)) {
      std::fprintf(stderr, "korva-gui: no window named '%s'\n", qPrintable(name));
      return kDoorUsage;
    }
  }
  if (request.menus)
    for (const QString& line : form.MenuStates()) std::printf("%s\n", qPrintable(line));
  // This second pass lets the opened child windows lay themselves out before the picture is taken.
  QApplication::processEvents();
  if (!form.grab().save(request.picture, "PNG")) {
    std::fprintf(stderr, "korva-gui: cannot write %s\n", qPrintable(request.picture));
    return kDoorUsage;
  }
  return completed ? kDoorDone : kDoorRunIncomplete;
}

} // namespace korva
