// The grid table's editor offscreen: the row buttons at their limits and with
// row groups, cell entry refused with the column's message, Enter, the
// drop-down and sub-table cells, the headers' units, the modified state, and
// the editor as a child window of the main window.
#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/shell/main_form.h"
#include "app/shell/table_editor_window.h"
#include "scripted_services.h"
#include "components/entry/column_types.h"
#include "components/entry/grid_table.h"
#include "components/entry/table_form.h"
#include "components/entry/table_registry.h"

namespace korva {
namespace {

// Collects each row's vertical header text. With row groups, the labels number groups, not rows.
QStringList RowLabels(const QTableWidget& grid) {
  QStringList labels;
  for (int r = 0; r < grid.rowCount(); ++r) labels << grid.verticalHeaderItem(r)->text();
  return labels;
}

// The line editor open on the current cell (closed ones linger until deleted).
QLineEdit* Editing(QTableWidget& grid) { return qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex())); }

// Types text into cell (row, column) the way a user does: the line editor
// opens on the cell and takes the text; nothing is handed over yet.
void Type(QTableWidget& grid, int row, int column, const QString& text) {
  // The cell is made current first so that Editing can find the line editor that editItem opens
  // through the current index.
  grid.setCurrentCell(row, column);
  grid.editItem(grid.item(row, column));
  QLineEdit* line = Editing(grid);
  QVERIFY(line);
  line->setText(text);
}

// Runs pending deleteLater calls, so closed sub-windows are destroyed before a test looks them up
// or reopens one under the same name.
void SettleWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

// QTest runs each private slot in turn. Every test in the main window starts from NewMain, and
// cleanup destroys that window afterwards.
class TableEditorTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir settings_;
  TScriptedServices services_;
  std::unique_ptr<TMainForm> main_;

  // The old window is destroyed before services_ is reset, since the window is built with
  // services_ and may call it until then.
  TMainForm& NewMain() {
    main_.reset();
    services_ = TScriptedServices();
    main_ = std::make_unique<TMainForm>(services_, QCoreApplication::applicationDirPath());
    main_->Start({});
    main_->show();
    return *main_;
  }

 private slots:
  void initTestCase() {
    // Set once, before any window reads or writes settings, so the tests keep their settings in
    // the temporary folder.
    KeepSettingsIn(settings_.path());
  }
  void cleanup() { main_.reset(); }

  // Each row gives the limits, the rows asked for, whether the buttons are shown, and whether
  // adding and removing are enabled. A maximum of 0 means no upper limit (57 rows, both enabled).
  // Min equal to max hides the buttons. At the maximum, Add and Insert turn off; at the minimum,
  // Delete does.
  void rowButtonsFollowTheLimits_data() {
    QTest::addColumn<int>("minRows");
    QTest::addColumn<int>("maxRows");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("remove");
    QTest::newRow("fixed at two rows") << 2 << 2 << 0 << false << false << false;
    QTest::newRow("no upper limit") << 1 << 0 << 57 << true << true << true;
    QTest::newRow("at the maximum") << 1 << 3 << 3 << true << false << true;
    QTest::newRow("at the minimum") << 2 << 100 << 2 << true << true << false;
  }
  void rowButtonsFollowTheLimits() {
    QFETCH(int, minRows);
    QFETCH(int, maxRows);
    QFETCH(int, rows);
    QFETCH(bool, visible);
    QFETCH(bool, add);
    QFETCH(bool, remove);
    TTableRegistry registry;
    TGridTable table(registry);
    table.AddColumn(std::make_unique<TFloatColumn>(table));
    table.SetMinRows(minRows);
    table.SetMaxRows(maxRows);
    table.SetRowCount(rows);
    TTableForm form(table);
    // A count below the minimum is raised to it: 0 rows with a minimum of 2 shows 2.
    QCOMPARE(form.Grid()->rowCount(), std::max(rows, minRows));
    for (QPushButton* button : {form.AddButton(), form.InsertButton(), form.DeleteButton()})
      QCOMPARE(!button->isHidden(), visible);
    QCOMPARE(form.AddButton()->isEnabled(), add);
    QCOMPARE(form.InsertButton()->isEnabled(), add);
    QCOMPARE(form.DeleteButton()->isEnabled(), remove);
  }

  // With a row group of 2, six rows form three groups, labelled 1, 1, 2, 2, 3, 3 and holding 1 to
  // 6.
  void rowGroupsMoveTogether() {
    TTableRegistry registry;
    TGridTable table(registry);
    table.AddColumn(std::make_unique<TIntColumn>(table));
    table.SetRowGroup(2);
    table.SetRowCount(6);
    for (int r = 0; r < 6; ++r) table.Cell(0, r).SetInteger(r + 1);
    TTableForm form(table);
    QTableWidget& grid = *form.Grid();
    QCOMPARE(RowLabels(grid), QStringList({"1", "1", "2", "2", "3", "3"}));

    // Row 4 belongs to the third group (rows 4 and 5), so Delete removes both rows. Row 3 keeps
    // its value 4.
    grid.setCurrentCell(4, 0);
    form.DeleteButton()->click();
    QCOMPARE(table.RowCount(), 4);
    QCOMPARE(RowLabels(grid), QStringList({"1", "1", "2", "2"}));
    QCOMPARE(grid.item(3, 0)->text(), QString("4"));
    QVERIFY(table.Modified());

    grid.setCurrentCell(3, 0);
    form.InsertButton()->click(); // before the group of the fourth row
    QCOMPARE(table.RowCount(), 6);
    // The new group's cells read 0, and the value 3 moves from row 2 down to row 4.
    QCOMPARE(grid.item(2, 0)->text(), QString("0"));
    QCOMPARE(grid.item(4, 0)->text(), QString("3"));

    // Add appends a whole group: 6 rows become 8, and the cursor goes to row 6, labelled 4.
    form.AddButton()->click();
    QCOMPARE(table.RowCount(), 8);
    QCOMPARE(grid.currentRow(), 6); // on the new group
    QCOMPARE(RowLabels(grid).last(), QString("4"));
  }

  // The table starts with one row. Each of the next nine rows adds one row height to the size hint
  // and emits SizeChanged. The tenth added row leaves the height and widens the grid for a scroll
  // bar.
  void theGridShowsAtMostTenRows() {
    TTableRegistry registry;
    TGridTable table(registry);
    table.AddColumn(std::make_unique<TFloatColumn>(table));
    TTableForm form(table);
    QTableWidget& grid = *form.Grid();
    QSignalSpy resized(&form, &TTableForm::SizeChanged);
    const int oneRow = grid.sizeHint().height();
    for (int i = 0; i < 9; ++i) form.AddButton()->click();
    QCOMPARE(grid.sizeHint().height(), oneRow + 9 * grid.rowHeight(0));
    QCOMPARE(resized.count(), 9);
    const int width = grid.sizeHint().width();
    form.AddButton()->click();
    QCOMPARE(grid.sizeHint().height(), oneRow + 9 * grid.rowHeight(0)); // a scroll bar instead
    QVERIFY(grid.sizeHint().width() > width);
    QCOMPARE(grid.currentRow(), 10);
  }

  // The float column (column 0) refuses text it cannot evaluate. The integer column, limited to 0
  // to 100, refuses 101 and a fraction. Each message must begin with the given text.
  void aRefusedEntryKeepsTheCell_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << "abc" << 0 << "Entry could not be evaluated:";
    QTest::newRow("above the maximum") << "101" << 1 << "Entry must be between 0 and 100.";
    QTest::newRow("a fraction") << "-2.5" << 1 << "Entry must be an integer.";
  }
  void aRefusedEntryKeepsTheCell() {
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(QString, message);
    TTableRegistry registry;
    TGridTable table(registry);
    // Float column default 3; integer column default 7, limited to 0 to 100. These are the values
    // checked below to show that the refused text stored nothing.
    table.AddColumn(std::make_unique<TFloatColumn>(table, "", 3));
    table.AddColumn(std::make_unique<TIntColumn>(table, 7, 0, 100));
    table.SetRowCount(2);
    TTableForm form(table);
    QStringList boxes;
    // Boxes go into the list instead of onto the screen.
    form.SetMessageHandler([&boxes](const QString& box) { boxes << box; });
    form.show();
    QTableWidget& grid = *form.Grid();

    Type(grid, 0, column, text);
    grid.setCurrentCell(1, column); // moving away hands the text over
    // One box; the cursor stays in row 0 with the typed text and a reopened editor; neither stored
    // value changed.
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(message), qPrintable(boxes[0]));
    QCOMPARE(grid.currentRow(), 0);
    QCOMPARE(grid.item(0, column)->text(), text);
    QVERIFY(Editing(grid)); // back in the cell to mend it
    QCOMPARE(table.Cell(0, 0).AsFloat(), 3.0L);
    QCOMPARE(table.Cell(1, 0).AsInteger(), 7);
    // A second commit of the same refused text shows the box again, making two.
    QVERIFY(!form.CommitCell()); // nor can the window close
    QCOMPARE(boxes.size(), 2);

    // "2*3" gives 6, which both columns accept, so the commit succeeds and the cell shows the
    // value.
    Editing(grid)->setText("2*3");
    QVERIFY(form.CommitCell());
    QCOMPARE(grid.item(0, column)->text(), QString("6"));
  }

  void enterHandsOverAndMovesDownThenRight() {
    TTableRegistry registry;
    TGridTable table(registry);
    table.AddColumn(std::make_unique<TFloatColumn>(table));
    table.AddColumn(std::make_unique<TFloatColumn>(table));
    table.SetRowCount(2);
    TTableForm form(table);
    form.show();
    QTableWidget& grid = *form.Grid();
    Type(grid, 0, 0, "2*3");
    // Return in the editor commits the value and moves down a row. Return on the last row then
    // goes to the top of the next column.
    QTest::keyClick(Editing(grid), Qt::Key_Return);
    QCOMPARE(table.Cell(0, 0).AsFloat(), 6.0L);
    QCOMPARE(grid.item(0, 0)->text(), QString("6")); // the cells show the columns again
    QCOMPARE(grid.currentRow(), 1);
    QTest::keyClick(&grid, Qt::Key_Return);
    QCOMPARE(grid.currentRow(), 0);
    QCOMPARE(grid.currentColumn(), 1);
  }

  // The expected strings show how each part is made. The caption gains a trailing space. Header
  // lines are joined with "\n". The "L2" column gets its unit in brackets, ft and then m after
  // switching to unit system 2. A column with no unit still gets a second, empty line.
  void headersCommentsAndPicture() {
    TTableRegistry registry;
    TGridTable table(registry);
    table.SetCaption("Depths");
    table.SetTopLeft("Layer");
    table.AddColumn(std::make_unique<TFloatColumn>(table, "L2")).SetHeaders({"Depth below the ground", "surface"});
    table.AddColumn(std::make_unique<TFloatColumn>(table)).SetHeaders({"Ko  "});
    TTableForm form(table);
    QCOMPARE(form.windowTitle(), QString("Depths "));
    QCOMPARE(form.Grid()->horizontalHeaderItem(0)->text(), QString("Depth below the ground\nsurface (ft)  "));
    QCOMPARE(form.Grid()->horizontalHeaderItem(1)->text(), QString("Ko  \n"));
    QVERIFY(form.CommentsLabel()->isHidden());
    QVERIFY(form.PictureLabel()->isHidden());
    table.SetUnitSystem(2);
    QCOMPARE(form.Grid()->horizontalHeaderItem(0)->text(), QString("Depth below the ground\nsurface (m)  "));

    // "\r" in the comments shows as a line break. An 8x8 PNG passed as bytes becomes the picture.
    // Both labels show only once they have content.
    table.SetComments("first\rsecond");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
    table.SetHelpPicture(png.toStdString());
    QCOMPARE(form.CommentsLabel()->text(), QString("first\nsecond"));
    QVERIFY(!form.CommentsLabel()->isHidden());
    QVERIFY(!form.PictureLabel()->isHidden());
    QCOMPARE(form.PictureLabel()->pixmap().size(), QSize(8, 8));
  }

  // Outer's first column opens Inner as a sub-table. The script runs from a timer because
  // ShowTableEditorModal does not return until its dialog closes.
  void modalEditorsStayWhileAnEntryIsRefused() {
    TTableRegistry registry;
    TGridTable inner(registry);
    inner.SetCaption("Inner");
    inner.AddColumn(std::make_unique<TFloatColumn>(inner));
    TGridTable outer(registry);
    outer.AddColumn(std::make_unique<TTableColumn>(outer, std::vector<int>{inner.Identifier()}));
    outer.AddColumn(std::make_unique<TFloatColumn>(outer));
    outer.SetRowCount(1);
    QStringList boxes, nestedTitles;
    bool stayed = false;
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      auto* form = dialog->findChild<TTableForm*>();
      // Queued before the sub-table button is clicked, so it runs inside the nested modal loop: it
      // records the nested dialog's title and rejects it.
      QTimer::singleShot(0, this, [&] {
        auto* nested = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        nestedTitles << nested->windowTitle();
        nested->reject();
      });
      qobject_cast<QPushButton*>(form->Grid()->cellWidget(0, 0))->click(); // modal on modal
      Type(*form->Grid(), 0, 1, "abc");
      dialog->reject();
      // The first reject, made while "abc" is refused, must leave the dialog open. After mending
      // the text to 7, the second reject closes it and the value is kept.
      stayed = dialog->isVisible();
      Editing(*form->Grid())->setText("7");
      dialog->reject();
    });
    ShowTableEditorModal(outer, nullptr, [&boxes](const QString& box) { boxes << box; });
    QCOMPARE(nestedTitles, QStringList({"Inner  1"}));
    QVERIFY(stayed);
    QCOMPARE(boxes.size(), 1);
    // Cell(column, row): the float column's first row holds the mended 7.
    QCOMPARE(outer.Cell(1, 0).AsFloat(), 7.0L);
  }

  // ---- in the main window ----------------------------------------------------

  void theProjectTablesOpenByName() {
    // ShowChild opens a table's editor once and returns the same window on later calls. "D n"
    // opens layer n's sub-table. A layer that does not exist, or an unknown name, gives null.
    TMainForm& main = NewMain();
    for (const char* name : {"D", "TblTZDepth", "Sectionaldata"}) {
      TChildForm* child = main.ShowChild(name);
      QVERIFY2(qobject_cast<TTableEditorWindow*>(child), name);
      QCOMPARE(main.ShowChild(name), child); // one instance
    }
    QCOMPARE(main.FindChild("Sectionaldata")->windowTitle(), QString("Cross Section Area "));
    QCOMPARE(OpenTableEditor(main, main.Tables().D()), main.FindChild("D"));
    QVERIFY(!main.ShowChild("D 9")); // no ninth layer
    QVERIFY(qobject_cast<TTableEditorWindow*>(main.ShowChild("D 1")));
    QVERIFY(!OpenTableEditor(main, "Nothing"));
  }

  void unitsInTheHeadersFollowTheSwitch() {
    TMainForm& main = NewMain();
    auto* window = OpenTableEditor(main, main.Tables().Sectionaldata());
    QVERIFY(window);
    QTableWidget& grid = *window->Form().Grid();
    // Switching the project's unit system relabels the headers of an editor that is already open.
    QCOMPARE(grid.horizontalHeaderItem(0)->text(), QString("Distance from \npile head, (ft)  "));
    main.SetUnitSystem(2);
    QCOMPARE(grid.horizontalHeaderItem(0)->text(), QString("Distance from \npile head, (m)  "));
    QVERIFY(grid.horizontalHeaderItem(1)->text().contains("(m"));
  }

  void onlyAChangedTextModifiesTheProject() {
    TMainForm& main = NewMain();
    auto* window = OpenTableEditor(main, "Sectionaldata");
    QVERIFY(window);
    QTableWidget& grid = *window->Form().Grid();
    QVERIFY(!main.IsModified());
    // Retyping the cell's own text and leaving the cell leaves the project unmodified. Different
    // text marks it modified and stores the value.
    Type(grid, 0, 0, grid.item(0, 0)->text());
    grid.setCurrentCell(1, 0);
    QVERIFY(!main.IsModified());
    Type(grid, 0, 0, "12");
    grid.setCurrentCell(1, 0);
    QVERIFY(main.IsModified());
    QCOMPARE(main.Tables().Sectionaldata().Cell(0, 0).AsFloat(), 12.0L);
  }

  void aRefusedEntryKeepsTheWindowInFront() {
    TMainForm& main = NewMain();
    auto* depths = OpenTableEditor(main, "TblTZDepth");
    auto* area = OpenTableEditor(main, "Sectionaldata");
    QVERIFY(depths && area);
    QMdiArea* mdi = main.findChild<QMdiArea*>();
    // While the area window holds a refused entry, asking for the depths window returns it but
    // leaves area active. One box is shown, and CommitActiveChild fails as well.
    Type(*area->Form().Grid(), 0, 0, "abc");
    QCOMPARE(OpenTableEditor(main, "TblTZDepth"), depths);
    QCOMPARE(mdi->activeSubWindow()->widget(), area); // the other did not take over
    QCOMPARE(services_.boxes.size(), 1);
    QVERIFY(services_.boxes[0].startsWith("Entry could not be evaluated:"));
    QVERIFY(!main.CommitActiveChild()); // nor does a command

    // Once the text is mended, the same request commits 4.5 and brings the depths window to the
    // front.
    Editing(*area->Form().Grid())->setText("4.5");
    QCOMPARE(OpenTableEditor(main, "TblTZDepth"), depths);
    QCOMPARE(mdi->activeSubWindow()->widget(), depths);
    QCOMPARE(main.Tables().Sectionaldata().Cell(0, 0).AsFloat(), 4.5L);
  }

  void subTableButtonsOpenNestedEditors() {
    TMainForm& main = NewMain();
    TGridTable& layers = main.Tables().D();
    QVERIFY(layers.RowCount() >= 1);
    auto* window = OpenTableEditor(main, layers);
    QVERIFY(window);
    QTableWidget& grid = *window->Form().Grid();
    // In the layer table, column 0 is the soil drop-down and column 2 the button for the layer's
    // sub-table. The button is captioned with the layer number and that table's caption.
    auto* button = qobject_cast<QPushButton*>(grid.cellWidget(0, 2));
    auto* soil = qobject_cast<QComboBox*>(grid.cellWidget(0, 0));
    QVERIFY(button && soil);
    QCOMPARE(soil->currentText(), QString("sand"));
    QCOMPARE(button->text(), QString("1: Sand Layer Data"));

    button->click();
    auto* nested = qobject_cast<TTableEditorWindow*>(main.FindChild("D 1"));
    QVERIFY(nested);
    // The nested editor works on the very table held in the layer's cell.
    QCOMPARE(nested->Form().Table(), layers.Column(2).AsTable(0));
    QCOMPARE(nested->windowTitle(), QString("Sand Layer Data  1"));
    QVERIFY(nested->Form().AddButton()->isHidden()); // two rows, always
    QVERIFY(!nested->Form().CommentsLabel()->isHidden());

    // Clay replaces the layer's table: its editor closes.
    OpenTableEditor(main, layers);
    QVERIFY(!main.IsModified());
    soil->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, so the signal is sent by hand. Clay replaces
    // the sub-table, which detaches the old editor's form and closes its window. The window is
    // deleted only after posted events run.
    emit soil->activated(1);
    QVERIFY(main.IsModified());
    QCOMPARE(button->text(), QString("1: Clay Layer Data"));
    QVERIFY(nested->Form().Table() == nullptr);
    QTRY_VERIFY(main.FindChild("D 1") == nullptr);
    SettleWindows();
    button->click();
    QCOMPARE(main.FindChild("D 1")->windowTitle(), QString("Clay Layer Data  1"));
  }

  void renumberedSubTablesKeepTheirEditor() {
    TMainForm& main = NewMain();
    TGridTable& layers = main.Tables().D();
    TGridTable* first = layers.Column(2).AsTable(0);
    auto* nested = OpenTableEditor(main, "D 1");
    QVERIFY(nested);
    QCOMPARE(nested->Form().Table(), first);
    auto* window = OpenTableEditor(main, layers);
    window->Form().Grid()->setCurrentCell(0, 1);
    // Inserting before layer 1 moves its table to row 1. The open editor stays with that table and
    // is still found through it.
    window->Form().InsertButton()->click(); // the first layer becomes the second
    QCOMPARE(layers.Column(2).AsTable(1), first);
    QCOMPARE(OpenTableEditor(main, *first), nested); // found under its old name
    // The new first layer's table takes the name: the old window makes way.
    TGridTable* added = layers.Column(2).AsTable(0);
    // Opening the new row-0 table takes the name "D 1" with a fresh window, and the old table's
    // editor link is cleared.
    auto* fresh = OpenTableEditor(main, *added);
    QVERIFY(fresh && fresh != nested);
    QCOMPARE(fresh->Form().Table(), added);
    QCOMPARE(main.FindChild("D 1"), fresh);
    QCOMPARE(first->Editor(), nullptr);
  }

  void deletingALayerClosesItsTableEditor() {
    TMainForm& main = NewMain();
    QTemporaryDir work;
    // The copied example has two layers, the second of them clay.
    QVERIFY(main.OpenFileName(CopyExample(work.path(), "clay-pipe-english"), true));
    TGridTable& layers = main.Tables().D();
    QCOMPARE(layers.RowCount(), 2);
    auto* second = OpenTableEditor(main, "D 2");
    QVERIFY(second);
    QCOMPARE(second->windowTitle(), QString("Clay Layer Data  2"));
    QCOMPARE(second->Form().Grid()->item(1, 1)->text(), QString("3000")); // the file's bottom su
    auto* window = OpenTableEditor(main, layers);
    window->Form().Grid()->setCurrentCell(1, 1);
    // Deleting layer 2 detaches its sub-table editor, closes the window and marks the project
    // modified.
    window->Form().DeleteButton()->click();
    QCOMPARE(layers.RowCount(), 1);
    QVERIFY(second->Form().Table() == nullptr);
    QTRY_VERIFY(main.FindChild("D 2") == nullptr);
    QVERIFY(main.IsModified());
  }

  void closingFreesTheEditor() {
    TMainForm& main = NewMain();
    TGridTable& area = main.Tables().Sectionaldata();
    auto* window = OpenTableEditor(main, area);
    QVERIFY(area.Editor() != nullptr);
    // Closing the sub-window and running deferred deletes removes the child and clears the table's
    // editor link. The table then grows from two rows to three with no window attached.
    window->parentWidget()->close();
    SettleWindows();
    QVERIFY(main.FindChild("Sectionaldata") == nullptr);
    QVERIFY(area.Editor() == nullptr);
    area.AddGroup(); // no hook left to call
    QCOMPARE(area.RowCount(), 3);
  }
};

} // namespace korva

// QTEST_MAIN creates the application object that the widgets need and runs every private slot of
// the class.
QTEST_MAIN(korva::TableEditorTest)
#include "table_editor_qtest.moc"
