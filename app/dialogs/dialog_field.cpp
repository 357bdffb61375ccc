#include "app/dialogs/dialog_field.h"

#include <cmath>

#include "app/project/entry_rules.h"
#include "components/entry/evaluator.h"
#include "components/entry/general_format.h"

namespace korva {

bool SameShown(long double a, long double b) {
  return a == b || FormatGeneral(a, kFieldDigits) == FormatGeneral(b, kFieldDigits);
}

TDataEdit MakeField(const TFieldSpec& spec, int unitSystem, long double value) {
  TDataEdit field;
  field.SetCaption(spec.caption);
  field.SetUnitsString(spec.units);
  field.SetUnits(unitSystem);
  field.SetIntegerOnly(spec.integerOnly);
  if (spec.field) {
    // The ends the field takes; a minimum the value must exceed is its rule's.
    const FieldRange& range = inputField(*spec.field);
    if (std::isfinite(range.max)) field.SetMaxVal(range.max);
    if (std::isfinite(range.min) && !range.aboveMin && !spec.needed) field.SetMinVal(range.min);
    field.SetName(*spec.caption != '\0' ? EntryName(spec.caption) : EntryName(*spec.field));
  }
  // A stored value outside the range is shown as it is; the exit check
  // refuses it only when the user commits it.
  field.BeginLoading();
  field.SetNumber(value);
  field.EndLoading();
  // A count is stored rounded (or, integer-only, refused unless whole).
  if (spec.field)
    field.SetRule([key = *spec.field](long double x) {
      return RangeEntryProblem(key, inputField(key).whole ? std::round(x) : x);
    });
  return field;
}

long double PendingNumber(const TDataEdit& field, long double stored) {
  try {
    return field.Number();
  } catch (const EAssignError&) {
    return stored;
  }
}

bool ValidateFields(std::initializer_list<TDataEdit*> fields, TCommitResult& result) {
  for (TDataEdit* field : fields) {
    if (!field->Enabled() || field->Validate()) continue;
    result.accepted = false;
    result.message = field->Message();
    return false;
  }
  return true;
}

} // namespace korva
