// Texts from the project and the window program's captions in the report.
#include <gtest/gtest.h>

#include "document/report_text.h"

namespace korva::doc {
namespace {

TEST(ReportText, LegacyBytesBecomeTheirLatin1LettersAndUtf8StaysAsItIs) {
  EXPECT_EQ(Utf8Text("Caf\xe9 \xb0"), "Caf\u00e9 \u00b0");
  EXPECT_EQ(Utf8Text("Caf\u00e9 \u2013 \U0001F600"), "Caf\u00e9 \u2013 \U0001F600");
  EXPECT_EQ(Utf8Text("\xc3"), "\u00c3");         // a sequence cut short
  EXPECT_EQ(Utf8Text("\xed\xa0\x80"), "\u00ed\u00a0\u0080"); // a surrogate is no UTF-8
}

TEST(ReportText, CaptionsAndUnits) {
  EXPECT_EQ(PlainCaption("&Outer  Diameter, OD (in) "), "Outer Diameter, OD (in)");
  EXPECT_EQ(PlainCaption("Zero-&Friction Length"), "Zero-Friction Length");
  EXPECT_EQ(UnitText("lbs/ft^3 and kN/m^2"), "lbs/ft\u00b3 and kN/m\u00b2");
}

} // namespace
} // namespace korva::doc
