// The numeric edit field offscreen: keys, label and the exit check's message.
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <QtTest>

#include "components/entry/data_edit_field.h"

namespace korva {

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
    QWidget form;
    auto* field = new TDataEditField(&form);
    auto* other = new TDataEditField(&form);
    auto* layout = new QHBoxLayout(&form);
    layout->addWidget(field);
    layout->addWidget(other);
    form.resize(10, 10); // the layout keeps each field at its minimum
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Ten digits with sign, point and exponent fit the field's text area.
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QRect text = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const int widest = field->fontMetrics().horizontalAdvance("-1.234567891E-05");
    QVERIFY2(widest <= text.width() - 4, qPrintable(QString("%1 in %2").arg(widest).arg(text.width())));
    // A longer text from the program shows its start while the user works elsewhere.
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    field->ShowText("12.192000000048768123456789");
    QCOMPARE(field->cursorPosition(), 0);
  }

  void aFailedCheckShowsWhyAndKeepsTheLimit() {
    QWidget form;
    auto* field = new TDataEditField(&form);
    auto* other = new TDataEditField(&form);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(field);
    layout->addWidget(other);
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
