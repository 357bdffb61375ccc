// Fixed-width field notation of the report and the plot data file:
//   nX blanks, Iw and Iw.m integers, Fw.d fixed, Ew.d exponent (0.ddE+xx),
//   Aw text cut or padded to w, A text with trailing blanks removed.
// A value that does not fit its field fills the field with asterisks.
// Reals are rounded to the nearest printed digit; an exact tie rounds away
// from zero, as a hand calculation does. A value that prints as zero
// carries no minus sign.
#pragma once

#include <string>
#include <string_view>

#include "driver/limits.h"

namespace korva::fmt {

std::string X(int n);
std::string I(long long value, int w);
std::string I(long long value, int w, int m);
std::string F(real value, int w, int d);
std::string E(real value, int w, int d);
std::string A(std::string_view text, int w);
std::string A(std::string_view text);

// One record built field by field, in the order of its edit descriptors.
class Line {
 public:
  Line& x(int n) { s_ += X(n); return *this; }
  Line& i(long long v, int w) { s_ += I(v, w); return *this; }
  Line& i(long long v, int w, int m) { s_ += I(v, w, m); return *this; }
  Line& f(real v, int w, int d) { s_ += F(v, w, d); return *this; }
  Line& e(real v, int w, int d) { s_ += E(v, w, d); return *this; }
  Line& a(std::string_view t, int w) { s_ += A(t, w); return *this; }
  Line& a(std::string_view t) { s_ += A(t); return *this; }
  // A literal text of the record, at its full length (trailing blanks kept).
  Line& text(std::string_view literal) { s_ += literal; return *this; }
  Line& rep(char c, int n) { s_.append(static_cast<size_t>(n), c); return *this; }
  const std::string& str() const { return s_; }

 private:
  std::string s_;
};

} // namespace korva::fmt
