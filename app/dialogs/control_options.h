// The Control Options dialog: the computation increment, the print interval
// and the word processor's path (a setting of the program, not the project).
#pragma once

#include <string>

#include "app/dialogs/dialog_field.h"

namespace korva {

inline constexpr const char* kControlOptionsCaption = "Control Options";
inline constexpr const char* kPrintEveryText = "computation increment(s)";
// The file dialog of "&Browse...": on Linux a program has no file type, so
// the program filter lists every file.
inline constexpr const char* kProgramFileFilter = "Programs (*);;All Files (*)";

class TDlgOptionsModel {
 public:
  TDlgOptionsModel(TDialogContext context, std::string& wordProcessor)
      : context_(context), wordProcessor_(wordProcessor) {}

  void Fill();
  TCommitResult Commit();

  TDataEdit Increment;     // "Length of each computation &increment ", L2, at most 500
  TDataEdit PrintInterval; // "&Print only every ", 1 to 500
  std::string WordProcessor;

 private:
  TDialogContext context_;
  std::string& wordProcessor_;
};

} // namespace korva
