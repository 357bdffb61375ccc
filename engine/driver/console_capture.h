// A console that also keeps what a run writes to it, so that the run's
// messages can go into its result.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace korva {

class ConsoleCapture : public std::streambuf {
 public:
  // target: where the console text goes on to; none keeps it only.
  explicit ConsoleCapture(std::streambuf* target = nullptr) : target_(target) {}

  // The non-blank lines written so far, without their leading and trailing blanks.
  std::vector<std::string> lines() const;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  std::streambuf* target_;
  std::string text_;
};

} // namespace korva
