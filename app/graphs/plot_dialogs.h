// The plot window's dialogs: the graph title, the legend names, the choice
// of listed curves and the size of a picture to save. Their state lives in
// plot_dialog_state.h; these are the widgets over it.
#pragma once

#include <QDialog>
#include <functional>

#include "app/graphs/plot_dialog_state.h"

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace korva {

class TDataEditField;

// "Graph Caption". Whatever way it closes, the caller takes the title.
class TfrmGraphCaption : public QDialog {
  Q_OBJECT

 public:
  TfrmGraphCaption(const QString& title, bool top, QWidget* parent);
  QString Title() const;
  bool Top() const;

 private:
  QLineEdit* edit_;
  QRadioButton* top_;
};

// "Legend": the names of every curve, one changed at a time.
class TfrmLineNames : public QDialog {
  Q_OBJECT

 public:
  TfrmLineNames(std::vector<std::string> names, std::function<void(const QString&)> inform, QWidget* parent);
  const TLineNamesState& State() const { return state_; }
  QListWidget* List() const { return list_; }
  QLineEdit* Edit() const { return edit_; }

 private:
  void ShowSelected();
  void EnterEdit();

  TLineNamesState state_;
  std::function<void(const QString&)> inform_;
  QListWidget* list_;
  QLineEdit* edit_;
};

// "Active Curves": which curves are listed in the legend and drawn.
class TfrmActiveLines : public QDialog {
  Q_OBJECT

 public:
  TfrmActiveLines(std::vector<std::string> names, std::vector<std::string> states, QWidget* parent);
  const TActiveCurvesState& State() const { return state_; }
  QListWidget* List() const { return list_; }
  void ToggleSelected();
  void SetAll(bool listed);

 private:
  void Toggle(int row);
  void Rewrite();

  TActiveCurvesState state_;
  QListWidget* list_;
};

// "Save Attributes". OK closes with the picture's size, or with kAbort
// when so large a picture could not be held.
class TdlgFormat : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kAbort = 2;
  explicit TdlgFormat(QWidget* parent);
  TPictureSize Size() const { return size_; }
  TDataEditField* HeightField() const { return height_; }
  TDataEditField* WidthField() const { return width_; }
  TDataEditField* PixelsField() const { return pixels_; }
  void Confirm();

 private:
  TDataEditField* height_;
  TDataEditField* width_;
  TDataEditField* pixels_;
  TPictureSize size_;
};

} // namespace korva
