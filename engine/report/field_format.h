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
#include <type_traits>

#include "model/limits.h"

namespace korva::fmt {

std::string X(int n);
std::string I(long long value, int w);
std::string I(long long value, int w, int m);
std::string F(real value, int w, int d);
std::string E(real value, int w, int d);
std::string A(std::string_view text, int w);
std::string A(std::string_view text);

// The same fields appended to a record being built.
void appendI(std::string& out, long long value, int w, int m);
void appendF(std::string& out, real value, int w, int d);
void appendE(std::string& out, real value, int w, int d);

// One record built field by field, in the order of its edit descriptors:
// into a text of its own (Line), or at the end of a text that gathers many
// records, such as a whole table written at once (LineInto).
template <class Text>
class BasicLine {
 public:
  BasicLine() requires(!std::is_reference_v<Text>) { s_.reserve(96); }
  explicit BasicLine(std::string& into) requires std::is_reference_v<Text> : s_(into) {}
  BasicLine& x(int n) { s_.append(static_cast<size_t>(n > 0 ? n : 0), ' '); return *this; }
  BasicLine& i(long long v, int w) { appendI(s_, v, w, 1); return *this; }
  BasicLine& i(long long v, int w, int m) { appendI(s_, v, w, m); return *this; }
  BasicLine& f(real v, int w, int d) { appendF(s_, v, w, d); return *this; }
  BasicLine& e(real v, int w, int d) { appendE(s_, v, w, d); return *this; }
  BasicLine& a(std::string_view t, int w) { s_ += A(t, w); return *this; }
  BasicLine& a(std::string_view t) { s_ += A(t); return *this; }
  // A literal text of the record, at its full length (trailing blanks kept).
  BasicLine& text(std::string_view literal) { s_ += literal; return *this; }
  BasicLine& rep(char c, int n) { s_.append(static_cast<size_t>(n), c); return *this; }
  const std::string& str() const { return s_; }

 private:
  Text s_;
};

using Line = BasicLine<std::string>;
using LineInto = BasicLine<std::string&>;

} // namespace korva::fmt
