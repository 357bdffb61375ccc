#include "app/dialogs/project_title.h"

#include <algorithm>

#include "app/project/program_data.h"

namespace korva {

void TdlgTitleModel::Fill() {
  title_ = context_.project.Title;
  Designer = context_.project.Designer;
  JobNumber = context_.project.JobNumber;
}

bool TdlgTitleModel::SetTitle(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  if (text.size() > static_cast<std::size_t>(kMaxTitleLength) && text.size() > title_.size()) return false;
  title_ = std::move(text);
  return true;
}

TCommitResult TdlgTitleModel::Commit() {
  // The designer and the job number mark the project modified too: they are
  // saved with it, and an unmarked edit would be lost on exit unasked.
  TWriteBack store;
  store(context_.project.Title, title_);
  store(context_.project.Designer, Designer);
  store(context_.project.JobNumber, JobNumber);
  return {true, store.Changed(), {}};
}

} // namespace korva
