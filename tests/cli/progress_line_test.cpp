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

// A clock the test moves by hand.
struct HandClock {
  std::atomic<double> now{100};
  cli::SecondsClock clock() {
    return [this] { return now.load(); };
  }
};

size_t draws(const std::string& text) {
  size_t n = 0;
  for (size_t at = text.find(kClearLine); at != std::string::npos; at = text.find(kClearLine, at + 1)) ++n;
  return n;
}

// The line as last drawn.
std::string lastLine(const std::string& text) { return text.substr(text.rfind(kClearLine) + kClearLine.size()); }

TEST(ProgressLine, NotShownWritesOnlyThePrintedLines) {
  std::ostringstream out;
  HandClock time;
  ProgressLine progress(out, 3, "projects", false, time.clock());
  progress.print("a.kv6d: completed\n");
  progress.caseDone(false);
  time.now = 200;
  progress.caseDone(true);
  progress.caseDone(false);
  progress.finish();
  EXPECT_EQ(out.str(), "a.kv6d: completed\n");
}

TEST(ProgressLine, FiguresWorkedByHand) {
  std::ostringstream out;
  HandClock time;
  ProgressLine progress(out, 200, "cases", true, time.clock());
  EXPECT_EQ(lastLine(out.str()), "0/200 cases  0%  elapsed 0:00  left -:--");
  for (int i = 0; i < 49; ++i) progress.caseDone(i == 7);
  // 50 of 200 done in 10 s: 5 cases a second, 150 left take 30 s.
  time.now = 110;
  progress.caseDone(false);
  EXPECT_EQ(lastLine(out.str()), "50/200 cases  25%  elapsed 0:10  left 0:30  1 stopped");
  // 199 done in 80 s: the one left takes 80/199 s, under a second.
  for (int i = 50; i < 198; ++i) progress.caseDone(false);
  time.now = 180;
  progress.caseDone(false);
  EXPECT_EQ(lastLine(out.str()), "199/200 cases  99%  elapsed 1:20  left 0:00  1 stopped");
  progress.caseDone(false);
  time.now = 212.34;
  progress.finish();
  EXPECT_EQ(lastLine(out.str()), "200 cases, 199 completed, 1 stopped, wall time 1:52\n");
}

TEST(ProgressLine, FinalLineUnderAMinuteAndWhenCutShort) {
  std::ostringstream out;
  HandClock time;
  ProgressLine progress(out, 10, "projects", true, time.clock());
  for (int i = 0; i < 4; ++i) progress.caseDone(false);
  time.now = 112.34;
  progress.finish();
  EXPECT_EQ(lastLine(out.str()), "4 of 10 projects, 4 completed, 0 stopped, wall time 12.3 s\n");
  progress.caseDone(false); // nothing drawn after the final line
  progress.finish();
  EXPECT_EQ(lastLine(out.str()), "4 of 10 projects, 4 completed, 0 stopped, wall time 12.3 s\n");
}

TEST(ProgressLine, RedrawsAtMostTenTimesASecond) {
  std::ostringstream out;
  HandClock time;
  ProgressLine progress(out, 10000, "cases", true, time.clock());
  // 10,000 cases a millisecond apart: 10 s, so the first line, at most 100
  // redraws, and the final line.
  for (int i = 0; i < 10000; ++i) {
    time.now = time.now + 0.001;
    progress.caseDone(false);
  }
  progress.finish();
  EXPECT_LE(draws(out.str()), 1u + 100u + 1u);
  EXPECT_GE(draws(out.str()), 90u); // and it does keep redrawing
  // Many cases at one instant draw nothing more.
  std::ostringstream burst;
  ProgressLine still(burst, 1000, "cases", true, time.clock());
  for (int i = 0; i < 1000; ++i) still.caseDone(false);
  EXPECT_EQ(draws(burst.str()), 1u);
}

TEST(ProgressLine, PrintedLinesGoAboveTheLine) {
  std::ostringstream out;
  HandClock time;
  ProgressLine progress(out, 2, "projects", true, time.clock());
  const std::string first = out.str();
  progress.print("a.kv6d: stopped\n  the file ends\n");
  EXPECT_EQ(out.str(), first + "\r\033[Ka.kv6d: stopped\n  the file ends\n0/2 projects  0%  elapsed 0:00  left -:--");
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
  EXPECT_EQ(lastLine(out.str()).substr(0, 49), "20000 cases, 19900 completed, 100 stopped, wall t");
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
