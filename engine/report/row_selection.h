// Which penetration rows a capacity table prints: rows 1, 1+p, 1+2p, ... up
// to the last row, then the last row (the tip) when it was not among them.
#pragma once

namespace korva {

// Number of rows of a capacity table, tip row included.
// (rows + p - 1) div p, worked out without forming rows + p - 1, which
// overflows for a print increment near the largest int.
inline int printedRowCount(int rows, int printIncrement) {
  if (rows < 1) return 0;
  int p = printIncrement < 1 ? 1 : printIncrement;
  int regular = 1 + (rows - 1) / p;
  return regular + ((1 + p * (regular - 1) < rows) ? 1 : 0);
}

// Calls visit(i) for rows 1, 1 + p, ... up to the last, then the last row
// when it was not among them. The step is never added past the last row, so
// a print increment near the largest int cannot overflow.
template <class Visit>
void forEachPrintedRow(int rows, int printIncrement, Visit visit) {
  if (rows < 1) return;
  const int p = printIncrement < 1 ? 1 : printIncrement;
  int last = 1;
  visit(last);
  while (rows - last >= p) {
    last += p;
    visit(last);
  }
  if (last != rows) visit(rows);
}

} // namespace korva
