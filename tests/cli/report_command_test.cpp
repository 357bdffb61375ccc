// korva report on every example: each number of the document's tables is
// the text report's own (the capacity tables and the load-settlement
// curve), the summary is each method's tip row with the lowest, highest and
// mean worked from the results, a report from the JSON results is the
// report of the run, the HTML stands alone, the PDF has its pages, fonts
// and text; a stopped run gives a document that says so and why; refused
// command lines and outputs that cannot be written.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>

#include "model/method_names.h"
#include "program.h"
#include "report/field_format.h"
#include "support/project_text.h"
#include "support/report_tables.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

#ifdef KORVA_REPORT_HELPER
#define NEEDS_REPORT_HELPER()
#else
#define NEEDS_REPORT_HELPER() GTEST_SKIP() << "built without Qt: no report helper"
#endif

// The rows of an HTML table: its heading, body and foot, cells unescaped.
struct HtmlTable {
  bool found = false;
  std::vector<std::string> heading;
  std::vector<std::vector<std::string>> body, foot;
};

std::string unescaped(std::string s) {
  for (const auto& [from, to] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) s.replace(at, strlen(from), to);
  return s;
}

std::vector<std::vector<std::string>> rowsOf(const std::string& html) {
  static const std::regex row("<tr>([\\s\\S]*?)</tr>"), cell("<t[hd][^>]*>([\\s\\S]*?)</t[hd]>");
  std::vector<std::vector<std::string>> rows;
  for (auto r = std::sregex_iterator(html.begin(), html.end(), row); r != std::sregex_iterator(); ++r) {
    const std::string cells = (*r)[1];
    std::vector<std::string>& out = rows.emplace_back();
    for (auto c = std::sregex_iterator(cells.begin(), cells.end(), cell); c != std::sregex_iterator(); ++c)
      out.push_back(unescaped((*c)[1]));
  }
  return rows;
}

std::string part(const std::string& html, const std::string& tag) {
  const size_t from = html.find("<" + tag + ">"), to = html.find("</" + tag + ">");
  return from == std::string::npos ? "" : html.substr(from, to - from);
}

HtmlTable htmlTable(const std::string& html, const std::string& id) {
  HtmlTable t;
  const size_t at = html.find("<table id=\"" + id + "\"");
  if (at == std::string::npos) return t;
  const std::string table = html.substr(at, html.find("</table>", at) - at);
  t.found = true;
  const auto heading = rowsOf(part(table, "thead"));
  if (!heading.empty()) t.heading = heading.front();
  t.body = rowsOf(part(table, "tbody"));
  t.foot = rowsOf(part(table, "tfoot"));
  return t;
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

struct Example {
  fs::path folder;
  std::string name;
  std::string report; // the text report of `korva run`
  nlohmann::json result;
  std::string html;   // the document of a run
};

// Every example run with --json, then reported.
const std::vector<Example>& examples() {
  static const std::vector<Example> all = [] {
    std::vector<Example> out;
    const fs::path folder = test::copyOfExamples();
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".kv6d") continue;
      Example e;
      e.folder = folder;
      e.name = entry.path().stem().string();
      const std::string project = entry.path().filename().string();
      test::runProgram(folder, "run " + project + " --json " + e.name + ".json");
      test::runProgram(folder, "report " + project + " --html " + e.name + ".html");
      e.report = test::readFile(folder / (e.name + ".kv6o"));
      e.result = nlohmann::json::parse(test::readFile(folder / (e.name + ".json")));
      e.html = test::readFile(folder / (e.name + ".html"));
      out.push_back(e);
    }
    return out;
  }();
  return all;
}

int methodCode(const std::string& code) {
  for (int c = 1; c <= kMethodCodes; ++c)
    if (methodName(c).code == code) return c;
  return 0;
}

std::string f1(double v) { return words(fmt::F(v, 20, 1)).at(0); }

void capacityTables() {
  for (const Example& e : examples()) {
    ASSERT_FALSE(e.html.empty()) << e.name;
    ASSERT_FALSE(e.result["methods"].empty()) << e.name;
    for (const auto& method : e.result["methods"]) {
      const std::string code = method["code"];
      const HtmlTable table = htmlTable(e.html, "capacity-" + code);
      ASSERT_TRUE(table.found) << e.name << " " << code;
      const auto printed = test::tableRows(e.report, test::tableTitle(methodCode(code)));
      ASSERT_EQ(table.body.size(), printed.size()) << e.name << " " << code;
      // The words of a printed row: depth, skin friction, end bearing with its mark, capacity.
      for (size_t i = 0; i < printed.size(); ++i) EXPECT_EQ(table.body[i], words(printed[i].text)) << e.name << " " << code;
    }
  }
}

void summaries() {
  for (const Example& e : examples()) {
    const HtmlTable summary = htmlTable(e.html, "summary");
    const auto& methods = e.result["methods"];
    ASSERT_EQ(summary.body.size(), methods.size()) << e.name;
    std::vector<double> tips;
    for (size_t m = 0; m < methods.size(); ++m) {
      const std::string code = methods[m]["code"];
      const auto printed = test::tableRows(e.report, test::tableTitle(methodCode(code)));
      std::vector<std::string> tip = words(printed.back().text);
      if (tip[2].back() == '*') tip[2].pop_back(); // the mark stands in the plug state
      const std::vector<std::string>& row = summary.body[m];
      ASSERT_EQ(row.size(), 5u);
      EXPECT_EQ(row[0], methodName(methodCode(code)).name);
      EXPECT_EQ((std::vector<std::string>{row[1], row[2], row[3]}), (std::vector<std::string>{tip[1], tip[2], tip[3]}))
          << e.name << " " << code;
      EXPECT_EQ(row[4], code == "general" ? "" : printed.back().marked ? "unplugged" : "plugged") << e.name;
      tips.push_back(methods[m]["rows"].back()["capacity"]);
    }
    // Worked from the unrounded tip capacities, then rounded as the tables are.
    double sum = 0;
    for (double t : tips) sum += t;
    ASSERT_EQ(summary.foot.size(), 3u);
    EXPECT_EQ(summary.foot[0][3], f1(*std::min_element(tips.begin(), tips.end()))) << e.name;
    EXPECT_EQ(summary.foot[1][3], f1(*std::max_element(tips.begin(), tips.end()))) << e.name;
    EXPECT_EQ(summary.foot[2][3], f1(sum / tips.size())) << e.name;
    EXPECT_EQ(summary.foot[2][0], "Mean of " + std::to_string(tips.size()) + " methods");
  }
}

void loadSettlement() {
  for (const Example& e : examples()) {
    const HtmlTable table = htmlTable(e.html, "load-settlement");
    ASSERT_EQ(table.body.size(), 9u) << e.name;
    // TOP LOAD, TOP MOVEMENT, TIP LOAD, TIP MOVEMENT in E17.4 and E16.4, after the units line.
    const size_t at = e.report.find("TOP  LOAD     TOP MOVEMENT");
    ASSERT_NE(at, std::string::npos) << e.name;
    std::istringstream in(e.report.substr(e.report.find('\n', e.report.find('\n', at) + 1)));
    for (const auto& row : table.body) {
      double top, topMovement, tip, tipMovement;
      in >> top >> topMovement >> tip >> tipMovement;
      // The document's columns: tip movement, tip load, head movement, head load.
      EXPECT_EQ(std::stod(row[0]), tipMovement) << e.name << " " << row[0];
      EXPECT_EQ(std::stod(row[1]), tip) << e.name << " " << row[1];
      EXPECT_EQ(std::stod(row[2]), topMovement) << e.name << " " << row[2];
      EXPECT_EQ(std::stod(row[3]), top) << e.name << " " << row[3];
    }
  }
}

// The document without its line of when and from what the results came.
std::string withoutRunLine(const std::string& html) {
  static const std::regex run("<tr><th scope=\"row\">Analysis run</th><td>[^<]*</td></tr>");
  return std::regex_replace(html, run, "");
}

// Each document one self-contained file: no script, nothing fetched, every
// figure an inline SVG; and from the JSON results of the run, the same
// document, but for the line of where the results came from.
void standsAloneAndComesAgainFromItsJson() {
  for (const Example& e : examples()) {
    const std::string& h = e.html;
    EXPECT_EQ(h.find("<script"), std::string::npos) << e.name;
    EXPECT_EQ(h.find("<link"), std::string::npos) << e.name;
    for (const std::string link : {"src=\"", "href=\""})
      for (size_t at = h.find(link); at != std::string::npos; at = h.find(link, at + 1))
        EXPECT_EQ(h.substr(at + link.size(), 5), "data:") << e.name << ": something is fetched";
    // Each figure's box opens on its drawing.
    size_t figures = 0;
    for (size_t at = h.find("<figure "); at != std::string::npos; at = h.find("<figure ", at + 1), ++figures)
      EXPECT_EQ(h.substr(h.find('>', at) + 1, 5), "\n<svg") << e.name << ": a figure without its drawing";
    EXPECT_GE(figures, 6u) << e.name; // elevation, two or three depth graphs, t-z, settlement, load distribution
    EXPECT_NE(h.find("section + section { break-before: page; }"), std::string::npos);
    EXPECT_FALSE(test::showsNonNumber(h)) << e.name;

    const test::ProgramRun from = test::runProgram(
        e.folder, "report " + e.name + ".kv6d --from " + e.name + ".json --html " + e.name + "-from.html");
    EXPECT_EQ(from.exitCode, 0) << from.err;
    const std::string fromJson = test::readFile(e.folder / (e.name + "-from.html"));
    EXPECT_NE(fromJson.find(", results read from " + e.name + ".json (KORVA "), std::string::npos) << e.name;
    EXPECT_EQ(withoutRunLine(fromJson), withoutRunLine(h)) << e.name;
  }
}

// The document of every example: the capacity tables, the tip rows of the
// summary and the load-settlement curve as the text report prints them, the
// lowest, highest and mean worked from the unrounded results; one file that
// stands alone, and the same again from the JSON results.
TEST(ReportCommand, TheDocumentOfEveryExample) {
  NEEDS_REPORT_HELPER();
  ASSERT_GE(examples().size(), 5u);
  capacityTables();
  summaries();
  loadSettlement();
  standsAloneAndComesAgainFromItsJson();
}

// Runs a poppler tool; its standard output.
std::string poppler(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

TEST(ReportCommand, PdfPagesCarryTheTitleAndTheirNumbersInEmbeddedFonts) {
  NEEDS_REPORT_HELPER();
  if (std::system("pdfinfo -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  const fs::path folder = test::copyOfExamples();
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".kv6d") continue;
    const std::string name = entry.path().stem().string();
    test::runProgram(folder, "run " + name + ".kv6d --json " + name + ".json");
    const test::ProgramRun run = test::runProgram(folder, "report " + name + ".kv6d --pdf " + name + ".pdf");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json result = nlohmann::json::parse(test::readFile(folder / (name + ".json")));
    const std::string pdf = "'" + (folder / (name + ".pdf")).string() + "'";
    const std::string info = poppler("pdfinfo " + pdf);
    EXPECT_NE(info.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << name << "\n" << info;
    std::smatch pages;
    ASSERT_TRUE(std::regex_search(info, pages, std::regex("Pages: +([0-9]+)"))) << info;
    const int count = std::stoi(pages[1]);
    EXPECT_GE(count, 6) << name; // the summary, then a page at least for each of five sections
    // Every font embedded: each font line ends in emb, sub, uni, object and generation.
    const std::string fonts = poppler("pdffonts " + pdf);
    const std::regex fontLine("(yes|no) +(yes|no) +(yes|no) +[0-9]+ +[0-9]+ *\n");
    size_t lines = 0;
    for (auto f = std::sregex_iterator(fonts.begin(), fonts.end(), fontLine); f != std::sregex_iterator(); ++f, ++lines)
      EXPECT_EQ((*f)[1], "yes") << name << "\n" << fonts;
    EXPECT_GE(lines, 2u) << name << "\n" << fonts; // the text's regular and bold, the graphs' serif
    // The title is the project's first line.
    std::string title = test::readFile(entry.path());
    title = title.substr(0, title.find_first_of("\r\n"));
    // Pages end in a form feed.
    const std::string all = poppler("pdftotext " + pdf + " -");
    std::vector<std::string> pageTexts;
    std::istringstream in(all);
    for (std::string page; std::getline(in, page, '\f');) pageTexts.push_back(page);
    ASSERT_GE(pageTexts.size(), static_cast<size_t>(count)) << name;
    for (int page = 1; page <= count; ++page) {
      const std::string& text = pageTexts[static_cast<size_t>(page - 1)];
      EXPECT_NE(text.find("Page " + std::to_string(page) + " of " + std::to_string(count)), std::string::npos)
          << name << " page " << page;
      EXPECT_NE(text.find(title), std::string::npos) << name << " page " << page;
    }
    const std::string text = poppler("pdftotext -layout " + pdf + " -");
    for (const auto& method : result["methods"]) {
      EXPECT_NE(text.find(std::string(methodName(methodCode(method["code"])).name) + ": capacity against pile penetration"),
                std::string::npos)
          << name;
      EXPECT_NE(text.find(f1(method["rows"].back()["capacity"])), std::string::npos) << name;
    }
  }
}

TEST(ReportCommand, LetterPaperOnRequest) {
  NEEDS_REPORT_HELPER();
  if (std::system("pdfinfo -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  const fs::path folder = test::copyOfExamples();
  const test::ProgramRun run = test::runProgram(folder, "report sand-pipe-si.kv6d --pdf letter.pdf --paper letter");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "Report: letter.pdf\n");
  EXPECT_NE(poppler("pdfinfo '" + (folder / "letter.pdf").string() + "'").find("612 x 792 pts (letter)"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "sand-pipe-si.kv6o")) << "the report writes nothing but itself";
  fs::remove_all(folder);
}

TEST(ReportCommand, AStoppedRunGivesADocumentThatSaysSoAndWhy) {
  NEEDS_REPORT_HELPER();
  // The soil ends at 50 ft, above the 60 ft pile's tip: the run stops before any method.
  auto lines = test::englishClayProject();
  lines[test::kBottomLine] = "50 0";
  lines[test::kFirstSoilLine + 6] = "50 2 0.0 55 0.0 0.0";
  const fs::path folder = test::freshFolder();
  test::writeFile(folder / "short.kv6d", test::joinLines(lines));
  const test::ProgramRun run = test::runProgram(folder, "report short.kv6d --html short.html --pdf short.pdf");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("the analysis of short.kv6d stopped; the report says why"), std::string::npos) << run.err;
  const std::string html = test::readFile(folder / "short.html");
  EXPECT_NE(html.find("<p class=\"alert\">The analysis stopped: COMPUTATION DOES NOT PROCEED BECAUSE NO "
                      "SOILINFORMATION WAS PROVIDED AT THE DEPTH      50.00 FT.</p>"),
            std::string::npos)
      << html.substr(0, 4000);
  EXPECT_FALSE(htmlTable(html, "summary").found);
  EXPECT_FALSE(htmlTable(html, "capacity-api").found);
  EXPECT_TRUE(htmlTable(html, "layers").found) << "the input is shown";
  EXPECT_TRUE(htmlTable(html, "input-pile").found);
  if (std::system("pdftotext -v >/dev/null 2>&1") == 0) {
    EXPECT_NE(poppler("pdftotext '" + (folder / "short.pdf").string() + "' -").find("The analysis stopped"),
              std::string::npos);
  }
  fs::remove_all(folder);
}

TEST(ReportCommand, RefusedCommandLines) {
  const fs::path folder = test::copyOfExamples();
  test::writeFile(folder / "other-units.json", test::readFile(folder / "clay-pipe-english.kv6d"));
  test::writeFile(folder / "r.json", "{}");
  for (const test::Refusal& r : std::vector<test::Refusal>{
           {"report", 2, "'report' needs a project data file"},
           {"report clay-pipe-english.kv6d", 2, "'report' needs --html FILE, --pdf FILE or both"},
           {"report clay-pipe-english.kv6d --html", 2, "option '--html' needs a value"},
           {"report clay-pipe-english.kv6d --html r.html --paper a3", 2, "--paper is a4 or letter, not 'a3'"},
           {"report clay-pipe-english.kv6d --htm r.html", 2, "unknown option '--htm'"},
           {"report clay-pipe-english.kvd --html r.html", 2, "has the older layout (.kvd)"},
           {"report clay-pipe-english.kv6d --html clay-pipe-english.kv6d", 2,
            "the HTML report would overwrite the project data file clay-pipe-english.kv6d"},
           {"report offshore-pipe-si.kv6d --pdf ./offshore-pipe-si.cpt", 2,
            "the PDF report would overwrite the cone data file offshore-pipe-si.cpt"},
           {"report clay-pipe-english.kv6d --html r.json --from r.json", 2,
            "the HTML report would overwrite the results r.json"},
           {"report clay-pipe-english.kv6d --html same --pdf ./same", 2,
            "the PDF report would overwrite the HTML report same"},
           {"report missing.kv6d --html r.html", 1, "cannot open the project data file 'missing.kv6d'"},
           {"report clay-pipe-english.kv6d --html r.html --from missing.json", 1, "cannot open the result file"},
           {"report clay-pipe-english.kv6d --html r.html --from other-units.json", 1, "does not read as results"},
       })
    test::expectRefusal(folder, r);
  EXPECT_FALSE(fs::exists(folder / "r.html"));
  fs::remove_all(folder);
}

TEST(ReportCommand, ResultsInOtherUnitsThanTheProjectAreRefused) {
  NEEDS_REPORT_HELPER();
  const fs::path folder = test::copyOfExamples();
  test::runProgram(folder, "run sand-pipe-si.kv6d --json si.json");
  test::expectRefusal(folder, {"report clay-pipe-english.kv6d --html r.html --from si.json", 1,
                               "si.json holds results in other units than the project clay-pipe-english.kv6d"});
  fs::remove_all(folder);
}

TEST(ReportCommand, NeitherFileIsWrittenWhenOneCannotBe) {
  NEEDS_REPORT_HELPER();
  const fs::path folder = test::copyOfExamples();
  test::writeFile(folder / "old.html", "old");
  const test::ProgramRun run =
      test::runProgram(folder, "report clay-pipe-english.kv6d --html old.html --pdf no-such-folder/r.pdf");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("cannot write 'no-such-folder/r.pdf'"), std::string::npos) << run.err;
  EXPECT_EQ(test::readFile(folder / "old.html"), "old");
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().find(".korva-"), std::string::npos) << "a temporary left: " << entry.path();
  fs::remove_all(folder);
}

} // namespace
} // namespace korva
