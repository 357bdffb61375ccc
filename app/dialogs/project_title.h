// The Project Title dialog: the title line (at most 80 characters typed),
// the designer's name and the job number.
#pragma once

#include <string>

#include "app/dialogs/dialog_field.h"

namespace korva {

inline constexpr const char* kTitleCaption = "Project Title";
inline constexpr const char* kTitlePrompt = "Enter line of text for project description:";
inline constexpr const char* kDesignerLabel = "Name of the Designer : ";
inline constexpr const char* kJobNumberLabel = "Job Number : ";
inline constexpr int kMaxTitleLength = 80;

class TdlgTitleModel {
 public:
  explicit TdlgTitleModel(TDialogContext context) : context_(context) {}

  void Fill();
  TCommitResult Commit();

  const std::string& Title() const { return title_; }
  // Typing: a text longer than 80 characters is refused (false), unless it
  // is no longer than the title it replaces (a longer loaded title is not
  // cut by opening the dialog). Line breaks become blanks.
  bool SetTitle(std::string text);
  std::string Designer;
  std::string JobNumber;

 private:
  TDialogContext context_;
  std::string title_;
};

} // namespace korva
