/*
 * Keeps counts of finished and stopped cases in atomics that any worker thread can bump, and
 * redraws one terminal line from them at most every kRedrawInterval seconds. A compare-and-swap on
 * the next draw time picks the single thread that redraws. The mutex then guards the drawn text,
 * the finished flag and the stream, so print and finish never interleave with a redraw. finish
 * writes the totals line once; after that, print writes plain text.
 */
#include "progress_line.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace korva::cli {
namespace {

// Takes the terminal's cursor to the start of the line and clears the line.
constexpr std::string_view kClearLine = "\r\033[K";

} // namespace

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// isatty gives 1 only when standard error is a terminal.
bool progressShown(bool quiet) { return !quiet && isatty(STDERR_FILENO) == 1; }

std::string clockText(double seconds) {
  // Negative, NaN and infinite seconds show as 0:00, and fractions are cut off: 59.9 gives "0:59"
  // and 3725 gives "1:02:05".
  const long whole = std::isfinite(seconds) && seconds > 0 ? static_cast<long>(seconds) : 0;
  char text[32];
  if (whole < 3600)
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
  else
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
  return text;
}

ProgressLine::ProgressLine(std::ostream& out, size_t total, std::string_view unit, bool shown, SecondsClock clock)
    : out_(out), total_(total), unit_(unit), shown_(shown), clock_(std::move(clock)), start_(shown ? clock_() : 0),
      nextDraw_(start_ + kRedrawInterval) {
  if (shown_) draw(line(start_));
}

void ProgressLine::caseDone(bool stopped) {
  done_.fetch_add(1, std::memory_order_relaxed);
  if (stopped) stopped_.fetch_add(1, std::memory_order_relaxed);
  if (!shown_) return;
  // One thread wins each tenth of a second; the others go on at once.
  const double now = clock_();
  double next = nextDraw_.load(std::memory_order_relaxed);
  // For example, two threads at now=1.05 with next=1.0: the first one's exchange sets next to 1.15
  // and it draws, while the second one's exchange fails and it returns.
  if (now < next || !nextDraw_.compare_exchange_strong(next, now + kRedrawInterval)) return;
  const std::lock_guard lock(mutex_);
  // A redraw after finish would overwrite the totals line.
  if (!finished_) draw(line(now));
}

void ProgressLine::print(std::string_view text) {
  const std::lock_guard lock(mutex_);
  if (!shown_ || finished_) {
    out_ << text << std::flush;
    return;
  }
  put(text);
}

void ProgressLine::finish() {
  if (!shown_) return;
  const std::lock_guard lock(mutex_);
  if (finished_) return;
  finished_ = true;
  const size_t done = done_.load(), stopped = stopped_.load();
  const double wall = clock_() - start_;
  std::string text = std::to_string(done);
  // "9 of 10 cases" appears only when not every case was counted.
  if (done != total_) text += " of " + std::to_string(total_);
  text += ' ' + unit_ + ", " + std::to_string(done - stopped) + " completed, " + std::to_string(stopped) +
          " stopped, wall time ";
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f s", wall);
  // Under a minute this gives "12.3 s", otherwise clock text such as "1:05".
  text += wall < 60 ? std::string(seconds) : clockText(wall);
  draw(text + '\n');
}

std::string ProgressLine::line(double now) const {
  const size_t done = done_.load(std::memory_order_relaxed), stopped = stopped_.load(std::memory_order_relaxed);
  const double elapsed = now - start_;
  // A total of 0 shows as 100%, avoiding a division by zero; 4213 of 10000 gives 42.
  const size_t percent = total_ > 0 ? done * 100 / total_ : 100;
  std::string text = std::to_string(done) + '/' + std::to_string(total_) + ' ' + unit_ + "  " +
                     std::to_string(percent) + "%  elapsed " + clockText(elapsed) + "  left ";
  // The cases still to run at the pace of those done so far.
  text += done > 0 ? clockText(elapsed / static_cast<double>(done) * static_cast<double>(total_ - done)) : "-:--";
  if (stopped > 0) text += "  " + std::to_string(stopped) + " stopped";
  return text;
}

void ProgressLine::draw(std::string text) {
  drawn_ = std::move(text);
  put({});
}

void ProgressLine::put(std::string_view above) {
  // Clears the line, writes any text above it (which ends in a newline), then writes the line
  // again.
  std::string all(kClearLine);
  all += above;
  all += drawn_;
  out_ << all << std::flush; // one write, so the line never shows half drawn
}

} // namespace korva::cli
