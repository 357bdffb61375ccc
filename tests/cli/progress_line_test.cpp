// The progress line of batch and sweep: its figures, its redraw rate, and
// silence in a file or a pipe; then the program itself on a terminal.
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "cli/program.h"
#include "progress_line.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using cli::ProgressLine;

constexpr std::string_view kClearLine = "\r\033[K";

size_t draws(const std::string& text) {
  size_t n = 0;
  for (size_t at = text.find(kClearLine); at != std::string::npos; at = text.find(kClearLine, at + 1)) ++n;
  return n;
}

// A progress line drawn into a text, on a clock the test moves by hand.
struct HandDrawn {
  HandDrawn(size_t total, std::string_view unit, bool shown = true)
      : progress(out, total, unit, shown, [this] { return now.load(); }) {}
  // The line as last drawn.
  std::string last() const { return out.str().substr(out.str().rfind(kClearLine) + kClearLine.size()); }

  std::ostringstream out;
  std::atomic<double> now{100};
  ProgressLine progress;
};

TEST(ProgressLine, NotShownWritesOnlyThePrintedLines) {
  HandDrawn d(3, "projects", false);
  d.progress.print("a.kv6d: completed\n");
  d.progress.caseDone(false);
  d.now = 200;
  d.progress.caseDone(true);
  d.progress.caseDone(false);
  d.progress.finish();
  EXPECT_EQ(d.out.str(), "a.kv6d: completed\n");
}

TEST(ProgressLine, FiguresWorkedByHand) {
  HandDrawn d(200, "cases");
  EXPECT_EQ(d.last(), "0/200 cases  0%  elapsed 0:00  left -:--");
  for (int i = 0; i < 49; ++i) d.progress.caseDone(i == 7);
  // 50 of 200 done in 10 s: 5 cases a second, 150 left take 30 s.
  d.now = 110;
  d.progress.caseDone(false);
  EXPECT_EQ(d.last(), "50/200 cases  25%  elapsed 0:10  left 0:30  1 stopped");
  // 199 done in 80 s: the one left takes 80/199 s, under a second.
  for (int i = 50; i < 198; ++i) d.progress.caseDone(false);
  d.now = 180;
  d.progress.caseDone(false);
  EXPECT_EQ(d.last(), "199/200 cases  99%  elapsed 1:20  left 0:00  1 stopped");
  d.progress.caseDone(false);
  d.now = 212.34;
  d.progress.finish();
  EXPECT_EQ(d.last(), "200 cases, 199 completed, 1 stopped, wall time 1:52\n");
}

TEST(ProgressLine, FinalLineUnderAMinuteAndWhenCutShort) {
  HandDrawn d(10, "projects");
  for (int i = 0; i < 4; ++i) d.progress.caseDone(false);
  d.now = 112.34;
  d.progress.finish();
  EXPECT_EQ(d.last(), "4 of 10 projects, 4 completed, 0 stopped, wall time 12.3 s\n");
  d.progress.caseDone(false); // nothing drawn after the final line
  d.progress.finish();
  EXPECT_EQ(d.last(), "4 of 10 projects, 4 completed, 0 stopped, wall time 12.3 s\n");
}

TEST(ProgressLine, RedrawsAtMostTenTimesASecond) {
  HandDrawn d(10000, "cases");
  // 10,000 cases a millisecond apart: 10 s, so the first line, at most 100
  // redraws, and the final line.
  for (int i = 0; i < 10000; ++i) {
    d.now = d.now + 0.001;
    d.progress.caseDone(false);
  }
  d.progress.finish();
  EXPECT_LE(draws(d.out.str()), 1u + 100u + 1u);
  EXPECT_GE(draws(d.out.str()), 90u); // and it does keep redrawing
  // Many cases at one instant draw nothing more.
  HandDrawn still(1000, "cases");
  for (int i = 0; i < 1000; ++i) still.progress.caseDone(false);
  EXPECT_EQ(draws(still.out.str()), 1u);
}

TEST(ProgressLine, PrintedLinesGoAboveTheLine) {
  HandDrawn d(2, "projects");
  const std::string first = d.out.str();
  d.progress.print("a.kv6d: stopped\n  the file ends\n");
  EXPECT_EQ(d.out.str(), first + "\r\033[Ka.kv6d: stopped\n  the file ends\n0/2 projects  0%  elapsed 0:00  left -:--");
}

TEST(ProgressLine, CountsEveryCaseFromManyThreads) {
  std::ostringstream out;
  ProgressLine progress(out, 20000, "cases", true);
  {
    std::jthread a([&] {
      for (int i = 0; i < 10000; ++i) progress.caseDone(i % 100 == 0);
    });
    std::jthread b([&] {
      for (int i = 0; i < 10000; ++i) progress.caseDone(false);
    });
  }
  progress.finish();
  const std::string final = out.str().substr(out.str().rfind(kClearLine) + kClearLine.size());
  EXPECT_EQ(final.rfind("20000 cases, 19900 completed, 100 stopped, wall time ", 0), 0u) << final;
}

TEST(ProgressLine, ClockText) {
  const std::pair<double, const char*> cases[] = {
      {0, "0:00"},       {59.9, "0:59"},  {61, "1:01"},           {3599, "59:59"},        {3600, "1:00:00"},
      {3725, "1:02:05"}, {-1, "0:00"},    {std::nan(""), "0:00"}, {360000, "100:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(cli::clockText(seconds), text) << seconds;
}

// The program with its standard error on a terminal: what the terminal shows.
std::string onTerminal(const fs::path& folder, const std::vector<std::string>& args) {
  int terminal = -1, side = -1;
  if (openpty(&terminal, &side, nullptr, nullptr, nullptr) != 0) return "no terminal";
  const pid_t child = fork();
  if (child == 0) {
    close(terminal);
    const int nothing = open("/dev/null", O_WRONLY);
    if (chdir(folder.c_str()) != 0 || dup2(nothing, STDOUT_FILENO) < 0 || dup2(side, STDERR_FILENO) < 0) _exit(127);
    std::vector<char*> argv{const_cast<char*>(KORVA_CLI_PATH)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(KORVA_CLI_PATH, argv.data());
    _exit(127);
  }
  close(side);
  std::string shown;
  char buffer[4096];
  // The read fails (EIO) once the program has closed the terminal's other side.
  for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;) shown.append(buffer, static_cast<size_t>(n));
  close(terminal);
  waitpid(child, nullptr, 0);
  return shown;
}

TEST(ProgressOutput, OnATerminalOnly) {
  const fs::path dir = test::copyOfExamples();
  const std::string sweep = "sweep clay-pipe-english.kv6d --su-factor 0.8:1.2:0.1 --phi-shift -1,0,1 --out grid.csv";
  const std::string batch = "batch --summary s.csv clay-pipe-english.kv6d sand-pipe-si.kv6d";
  // Into a file (a pipe alike): the messages as before, no progress.
  for (const std::string& arguments : {sweep, batch}) {
    const auto run = test::runProgram(dir, arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find('\r'), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("wall time"), std::string::npos) << run.err;
  }
  const std::string grid = test::readFile(dir / "grid.csv");
  const std::string sweepShown =
      onTerminal(dir, {"sweep", "clay-pipe-english.kv6d", "--su-factor", "0.8:1.2:0.1", "--phi-shift", "-1,0,1", "--out", "grid.csv"});
  EXPECT_NE(sweepShown.find("\r\033[K0/15 cases  0%  elapsed 0:00  left -:--"), std::string::npos) << sweepShown;
  EXPECT_NE(sweepShown.find("\r\033[K15 cases, 15 completed, 0 stopped, wall time "), std::string::npos) << sweepShown;
  EXPECT_EQ(test::readFile(dir / "grid.csv"), grid); // the table as without a terminal
  const std::string batchShown = onTerminal(dir, {"batch", "clay-pipe-english.kv6d", "sand-pipe-si.kv6d"});
  EXPECT_NE(batchShown.find("clay-pipe-english.kv6d: completed"), std::string::npos) << batchShown;
  EXPECT_NE(batchShown.find("2 projects, 2 completed, 0 stopped, wall time "), std::string::npos) << batchShown;
  // --quiet: no progress on the terminal either.
  const std::string quiet = onTerminal(dir, {"sweep", "clay-pipe-english.kv6d", "--quiet", "--out", "grid.csv"});
  EXPECT_EQ(quiet.find("\033[K"), std::string::npos) << quiet;
  EXPECT_NE(quiet.find("1 cases written to grid.csv."), std::string::npos) << quiet;
  fs::remove_all(dir);
}

} // namespace
} // namespace korva
