// The calculation report as a document: a title block, then sections of
// paragraphs, lists, tables and figures, each section beginning a page.
// Every number is already text, written to the report's digits; the HTML
// writer and the helper that draws the figures and the PDF only lay it out.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/dialogs/elevation_view.h"
#include "graph_plot.h"

namespace korva::doc {

enum class Align { Left, Right };

struct Column {
  std::string heading; // with its unit, "Skin friction (kip)"
  Align align = Align::Right;
};

struct Table {
  std::string id; // the anchor of the table in the HTML: "summary", "capacity-api", ...
  std::string caption;
  std::vector<Column> columns; // headings all empty: names and values, no heading row
  std::vector<std::vector<std::string>> rows;
  size_t footerRows = 0; // the last rows sum the table up (lowest, highest, mean)
  std::string note;      // under the table
};

enum class Tone { Plain, Alert };

struct Paragraph {
  std::string text;
  Tone tone = Tone::Plain;
};

struct List {
  std::vector<std::string> items;
};

// A drawing: a graph of the plot component, or the elevation view's picture.
// Its size is in pixels at 96 per inch, the resolution it is laid out at.
struct Figure {
  std::string id;
  std::string caption;
  int width = 680, height = 500;
  std::shared_ptr<const plot::TGraphPlot> graph;
  std::optional<TElevationPicture> elevation;
};

// A figure with a table at its right.
struct Beside {
  Figure figure;
  Table table;
};

using Block = std::variant<Paragraph, List, Table, Figure, Beside>;

struct Section {
  std::string id;
  std::string title;
  std::vector<Block> blocks;
};

struct Document {
  std::string title;   // the head of every page
  std::string heading; // above the title block
  Table titleBlock;
  std::vector<Section> sections;
};

// The figures in the order the document shows them.
std::vector<const Figure*> Figures(const Document& document);

} // namespace korva::doc
