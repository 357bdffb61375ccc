#include "app/dialogs/dialog_field.h"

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
  field.SetMaxVal(spec.max);
  field.SetMinVal(spec.min);
  // A stored value outside the range is shown as it is; the exit check
  // refuses it only when the user commits it.
  field.BeginLoading();
  field.SetNumber(value);
  field.EndLoading();
  return field;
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
