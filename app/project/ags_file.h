// Cone penetration tests in the AGS4 data transfer format (*.ags): rows of
// quoted fields parted by commas. A "GROUP" row starts a group, its
// "HEADING" row names the fields, its "UNIT" row gives their units and each
// "DATA" row is one record. Group SCPT holds the readings: LOCA_ID and
// SCPG_TESN name the test, SCPT_DPTH is the depth and SCPT_RES the cone
// resistance, or SCPT_QT (the corrected one) where SCPT_RES is absent or
// empty. The other groups are passed over.
#pragma once

#include <string>
#include <vector>

#include "app/project/cpt_readings.h"
#include "app/project/field_sounding.h"

namespace korva {

class TWordReader;

// One test of the file.
struct TAgsTest {
  std::string location; // LOCA_ID
  std::string number;   // SCPG_TESN, empty when the file has none
  long double top = 0, bottom = 0; // the depths it starts and ends at, in the file's unit
  std::string depthUnit;

  // How the test is chosen: LOCA_ID:SCPG_TESN, or LOCA_ID alone without a number.
  std::string Choice() const;
  // The choice and the depth range: "BH01:1  0.02 to 24.98 m".
  std::string Text() const;
};

// A choice of test that the file does not settle: no choice among several
// tests, or one that names no test or several. The tests to choose from
// come with it.
class ECptTestChoice : public ECptReadError {
 public:
  ECptTestChoice(const std::string& reason, std::vector<TAgsTest> tests);
  const std::vector<TAgsTest>& Tests() const { return tests_; }

 private:
  std::vector<TAgsTest> tests_;
};

// The tests of the file in the order of their first readings.
std::vector<TAgsTest> ListAgsTests(TWordReader& reader);

// The readings of one test in metres and kPa: the one `choice` names (its
// LOCA_ID, or LOCA_ID:SCPG_TESN), or the file's only test when `choice` is
// empty; a record without depth or cone resistance is skipped. Throws
// ECptTestChoice when the choice is not settled, and ECptReadError, naming
// the line and heading, for a file without SCPT, a missing heading or unit
// row, a unit that is not read, a row with more or fewer fields than
// headings, or a value of the test that is not a number.
TFieldSounding ReadAgsSounding(TWordReader& reader, const std::string& choice);

} // namespace korva
