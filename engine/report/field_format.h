// Fixed-width field notation of the report and the plot data file:
//   nX blanks, Iw and Iw.m integers, Fw.d fixed, Ew.d exponent (0.ddE+xx),
//   Aw text cut or padded to w, A text with trailing blanks removed.
// A value that does not fit its field fills the field with asterisks.
// Reals are rounded to the nearest printed digit; an exact tie rounds away
// from zero, as a hand calculation does. A value that prints as zero
// carries no minus sign.
#pragma once

#include <algorithm>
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

// Appends w blanks and returns the first of them, for a field's text to be
// written in place.
char* appendBlanks(std::string& out, int w);

// The same fields written into the w columns from `field` on, which hold
// blanks; a field never writes past its w columns.
void putI(char* field, long long value, int w, int m);
void putF(char* field, real value, int w, int d);
void putE(char* field, real value, int w, int d);

// Where a record is built: a text of its own, which grows with each field.
class OwnText {
 public:
  OwnText() { s_.reserve(96); }
  // n blanks at the end of the record, for a field to be written into.
  char* blanks(int n) { return appendBlanks(s_, n); }
  void append(std::string_view t) { s_ += t; }
  const std::string& str() const { return s_; }

 private:
  std::string s_;
};

// Where a record of a long table is built: a buffer of blanks on the stack,
// appended whole to the text that gathers the table's records when the line
// ends, which spares every field a test of the text's capacity. A record
// longer than the buffer goes to the text in parts, in order.
class GatheredText {
 public:
  explicit GatheredText(std::string& into) : into_(into) { clear(); }
  GatheredText(const GatheredText&) = delete;
  GatheredText& operator=(const GatheredText&) = delete;
  ~GatheredText() { flush(); }
  char* blanks(int n) {
    const size_t count = static_cast<size_t>(n > 0 ? n : 0);
    if (count > size_t(end_ - next_)) {
      flush();
      if (count > kCapacity) {
        const size_t at = into_.size();
        into_.append(count, ' ');
        return into_.data() + at;
      }
    }
    char* field = next_;
    next_ += count;
    return field;
  }
  void append(std::string_view t) { t.copy(blanks(static_cast<int>(t.size())), t.size()); }

 private:
  static constexpr size_t kCapacity = 160;
  void flush() {
    into_.append(buffer_, size_t(next_ - buffer_));
    clear();
  }
  void clear() {
    std::fill(buffer_, buffer_ + kCapacity, ' ');
    next_ = buffer_;
  }
  std::string& into_;
  char buffer_[kCapacity];
  char* next_ = buffer_;
  char* const end_ = buffer_ + kCapacity;
};

// One record built field by field, in the order of its edit descriptors:
// into a text of its own (Line), or at the end of a text that gathers many
// records, such as a whole table written at once (LineInto).
template <class Text>
class BasicLine {
 public:
  BasicLine() = default;
  explicit BasicLine(std::string& into) : s_(into) {}
  BasicLine& x(int n) { s_.blanks(n); return *this; }
  BasicLine& i(long long v, int w) { putI(s_.blanks(w), v, w, 1); return *this; }
  BasicLine& i(long long v, int w, int m) { putI(s_.blanks(w), v, w, m); return *this; }
  BasicLine& f(real v, int w, int d) { putF(s_.blanks(w), v, w, d); return *this; }
  BasicLine& e(real v, int w, int d) { putE(s_.blanks(w), v, w, d); return *this; }
  BasicLine& a(std::string_view t, int w) { s_.append(A(t, w)); return *this; }
  BasicLine& a(std::string_view t) { s_.append(A(t)); return *this; }
  // A literal text of the record, at its full length (trailing blanks kept).
  BasicLine& text(std::string_view literal) { s_.append(literal); return *this; }
  BasicLine& rep(char c, int n) {
    char* at = s_.blanks(n);
    std::fill(at, at + (n > 0 ? n : 0), c);
    return *this;
  }
  const std::string& str() const requires std::is_same_v<Text, OwnText> { return s_.str(); }

 private:
  Text s_;
};

using Line = BasicLine<OwnText>;
using LineInto = BasicLine<GatheredText>;

} // namespace korva::fmt
