// The progress of a command that runs many cases, as one line on the
// terminal: "4213/10000 cases  42%  elapsed 0:17  left 0:23  3 stopped".
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

namespace korva::cli {

// Seconds from a fixed moment, never going back.
using SecondsClock = std::function<double()>;
double steadySeconds();

// Whether a command shows its progress: standard error is a terminal and
// the user did not ask for --quiet.
bool progressShown(bool quiet);

// Draws the line when `shown`, redrawing it at most ten times a second, and
// ends it with a line of the totals and the wall time. When not shown it
// writes nothing at all (the line is for a person, not for a file or a pipe).
// caseDone may be called from any thread at once; it takes a lock only on
// the rare call that redraws.
class ProgressLine {
public:
  // `unit` names what is counted, plural: "cases", "projects".
  ProgressLine(std::ostream& out, size_t total, std::string_view unit, bool shown, SecondsClock clock = steadySeconds);

  void caseDone(bool stopped);
  // Writes whole lines of text above the progress line (or alone when the
  // line is not shown) and puts the line back as it was.
  void print(std::string_view text);
  // The final line; nothing more is drawn after it.
  void finish();

  static constexpr double kRedrawInterval = 0.1; // seconds

private:
  std::string line(double now) const;
  // The caller holds mutex_. draw replaces the line; put writes text above it.
  void draw(std::string text);
  void put(std::string_view above);

  std::ostream& out_;
  const size_t total_;
  const std::string unit_;
  const bool shown_;
  const SecondsClock clock_;
  const double start_;
  std::atomic<size_t> done_{0}, stopped_{0};
  std::atomic<double> nextDraw_;
  std::mutex mutex_;
  std::string drawn_; // the line as last drawn
  bool finished_ = false;
};

// A whole number of seconds as m:ss, or h:mm:ss from an hour on.
std::string clockText(double seconds);

} // namespace korva::cli
