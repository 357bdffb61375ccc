// Reading the capacity tables back out of a report, for tests.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace korva::test {

struct TableRow {
  double depth = 0, skinFriction = 0, tip = 0, capacity = 0;
  bool marked = false; // the asterisk after the end bearing
  std::string text;    // the row as printed
};

// A part of the title line of each method's table, by method code.
inline const char* tableTitle(int code) {
  static const char* titles[] = {"",
                                 "*  FED. HWY. METHOD  *",
                                 "* ARMY CORPS METHOD  *",
                                 "*  LAMBDA 2 METHOD   *",
                                 "*  API RP-2A (1994)  *",
                                 "* GENERAL METHOD *",
                                 "NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD",
                                 "IMPERIAL COLLEGE (MTD) METHOD",
                                 "FUGRO 2004 (FUGRO) METHOD",
                                 "UNIV. OF WESTERN AUSTRALIA (UWA) METHOD",
                                 "UNIFIED CPT-BASED METHOD (2020/2022)"};
  return titles[code];
}

// The rows of the table whose title line contains `title` ("*  API RP-2A (1994)  *").
inline std::vector<TableRow> tableRows(const std::string& report, const std::string& title) {
  std::vector<TableRow> rows;
  size_t at = report.find(title);
  if (at == std::string::npos) return rows;
  std::istringstream in(report.substr(at));
  std::string line;
  for (int skip = 0; skip < 6 && std::getline(in, line); ++skip) {
  } // title, its frame, an empty line and the three heading lines
  while (std::getline(in, line) && line.size() >= 59) {
    TableRow r;
    r.text = line;
    r.marked = line[46] == '*';
    std::istringstream fields(line.substr(0, 46) + " " + line.substr(47));
    fields >> r.depth >> r.skinFriction >> r.tip >> r.capacity;
    rows.push_back(r);
  }
  return rows;
}

} // namespace korva::test
