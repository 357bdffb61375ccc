/*
 * Holds the plot dialogs' state as plain data: a selected legend name edited in place, per-curve
 * listed states flipped one at a time or all together, and a picture size checked against fixed
 * limits before use.
 */
#include "app/graphs/plot_dialog_state.h"

#include <cmath>

namespace korva {

void TLineNamesState::Select(int entry) {
  // An out-of-range entry is ignored and the previous selection is kept.
  if (entry >= 0 && entry < static_cast<int>(names_.size())) selected_ = entry;
}

bool TLineNamesState::Enter(const std::string& text) {
  if (text.empty()) return false;
  // With no names the selection 0 is not below the size, so the text is accepted but stored
  // nowhere.
  if (selected_ < static_cast<int>(names_.size())) names_[static_cast<size_t>(selected_)] = text;
  return true;
}

std::string TActiveCurvesState::Entry(int i) const {
  // at throws std::out_of_range for an index outside either list.
  return states_.at(static_cast<size_t>(i)) + "   " + names_.at(static_cast<size_t>(i));
}

void TActiveCurvesState::Toggle(int i) {
  std::string& state = states_.at(static_cast<size_t>(i));
  state = state == kCurveListed ? kCurveUnlisted : kCurveListed;
}

void TActiveCurvesState::SetAll(bool listed) {
  for (std::string& state : states_) state = listed ? kCurveListed : kCurveUnlisted;
}

std::optional<TPictureSize> TSaveAttributes::Size() const {
  // Four bytes a pixel; a picture beyond this many pixels is refused before
  // any allocation is tried.
  constexpr long double MaxPixels = 1L << 28;
  constexpr long double MaxSide = 1L << 20;
  // Example: 72 pixels per inch by 6 by 4 inches gives 432 by 288, far inside the limits; 2^28
  // pixels at four bytes each is 1 GiB.
  const long double w = std::round(pixelsPerInch * widthInches), h = std::round(pixelsPerInch * heightInches);
  if (!std::isfinite(w) || !std::isfinite(h) || w < 1 || h < 1 || w > MaxSide || h > MaxSide || w * h > MaxPixels)
    return std::nullopt;
  // Pixels per inch is rounded on its own, apart from the two sides.
  return TPictureSize{static_cast<int>(w), static_cast<int>(h), static_cast<int>(std::lround(pixelsPerInch))};
}

} // namespace korva
