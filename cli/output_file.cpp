#include "output_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

namespace korva::cli {

std::string writeWhole(const std::string& path, const std::string& text) {
  if (path == "-") {
    std::cout << text << std::flush;
    return std::cout ? "" : "cannot write to standard output";
  }
  const std::filesystem::path target(path);
  std::random_device random;
  const std::filesystem::path temporary =
      target.parent_path() / ("." + target.filename().string() + ".part" + std::to_string(random() % 1000000));
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return "cannot write '" + path + "'";
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return "cannot write '" + path + "'";
  }
  return "";
}

} // namespace korva::cli
