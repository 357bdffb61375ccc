// The numeric edit field offscreen: keys, label and the exit check's message.
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

#include "components/entry/data_edit_field.h"
#include "tests/support/text_room.h"

namespace korva {
namespace {

// Two fields one above the other, so that one can leave the other.
struct TwoFields : QWidget {
  TwoFields() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(field);
    layout->addWidget(other);
  }
  TDataEditField* field = new TDataEditField(this);
  TDataEditField* other = new TDataEditField(this);
};

} // namespace

class DataEditFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void anOperatorOverTheSelectedNumberExtendsIt() {
    TDataEditField field;
    field.setText("12");
    field.selectAll();
    QTest::keyClicks(&field, "*2");
    QCOMPARE(field.text(), QString("12*2"));
    QTest::keyClick(&field, Qt::Key_Return);
    QCOMPARE(field.text(), QString("24"));
    QCOMPARE(field.selectedText(), QString("24")); // Enter selects the checked entry
    QTest::keyClicks(&field, "7");                  // a digit replaces it
    QCOMPARE(field.text(), QString("7"));
  }

  void theLabelCarriesCaptionAndUnitsAndFollowsTheEnabledState() {
    QLabel label;
    TDataEditField field;
    field.Rules().SetCaption("&Outer Diameter, OD");
    field.Rules().SetUnitsString("L1");
    field.Rules().SetUnits(2);
    field.SetEditLabel(&label);
    QCOMPARE(label.text(), QString("&Outer Diameter, OD (mm)"));
    QCOMPARE(label.buddy(), &field);
    field.setEnabled(false);
    QVERIFY(!label.isEnabled());
  }

  void aNumberOfTenDigitsShowsWholeAndALongerTextItsStart() {
    TwoFields form;
    form.resize(10, 10); // the layout keeps each field at its minimum
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Ten digits with sign, point and exponent fit the field's text area.
    const int widest = form.field->fontMetrics().horizontalAdvance("-1.234567891E-05");
    QVERIFY2(widest <= test::TextRoom(*form.field), qPrintable(QString::number(widest)));
    // A longer text from the program shows its start while the user works elsewhere.
    form.other->setFocus();
    QTRY_VERIFY(form.other->hasFocus());
    form.field->ShowText("12.192000000048768123456789");
    QCOMPARE(form.field->cursorPosition(), 0);
  }

  void aFailedCheckShowsWhyAndKeepsTheLimit() {
    TwoFields form;
    TDataEditField* field = form.field;
    QStringList messages;
    field->SetMessageHandler([&messages](const QString& message) { messages << message; });
    field->Rules().SetMaxVal(100);
    field->setText("50*3");
    QVERIFY(!field->Validate());
    QCOMPARE(messages, QStringList{"Entry must be less than or equal to 100"});
    QCOMPARE(field->text(), QString("100"));
    field->setText("2+");
    QVERIFY(!field->Validate());
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[1].startsWith("Entry could not be evaluated"));
    field->setText("99");
    QVERIFY(field->Validate());
    QCOMPARE(double(field->Number()), 99.0);
  }
};

} // namespace korva

QTEST_MAIN(korva::DataEditFieldTest)
#include "data_edit_field_qtest.moc"
