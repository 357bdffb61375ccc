#include "report_numbers.h"

#include "report/field_format.h"

namespace korva::doc {
namespace {

// Wide enough for any finite double in F or E notation with a few decimals.
constexpr int kWideField = 340;
constexpr int kSignificantDigits = 4;
// Exponents (of the 0.dddd form) written out positionally: 0.0001234 to 1234000.
constexpr int kLowestPositional = -2, kHighestPositional = 7;

std::string trimmed(const std::string& field) { return field.substr(field.find_first_not_of(' ')); }

} // namespace

std::string Fixed(real value, int decimals) { return trimmed(fmt::F(value, kWideField, decimals)); }

std::string FourDigits(real value) {
  const std::string e = trimmed(fmt::E(value, kWideField, kSignificantDigits));
  if (e.find('*') != std::string::npos) return e;
  // [-]0.dddd then E+xx, or a sign and three digits for an exponent beyond 99.
  const bool negative = e[0] == '-';
  const size_t point = e.find('.');
  const std::string digits = e.substr(point + 1, kSignificantDigits);
  std::string tail = e.substr(point + 1 + kSignificantDigits);
  if (tail[0] == 'E') tail.erase(0, 1);
  const int exponent = std::stoi(tail);
  if (digits == std::string(kSignificantDigits, '0')) return "0";
  std::string text = negative ? "-" : "";
  if (exponent < kLowestPositional || exponent > kHighestPositional) {
    const int shown = exponent - 1;
    text += digits.substr(0, 1) + "." + digits.substr(1) + (shown < 0 ? "E-" : "E+");
    const std::string magnitude = std::to_string(shown < 0 ? -shown : shown);
    return text + (magnitude.size() < 2 ? "0" : "") + magnitude;
  }
  if (exponent <= 0) return text + "0." + std::string(static_cast<size_t>(-exponent), '0') + digits;
  if (exponent >= kSignificantDigits) return text + digits + std::string(static_cast<size_t>(exponent - kSignificantDigits), '0');
  return text + digits.substr(0, static_cast<size_t>(exponent)) + "." + digits.substr(static_cast<size_t>(exponent));
}

} // namespace korva::doc
