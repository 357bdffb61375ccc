/*
 * Builds and runs the modal About dialog: one word-wrapped label per line of text (name, version,
 * purpose, and today's and the release date in the system locale's long format) stacked above a
 * single OK button.
 */
#include "app/shell/about_box.h"

#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "app/shell/project_names.h"

namespace korva {

void ShowAboutBox(QWidget* parent) {
  const QDate releaseDate(2014, 5, 8);
  // The dialog lives on the stack and the layout, labels and button are its children, so all of
  // them go when exec returns and the function ends.
  QDialog about(parent);
  about.setWindowTitle("About KORVA");
  auto* layout = new QVBoxLayout(&about);
  const QLocale locale = QLocale::system();
  for (const QString& line :
       {QString("<b>KORVA</b>"), QString("Version ") + kVersionText,
        QString("A program for analyzing the axial capacity and short-term settlement of driven piles under axial "
                "loading."),
        "Today's Date: " + locale.toString(QDate::currentDate(), QLocale::LongFormat),
        "Current Release Date: " + locale.toString(releaseDate, QLocale::LongFormat)}) {
    auto* label = new QLabel(line, &about);
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &about);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &about, &QDialog::accept);
  layout->addWidget(buttons);
  about.exec();
}

} // namespace korva
