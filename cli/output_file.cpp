/*
 * Writes text to a named file through writeWholeFile, or to standard output for "-", and returns a
 * failure message or an empty string.
 */
#include "output_file.h"

#include <iostream>

#include "common/whole_file.h"

namespace korva::cli {

std::string writeWhole(const std::string& path, const std::string& text) {
  if (path == "-") {
    std::cout << text << std::flush;
    return std::cout ? "" : "cannot write to standard output";
  }
  const WriteFailure failure = writeWholeFile(path, text);
  return failure ? "cannot write '" + path + "': " + failure.reason : "";
}

} // namespace korva::cli
