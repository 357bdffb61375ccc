// The table of axial capacity versus pile penetration of one method, and
// the same rows as capacity records of the plot data file.
#pragma once

#include <ostream>

#include "model/method_arrays.h"
#include "model/unit_labels.h"

namespace korva {

struct CapacityTableLayout {
  int methodCode = 0;      // 1..9
  int printIncrement = 1;  // print every n-th row, then the tip row
  bool tensionHeading = false; // SELF WEIGHT in place of END BEARING
};

void writeCapacityTable(std::ostream& report, std::ostream& plot, const CapacityTableLayout& layout,
                        const CapacityRows& rows, const UnitLabels& labels);

// Record 1 of the plot data file: curve count, points per curve, unit system
// and load-transfer method.
void writePlotHeader(std::ostream& plot, int curves, int pointsPerCurve, int unitSystem, int loadTransferMethod);

} // namespace korva
