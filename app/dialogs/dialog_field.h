// What every input dialog shares: its numeric fields (the edit control's
// logic with the field's caption, units and range), the answer of a commit,
// and the write-back that notes whether a stored value changed.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>

#include "components/entry/data_edit.h"
#include "driver/input_fields.h"

namespace korva {

class TProgramData;
class ProjectTables;

// The project a dialog fills from and commits to.
struct TDialogContext {
  TProgramData& project;
  ProjectTables& tables;
};

// The answer of a commit: refused (a field holds an invalid entry; the
// message is the edit control's, the dialog stays and the asking command
// stops), or accepted, noting whether a stored value changed (only then is
// the project marked modified).
struct TCommitResult {
  bool accepted = true;
  bool changed = false;
  std::string message;
};

struct TFieldSpec {
  const char* caption = "";
  const char* units = ""; // dimension string
  // The field of the project data file it edits: its range, as the input
  // check has it, and its name in a refusal when it has no caption.
  std::optional<InputField> field = std::nullopt;
  bool integerOnly = false;
  // A dimension the dialog's section needs above the range's minimum, which
  // otherwise stands for none (a noncircular perimeter): the dialog's rule
  // refuses the minimum, so the edit does not stop at it.
  bool needed = false;
};

// A field labelled in the project's unit system, showing value. A field of
// the project data file takes the ends of its range and refuses an entry
// the analysis would not take (a dimension of 0), named by its caption.
TDataEdit MakeField(const TFieldSpec& spec, int unitSystem, long double value = 0);

// The value a field holds, or `stored` while its text does not evaluate.
long double PendingNumber(const TDataEdit& field, long double stored);

// Runs the exit check of every enabled field; the first refusal fills result.
bool ValidateFields(std::initializer_list<TDataEdit*> fields, TCommitResult& result);

// Whether two reals show the same in a field (10 significant digits): a
// field left as filled gives back its text's value, which may differ from
// the stored one beyond those digits (a converted value), and must not count
// as an edit nor replace the stored value.
bool SameShown(long double a, long double b);

// Stores values into project members and remembers whether any differed.
class TWriteBack {
 public:
  template <class T, class U>
  void operator()(T& member, const U& value) {
    if constexpr (std::is_floating_point_v<T>) {
      if (SameShown(member, static_cast<T>(value))) return;
    } else if (member == static_cast<T>(value)) {
      return;
    }
    member = static_cast<T>(value);
    changed_ = true;
  }
  void Note(bool changed) { changed_ = changed_ || changed; }
  bool Changed() const { return changed_; }

 private:
  bool changed_ = false;
};

} // namespace korva
