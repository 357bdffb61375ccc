// What the main window asks of the desktop: message boxes, file dialogs,
// starting the word processor and opening documents. Tests and the headless
// door put their own in place.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace korva {

enum class TAnswer { Yes, No, Cancel };

class TShellServices {
 public:
  virtual ~TShellServices() = default;
  // Information (OK); details, when given, are the box's informative text.
  virtual void Inform(QWidget* parent, const QString& text, const QString& details = {});
  virtual void Warn(QWidget* parent, const QString& text, const QString& details = {});
  // Yes/No, or Yes/No/Cancel.
  virtual TAnswer Ask(QWidget* parent, const QString& text, bool withCancel);
  // The Open dialog: the chosen file, empty when cancelled; filter is the entry selected.
  virtual QString OpenFile(QWidget* parent, QString& filter);
  // The Save As dialog: the chosen file, empty when cancelled.
  virtual QString SaveFile(QWidget* parent, const QString& title, const QString& proposal);
  // A Save dialog for other files: filter in Qt's form, its first entry the
  // default; the entry the user chose goes into `chosen` when it is given.
  virtual QString SaveFileOfType(QWidget* parent, const QString& title, const QString& proposal,
                                 const QString& filter, QString* chosen = nullptr);
  // A file that must exist, for a dialog's "Browse...": empty when cancelled.
  virtual QString ChooseFile(QWidget* parent, const QString& start, const QString& filter);
  // Starts a program detached with its arguments, no shell; false when it cannot start.
  virtual bool StartDetached(const QString& program, const QStringList& arguments);
  // Opens a file with the desktop's program for its type.
  virtual bool OpenDocument(const QString& path);
};

// Without a user: boxes become lines on stderr, questions are answered No
// and file dialogs count as cancelled; nothing is started.
class THeadlessServices : public TShellServices {
 public:
  void Inform(QWidget* parent, const QString& text, const QString& details = {}) override;
  void Warn(QWidget* parent, const QString& text, const QString& details = {}) override;
  TAnswer Ask(QWidget* parent, const QString& text, bool withCancel) override;
  QString OpenFile(QWidget* parent, QString& filter) override;
  QString SaveFile(QWidget* parent, const QString& title, const QString& proposal) override;
  QString SaveFileOfType(QWidget* parent, const QString& title, const QString& proposal,
                         const QString& filter, QString* chosen = nullptr) override;
  QString ChooseFile(QWidget* parent, const QString& start, const QString& filter) override;
  bool StartDetached(const QString& program, const QStringList& arguments) override;
  bool OpenDocument(const QString& path) override;
};

// The Open dialog's filter, as the project files are offered.
inline constexpr char kProjectFilter[] = "KORVA 2014(*.kv6d);;KORVA Plus 5(*.kvd);;All Files(*.*)";
inline constexpr char kOlderLayoutFilter[] = "KORVA Plus 5(*.kvd)";

} // namespace korva
