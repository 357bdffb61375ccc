#include "capacity_words.h"

#include "model/method_numbers.h"

namespace korva::doc {

std::string TipHeading(int methodCode, bool tension) {
  return tension && methodCode != kCodeGeneral ? "Self weight" : "End bearing";
}

std::string PlugState(int methodCode, const CapacityRow& row) {
  if (methodCode == kCodeGeneral) return "";
  return row.plugged ? "unplugged" : "plugged";
}

} // namespace korva::doc
