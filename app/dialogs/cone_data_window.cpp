/*
 * Qt window over the cone data model: the file line with Browse and Edit File, the four numeric
 * fields and their notes, the test list, three graph buttons and a summary label. Each key typed
 * in the name updates Edit File and the fields that depend on the format. The AGS4 tests are read
 * again only when editing finishes or a file is browsed. Commit and the graph buttons both go
 * through TakeFields. A graph that changes the project's cone points marks the project modified.
 */
#include "app/dialogs/cone_data_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/project/program_data.h"
#include "app/shell/main_form.h"
#include "components/entry/data_edit_field.h"

namespace korva {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Indexed like fields_: data lines, header lines, columns, then Ua; an empty note adds no row.
constexpr const char* kFieldNames[] = {"DataLines", "HeaderLines", "Columns", "StressFactor"};
constexpr const char* kFieldNotes[] = {"", "", "( The first two columns are reserved for Depth and  Qc )",
                                       "( ksf is required for English units and kPa is used for S.I. units)\n"
                                       "(Ex. Ua=1000 if MPa instead of kPa is used in the field CPT data.)"};

// True only for the same count, with equal depth and qc in order; the four-iterator std::equal
// returns false when the lengths differ.
bool SamePoints(const std::vector<ConePoint>& a, const std::vector<ConePoint>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const ConePoint& x, const ConePoint& y) { return x.depth == y.depth && x.qc == y.qc; });
}

} // namespace

TDlgInputMotion::TDlgInputMotion(TMainForm& main)
    : TDialogWindow(main), model_(Context()), fileName_(new QLineEdit(this)),
      editFile_(new QPushButton("Edit File", this)), tests_(new QComboBox(this)), summary_(new QLabel(this)) {
  setWindowTitle(kConeDataCaption);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Name of file for input cone data", this));
  auto* file = new QHBoxLayout;
  auto* browse = new QPushButton("&Browse...", this);
  browse->setObjectName("Browse");
  editFile_->setObjectName("EditFile");
  fileName_->setObjectName("FileName");
  fileName_->setMinimumWidth(360);
  file->addWidget(fileName_);
  file->addWidget(browse);
  file->addWidget(editFile_);
  layout->addLayout(file);
  // textChanged also fires on setText, so Fill and Browse update the format through this handler
  // too.
  connect(fileName_, &QLineEdit::textChanged, this, [this](const QString& text) {
    editFile_->setEnabled(!text.isEmpty());
    ShowFormat();
  });
  // The tests are read once the name is complete, not at every key.
  connect(fileName_, &QLineEdit::editingFinished, this, &TDlgInputMotion::ReadTests);
  // An empty choice means the file dialog was cancelled, and the name is kept; setText does not
  // emit editingFinished, so the tests are read here explicitly.
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen = Services().ChooseFile(this, fileName_->text(), kCptFileFilter);
    if (chosen.isEmpty()) return;
    fileName_->setText(chosen);
    ReadTests();
  });
  // The name is resolved against the project's file the same way the model resolves it.
  connect(editFile_, &QPushButton::clicked, this, [this] {
    Main().WordProcessorOn(QString::fromStdString(
        CptReadingsPath(fileName_->text().toStdString(), Main().Project().FileName).string()));
  });

  auto* grid = new QGridLayout;
  // Each field takes two grid rows, its note (if any) in the second, e.g. Columns (i = 2) sits on
  // row 4 and its note on row 5.
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    auto* label = new QLabel(this);
    fields_[i] = NewField(label);
    fields_[i]->setObjectName(kFieldNames[i]);
    const int row = static_cast<int>(2 * i);
    grid->addWidget(label, row, 0);
    grid->addWidget(fields_[i], row, 1);
    // Only the two non-empty notes go into notes_.
    if (*kFieldNotes[i]) grid->addWidget(notes_.emplace_back(new QLabel(kFieldNotes[i], this)), row + 1, 0, 1, 2);
  }
  layout->addLayout(grid);
  auto* tests = new QHBoxLayout;
  tests->addWidget(new QLabel("Test of the AGS4 file (LOCA_ID:SCPG_TESN)", this));
  tests_->setObjectName("Test");
  tests_->setMinimumContentsLength(24);
  tests->addWidget(tests_, 1);
  layout->addLayout(tests);
  connect(tests_, &QComboBox::currentIndexChanged, this,
          [this](int index) { model_.Test = tests_->itemData(index).toString().toStdString(); });
  for (CptGraph graph : {CptGraph::Qc, CptGraph::Spt, CptGraph::Su}) {
    // The button's caption is picked by the enum's value, so kCptGraphButtons follows CptGraph's
    // order.
    auto* button = new QPushButton(kCptGraphButtons[static_cast<int>(graph)], this);
    button->setObjectName(QString("Graph%1").arg(static_cast<int>(graph)));
    connect(button, &QPushButton::clicked, this, [this, graph] { ShowGraph(graph); });
    layout->addWidget(button);
  }
  summary_->setObjectName("Summary");
  summary_->setWordWrap(true);
  layout->addWidget(summary_);
  auto* close = new QHBoxLayout;
  close->addStretch();
  close->addWidget(NewCloseButton());
  layout->addLayout(close);
  // Ua is shown at construction because the model sets it in its constructor and not in Fill.
  ShowField(fields_[3], model_.StressFactor);
  FitContents();
}

void TDlgInputMotion::Fill() {
  model_.Fill();
  fileName_->setText(Q(model_.FileName));
  editFile_->setEnabled(model_.EditFileEnabled());
  ShowField(fields_[0], model_.DataLines);
  ShowField(fields_[1], model_.HeaderLines);
  ShowField(fields_[2], model_.Columns);
  ShowField(fields_[3], model_.StressFactor);
  ShowTests();
}

void TDlgInputMotion::ShowFormat() {
  model_.FileName = fileName_->text().toStdString();
  model_.TakeFormat();
  ShowEnabled(fields_[0], model_.DataLines);
  ShowEnabled(fields_[1], model_.HeaderLines);
  ShowEnabled(fields_[2], model_.Columns);
  ShowEnabled(fields_[3], model_.StressFactor);
  // The notes follow Ua's enabled state, which TakeFormat sets the same as the three counts.
  for (QLabel* note : notes_) note->setEnabled(model_.StressFactor.Enabled());
}

void TDlgInputMotion::ReadTests() {
  model_.FileName = fileName_->text().toStdString();
  model_.ReadTests();
  ShowTests();
}

void TDlgInputMotion::ShowTests() {
  // Blocked so that clearing and refilling the list do not overwrite model_.Test through the index
  // handler.
  const QSignalBlocker quiet(tests_);
  tests_->clear();
  // Of several tests none is taken until the user chooses.
  if (model_.Tests.size() > 1) tests_->addItem(kCptNoTestText, QString());
  for (const TAgsTest& test : model_.Tests) tests_->addItem(Q(test.Text()), Q(test.Choice()));
  const int chosen = tests_->findData(Q(model_.Test));
  // A test not in the list gives -1, clamped to 0: "(choose a test)" when there are several tests,
  // otherwise the single test.
  tests_->setCurrentIndex(std::max(chosen, 0));
  // Takes back what the list shows, so a single test becomes the choice and a vanished one is
  // cleared.
  model_.Test = tests_->currentData().toString().toStdString();
  // Disabled with one test or none, since there is nothing to choose.
  tests_->setEnabled(model_.Tests.size() > 1);
}

bool TDlgInputMotion::TakeFields() {
  if (!ValidateWidgets({fields_.begin(), fields_.end()})) return false;
  model_.FileName = fileName_->text().toStdString();
  TakeField(fields_[0], model_.DataLines);
  TakeField(fields_[1], model_.HeaderLines);
  TakeField(fields_[2], model_.Columns);
  TakeField(fields_[3], model_.StressFactor);
  return true;
}

// Finish runs only when every widget passes validation.
bool TDlgInputMotion::Commit() { return TakeFields() && Finish(model_.Commit()); }

void TDlgInputMotion::ShowGraph(CptGraph graph) {
  if (!TakeFields()) return;
  // A copy of the points taken before the import, compared after it.
  const std::vector<ConePoint> before = Main().Tables().ConePoints();
  const TCptGraphResult result = model_.Graph(graph);
  // The summary is filled only on success, so a failure clears the label.
  summary_->setText(Q(result.summary));
  if (!result.shown) {
    Services().Inform(this, Q(result.message), Q(result.detail));
    return;
  }
  // The points are saved with the project as its cone data.
  if (!SamePoints(before, Main().Tables().ConePoints())) Main().SetModified(true);
  TCurveView view{Q(result.curve.captions.plot), Q(result.curve.captions.xAxis), Q(result.curve.captions.yAxis),
                  Q(result.curve.captions.curve), {}};
  // The model's long double pairs are narrowed to double for the view.
  for (const auto& [x, y] : result.curve.points) view.points.emplace_back(static_cast<double>(x), static_cast<double>(y));
  Main().ShowCurve(view);
}

} // namespace korva
