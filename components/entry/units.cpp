#include "components/entry/units.h"

#include <cmath>

namespace korva {
namespace {

const UnitToken* findToken(std::string_view token) {
  if (token == "F0") token = "F";
  if (token == "L0") token = "L";
  for (const UnitToken& t : kUnitTokens)
    if (t.token == token) return &t;
  return nullptr;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One term of a side: `letter`, a token digit, "^" and an exponent digit.
// A digit that names no token counts as 0; a term without its token digit
// ("L^2") takes the exponent after "^". Returns 1 when the term is absent.
long double termFactor(std::string_view side, size_t& pos, char letter, std::string_view tokenDigits) {
  if (pos >= side.size() || side[pos] != letter) return 1;
  ++pos;
  std::string token(1, letter);
  if (pos < side.size() && side[pos] != '^') {
    if (tokenDigits.find(side[pos]) != std::string_view::npos && side[pos] != '0') token += side[pos];
    ++pos;
  }
  int exponent = 1;
  if (pos + 1 < side.size() && side[pos] == '^' && isDigit(side[pos + 1])) {
    exponent = side[pos + 1] - '0';
    pos += 2;
  }
  return std::pow(findToken(token)->siPerEnglish, static_cast<long double>(exponent));
}

// Replaces every occurrence of `token` by its symbol.
void replaceToken(std::string& text, std::string_view token, int system) {
  std::string_view symbol = UnitSymbol(token, system);
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + symbol.size()))
    text.replace(at, token.size(), symbol);
}

// Replaces the first of `tokens` found in the text, or else every `plain`.
void replaceFirstKind(std::string& text, std::initializer_list<std::string_view> tokens, std::string_view plain,
                      int system) {
  for (std::string_view token : tokens) {
    if (text.find(token) != std::string::npos) {
      replaceToken(text, token, system);
      return;
    }
  }
  replaceToken(text, plain, system);
}

} // namespace

std::string_view UnitSymbol(std::string_view token, int system) {
  const UnitToken* t = findToken(token);
  if (t == nullptr || (system != kEnglishUnits && system != kSIUnits)) return token;
  return system == kEnglishUnits ? t->english : t->si;
}

long double UnitFactor(std::string_view side) {
  size_t pos = 0;
  bool hasForce = side.starts_with('F');
  long double force = termFactor(side, pos, 'F', "012456");
  // One separator character stands between a force term and a length term.
  if (hasForce && pos < side.size() && side[pos] != 'L') ++pos;
  return force * termFactor(side, pos, 'L', "0123");
}

long double ConversionFactor(int fromSystem, int toSystem, std::string_view dimension) {
  size_t slash = dimension.find('/');
  long double x = UnitFactor(dimension.substr(0, slash));
  if (slash != std::string_view::npos) x /= UnitFactor(dimension.substr(slash + 1));
  if (fromSystem == kEnglishUnits && toSystem == kSIUnits) return x;
  if (fromSystem == kSIUnits && toSystem == kEnglishUnits) return 1 / x;
  return 1;
}

std::string UnitLabel(std::string_view dimension, int system) {
  std::string label(dimension);
  for (std::string_view token : {"F2", "F1", "F4", "F5", "F6", "F", "L3", "L2", "L1", "L"})
    replaceToken(label, token, system);
  return label;
}

std::string EditLabel(std::string_view dimension, int system) {
  std::string label(dimension);
  if (system == kDimensionUnits) return label;
  replaceFirstKind(label, {"F6", "F5", "F4", "F2", "F1"}, "F", system);
  replaceFirstKind(label, {"L2", "L1", "L3"}, "L", system);
  return label;
}

} // namespace korva
