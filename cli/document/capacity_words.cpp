/*
 * Chooses the heading of a capacity table's tip column from the loading and the method code.
 */
#include "capacity_words.h"

#include "model/method_numbers.h"

namespace korva::doc {

std::string TipHeading(int methodCode, bool tension) {
  return tension && methodCode != kCodeGeneral ? "Self weight" : "End bearing";
}

} // namespace korva::doc
