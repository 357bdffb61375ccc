// The state of the plot window's dialogs without their widgets: the legend
// names being edited, the curves' listed states being chosen, and the size
// of a picture to save.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korva {

inline constexpr const char* kCurveListed = " yes : ";
inline constexpr const char* kCurveUnlisted = " no  : ";
inline constexpr const char* kLineNeedsName = "The line must have a name!";
inline constexpr const char* kNotEnoughMemory = "There is not enough memory to complete this task.";

// "Legend": one name per curve; the edit changes the selected one.
class TLineNamesState {
 public:
  explicit TLineNamesState(std::vector<std::string> names) : names_(std::move(names)) {}

  const std::vector<std::string>& Names() const { return names_; }
  int Selected() const { return selected_; }
  void Select(int entry);
  // An entered text replaces the selected name; an empty one is refused
  // (the caller shows kLineNeedsName and puts the name back into the edit).
  bool Enter(const std::string& text);

 private:
  std::vector<std::string> names_;
  int selected_ = 0;
};

// "Active Curves": a state per curve, " yes : " or " no  : ".
class TActiveCurvesState {
 public:
  TActiveCurvesState(std::vector<std::string> names, std::vector<std::string> states)
      : names_(std::move(names)), states_(std::move(states)) {}

  int Count() const { return static_cast<int>(states_.size()); }
  const std::vector<std::string>& States() const { return states_; }
  // The state, three spaces and the name.
  std::string Entry(int i) const;
  // A state that is not " yes : " becomes it; " yes : " becomes " no  : ".
  void Toggle(int i);
  void SetAll(bool listed);

 private:
  std::vector<std::string> names_;
  std::vector<std::string> states_;
};

struct TPictureSize {
  int width = 0, height = 0;
  int pixelsPerInch = 72;
};

// "Save Attributes": inches and pixels per inch of a picture.
struct TSaveAttributes {
  long double heightInches = 4, widthInches = 6, pixelsPerInch = 72;
  static constexpr long double MinInches = 2, MinPixelsPerInch = 10;
  // round(pixels per inch x inches) across and down; none when the picture
  // could not be held in memory.
  std::optional<TPictureSize> Size() const;
};

} // namespace korva
