// The window program offscreen with every window it installs: replacing the
// project (New, Open, a recent file) while every window is open leaves no
// window on the old project; the windows that show its results close, the
// others show the new project and commit into it without changing it.
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "app/program/window_set.h"
#include "app/project/project_file_writer.h"
#include "app/shell/child_form.h"
#include "app/shell/main_form.h"
#include "components/entry/general_format.h"
#include "tests/app/shell/scripted_services.h"

namespace korva {

class ProjectReplaceTest : public QObject {
  Q_OBJECT

 private:
  TMainFormTestBed bed_;

  QList<QMdiSubWindow*> Windows() const { return bed_.form->findChild<QMdiArea*>()->subWindowList(); }

  // Opens every window the program registers; those with nothing to show stay shut.
  void OpenEveryWindow() {
    for (const QString& name : bed_.form->ChildNames()) bed_.form->ShowChild(name);
    QApplication::processEvents();
  }

  QLineEdit* Edit(const QString& child, const QString& name) const {
    TChildForm* window = bed_.form->FindChild(child);
    return window ? window->findChild<QLineEdit*>(name) : nullptr;
  }
  // The text of the line edit `name` in the window `child`, and of its label.
  QString Text(const QString& child, const QString& name) const {
    QLineEdit* edit = Edit(child, name);
    return edit ? edit->text() : QString("(no %1 in %2)").arg(name, child);
  }
  QString Label(const QString& child, const QString& name) const {
    QLineEdit* edit = Edit(child, name);
    for (QLabel* label : bed_.form->FindChild(child)->findChildren<QLabel*>())
      if (edit && label->buddy() == edit) return label->text();
    return QString("(no label of %1 in %2)").arg(name, child);
  }

 private slots:
  void initTestCase() { KeepSettingsIn(bed_.settings.path()); }
  void cleanup() { bed_.form.reset(); }

  void everyWindowFollowsTheReplacedProject_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("New") << "New";
    QTest::newRow("Open") << "Open";
    QTest::newRow("recent file") << "Recent";
  }
  void everyWindowFollowsTheReplacedProject() {
    QFETCH(QString, how);
    const QString english = CopyExample(bed_.work.path(), "clay-pipe-english", how + "-a");
    const QString si = CopyExample(bed_.work.path(), "sand-pipe-si", how + "-b");
    bed_.services = TScriptedServices();
    bed_.form = std::make_unique<TMainForm>(bed_.services, KORVA_BIN_DIR);
    TMainForm& form = *bed_.form;
    InstallWindows(form);
    form.Start({});
    form.show();
    QVERIFY(form.OpenFileName(si, true));
    QVERIFY(form.OpenFileName(english, true));
    QVERIFY(form.RunAnalysis()); // results and a report to show
    OpenEveryWindow();
    const int opened = static_cast<int>(Windows().size());
    for (const char* name : {"report", "DataTitle", "PileProperties1", "combined", "D", "D 1"})
      QVERIFY2(form.FindChild(name), name);
    QCOMPARE(Text("DataTitle", "Title"), QString::fromStdString(form.Project().Title));

    if (how == "New") {
      QVERIFY(form.Execute("FileNew"));
    } else if (how == "Open") {
      bed_.services.openNames = {si};
      QVERIFY(form.Execute("FileOpen"));
    } else {
      QCOMPARE(QString::fromStdString(form.RecentFiles()[1]), si);
      form.OpenRecent(1);
    }
    const TProgramData& project = form.Project();
    QCOMPARE(QString::fromStdString(project.FileName).endsWith("sand-pipe-si.kv6d"), how != "New");

    // The old project's report is gone, and its graphs: the new project has no
    // results. The editing windows show the new project.
    QVERIFY(!form.FindChild("report"));
    QTRY_VERIFY(!form.FindChild("combined"));
    QVERIFY(Windows().size() < opened);
    QCOMPARE(Text("DataTitle", "Title"), QString::fromStdString(project.Title));
    QCOMPARE(Text("PileProperties1", "OD"), QString::fromStdString(FormatGeneral(project.OutsideDiameter, kFieldDigits)));
    QVERIFY2(Label("PileProperties1", "OD").endsWith(project.UnitSystem == 1 ? "(in)" : "(mm)"),
             qPrintable(Label("PileProperties1", "OD")));

    // Every window commits into the new project and closes, changing nothing.
    const std::string before = ProjectFileText(project);
    for (QMdiSubWindow* window : Windows()) QVERIFY2(window->close(), qPrintable(window->windowTitle()));
    QApplication::processEvents();
    QVERIFY(Windows().isEmpty());
    QCOMPARE(ProjectFileText(form.Project()), before);
    QVERIFY(!form.IsModified());
    QVERIFY2(bed_.services.boxes.size() == 1, qPrintable(bed_.services.boxes.join(";"))); // the run's completion only
  }
};

} // namespace korva

QTEST_MAIN(korva::ProjectReplaceTest)
#include "project_replace_qtest.moc"
