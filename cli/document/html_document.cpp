/*
 * Renders a Document as one HTML string. HtmlDocument pairs each figure, found by address through
 * Figures(), with its SVG by position. A Writer visitor then appends each block's HTML to a single
 * buffer. The header holds the heading, the title and the title block, and each section becomes a
 * <section> that the style sheet starts on a new page. All document text passes through escaped()
 * first.
 */
#include "html_document.h"

#include <map>
#include <stdexcept>

namespace korva::doc {
namespace {

// The figure rule here sets a border with no colour; HtmlDocument appends the rule that gives it
// kFigureBorderColour.
const char* const kStyle = R"(
@page { margin: 15mm; @bottom-center { content: "Page " counter(page) " of " counter(pages); font: 8pt sans-serif; } }
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 10pt; color: #000; background: #fff;
       max-width: 180mm; margin: 12px auto; }
header p.program { margin: 0; font-size: 9pt; color: #444; }
h1 { font-size: 17pt; margin: 2pt 0 8pt; }
h2 { font-size: 13pt; margin: 14pt 0 6pt; border-bottom: 1px solid #444; }
section + section { break-before: page; }
p.alert { color: #a00000; font-weight: bold; border: 2px solid #a00000; padding: 4pt 6pt; }
table { border-collapse: collapse; margin: 6pt 0 2pt; font-size: 9pt; }
caption { caption-side: top; text-align: left; font-weight: bold; padding: 2pt 0; }
th, td { border: 1px solid #999; padding: 1pt 5pt; vertical-align: top; }
th { background: #eef0f3; font-weight: bold; }
td.r { text-align: right; white-space: nowrap; font-variant-numeric: tabular-nums; }
thead { display: table-header-group; }
tfoot td { font-weight: bold; }
tr { break-inside: avoid; }
table.pairs th { text-align: left; background: none; font-weight: normal; color: #333; }
p.note { font-size: 8.5pt; margin: 2pt 0 8pt; }
figure { margin: 8pt 0; padding: 0; border: 1px solid; break-inside: avoid; background: #fff; }
figure svg { display: block; width: 100%; height: auto; }
figcaption { font-size: 9pt; padding: 3pt 6pt; border-top: 1px solid #ccc; }
div.beside { display: flex; gap: 10pt; align-items: flex-start; break-inside: avoid; }
div.beside figure { flex: 0 0 36%; margin: 6pt 0; }
div.beside > div { flex: 1 1 auto; }
)";

// Replaces &, <, > and the double quote with entities; every attribute this file writes is
// double-quoted.
std::string escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

class Writer {
 public:
  // The writer keeps a reference to the map, so the map must outlive it.
  explicit Writer(const std::map<const Figure*, const std::string*>& svgs) : svgs_(svgs) {}

  void operator()(const Paragraph& p) {
    out_ += p.tone == Tone::Alert ? "<p class=\"alert\">" : "<p>";
    out_ += escaped(p.text) + "</p>\n";
  }
  void operator()(const List& l) {
    out_ += "<ul>\n";
    for (const std::string& item : l.items) out_ += "<li>" + escaped(item) + "</li>\n";
    out_ += "</ul>\n";
  }
  void operator()(const Table& t) {
    // A table counts as name/value pairs when its first heading is empty. It then gets class
    // "pairs", has no heading row, and its first cell in each body row becomes a row header.
    const bool pairs = !t.columns.empty() && t.columns.front().heading.empty();
    out_ += "<table id=\"" + escaped(t.id) + "\"" + (pairs ? " class=\"pairs\"" : "") + ">\n";
    if (!t.caption.empty()) out_ += "<caption>" + escaped(t.caption) + "</caption>\n";
    if (!pairs) {
      out_ += "<thead><tr>";
      for (const Column& c : t.columns) out_ += "<th>" + escaped(c.heading) + "</th>";
      out_ += "</tr></thead>\n";
    }
    // footerRows must not exceed the row count. Example: 10 rows with footerRows 3 give body rows
    // 0 to 6 in tbody and rows 7 to 9 in tfoot.
    const size_t body = t.rows.size() - t.footerRows;
    rows(t, 0, body, "tbody", pairs);
    // Footer rows never use the pairs row header.
    if (t.footerRows > 0) rows(t, body, t.rows.size(), "tfoot", false);
    out_ += "</table>\n";
    if (!t.note.empty()) out_ += "<p class=\"note\">" + escaped(t.note) + "</p>\n";
  }
  void operator()(const Figure& f) {
    const auto svg = svgs_.find(&f);
    // The lookup is by address, so the figure must be the very object inside the document passed
    // to Figures(), not a copy. A Beside's figure matches because it is visited in place.
    if (svg == svgs_.end()) throw std::logic_error("a figure of the document has no drawing");
    out_ += "<figure id=\"" + escaped(f.id) + "\">\n" + inlineSvg(*svg->second) + "<figcaption>" +
            escaped(f.caption) + "</figcaption>\n</figure>\n";
  }
  void operator()(const Beside& b) {
    out_ += "<div class=\"beside\">\n";
    (*this)(b.figure);
    out_ += "<div>\n";
    (*this)(b.table);
    out_ += "</div>\n</div>\n";
  }
  std::string& text() { return out_; }

 private:
  void rows(const Table& t, size_t from, size_t to, const char* group, bool pairs) {
    out_ += std::string("<") + group + ">\n";
    for (size_t r = from; r < to; ++r) {
      out_ += "<tr>";
      // A cell beyond the column list gets a plain left-aligned td.
      for (size_t c = 0; c < t.rows[r].size(); ++c) {
        const std::string& cell = escaped(t.rows[r][c]);
        if (pairs && c == 0) out_ += "<th scope=\"row\">" + cell + "</th>";
        else if (c < t.columns.size() && t.columns[c].align == Align::Right) out_ += "<td class=\"r\">" + cell + "</td>";
        else out_ += "<td>" + cell + "</td>";
      }
      out_ += "</tr>\n";
    }
    out_ += std::string("</") + group + ">\n";
  }

  // The SVG file without its XML declaration, to stand inside the page.
  static std::string inlineSvg(const std::string& svg) {
    // Drops everything before the first "<svg", such as an XML declaration. Text with no "<svg" is
    // kept whole.
    const size_t start = svg.find("<svg");
    return start == std::string::npos ? svg : svg.substr(start);
  }

  const std::map<const Figure*, const std::string*>& svgs_;
  std::string out_;
};

} // namespace

std::string HtmlDocument(const Document& document, const std::vector<std::string>& svgs) {
  const std::vector<const Figure*> figures = Figures(document);
  if (figures.size() != svgs.size()) throw std::logic_error("the document's figures and their drawings differ in number");
  std::map<const Figure*, const std::string*> drawings;
  // Each figure's SVG is found by its position in Figures() order, and then by the figure's
  // address when it is written.
  for (size_t i = 0; i < figures.size(); ++i) drawings[figures[i]] = &svgs[i];

  Writer w(drawings);
  // `out` is the writer's own buffer, so the header text added here and the visitor's output end
  // up in one string in order.
  std::string& out = w.text();
  out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + escaped(document.title) +
         "</title>\n<style>" + kStyle + "figure { border-color: " + kFigureBorderColour + "; }\n</style>\n</head>\n<body>\n<header>\n<p class=\"program\">" +
         escaped(document.heading) + "</p>\n<h1>" + escaped(document.title) + "</h1>\n";
  // The title block goes through the same table writer and sits inside the header.
  w(document.titleBlock);
  out += "</header>\n";
  for (const Section& s : document.sections) {
    out += "<section id=\"" + escaped(s.id) + "\">\n<h2>" + escaped(s.title) + "</h2>\n";
    for (const Block& block : s.blocks) std::visit(w, block);
    out += "</section>\n";
  }
  out += "</body>\n</html>\n";
  // The writer's buffer is moved out rather than copied.
  return std::move(out);
}

} // namespace korva::doc
