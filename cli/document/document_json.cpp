/*
 * Converts the report Document to JSON text and back with nlohmann::json. Each writer (tableJson,
 * graphJson, elevationJson, figureJson, BlockJson) has a reader (tableOf, graphOf, elevationOf,
 * figureOf, blockOf) that expects the same keys, so a key renamed on one side must be renamed on
 * the other. Each block is an object whose single key names its kind. Readers use at(), so a
 * missing key or a wrong type throws json::exception, which DocumentFromJson rewraps as
 * std::runtime_error.
 */
#include "document_json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace korva::doc {
namespace {

using json = nlohmann::json;

json tableJson(const Table& t) {
  json columns = json::array();
  // A column is written as a two-element array [heading, "left"|"right"]. tableOf reads any value
  // other than "left" as Right.
  for (const Column& c : t.columns) columns.push_back({c.heading, c.align == Align::Left ? "left" : "right"});
  return {{"id", t.id}, {"caption", t.caption}, {"columns", std::move(columns)},
          {"rows", t.rows}, {"footerRows", t.footerRows}, {"note", t.note}};
}

Table tableOf(const json& j) {
  Table t;
  t.id = j.at("id");
  t.caption = j.at("caption");
  for (const json& c : j.at("columns")) t.columns.push_back({c.at(0), c.at(1) == "left" ? Align::Left : Align::Right});
  t.rows = j.at("rows").get<std::vector<std::vector<std::string>>>();
  t.footerRows = j.at("footerRows");
  t.note = j.at("note");
  return t;
}

// Points as one flat list x0, y0, x1, y1, ...
json pointsJson(const std::vector<plot::TFloatPoint>& points) {
  // Example: points (1,2) and (3,4) become [1,2,3,4].
  json flat = json::array();
  for (const plot::TFloatPoint& p : points) {
    flat.push_back(static_cast<double>(p.X));
    flat.push_back(static_cast<double>(p.Y));
  }
  return flat;
}

void readPoints(const json& flat, plot::TLine& line) {
  // An odd count drops the last value. Five numbers give 5/2 = 2 points, and the loop stops at i =
  // 4 because 4 + 1 < 5 is false.
  line.SetPointCount(static_cast<int>(flat.size() / 2));
  for (size_t i = 0; i + 1 < flat.size(); i += 2) line.Points[i / 2] = {flat[i].get<double>(), flat[i + 1].get<double>()};
}

json linesJson(const plot::TGraphPlot& g, bool layers) {
  json lines = json::array();
  // One function serves both curves and layers; the flag picks which count and which accessor are
  // used.
  const int count = layers ? g.LayerCount() : g.CurveCount();
  for (int i = 0; i < count; ++i) {
    const plot::TLine& line = layers ? g.Layer(i) : g.Curve(i);
    lines.push_back({{"name", line.Name}, {"active", line.Active}, {"listed", line.Listed}, {"points", pointsJson(line.Points)}});
  }
  return lines;
}

void readLines(const json& lines, plot::TGraphPlot& g, bool layers) {
  // The count is set before the loop, so that Layer(i) or Curve(i) exists for every index read
  // below.
  if (layers) g.SetLayerCount(static_cast<int>(lines.size()));
  else g.SetCurveCount(static_cast<int>(lines.size()));
  for (size_t i = 0; i < lines.size(); ++i) {
    plot::TLine& line = layers ? g.Layer(static_cast<int>(i)) : g.Curve(static_cast<int>(i));
    line.Name = lines[i].at("name");
    line.Active = lines[i].at("active");
    line.Listed = lines[i].at("listed");
    readPoints(lines[i].at("points"), line);
  }
}

json graphJson(const plot::TGraphPlot& g) {
  return {{"caption", g.Caption},       {"curveName", g.CurveName},  {"xCaption", g.XCaption},
          {"xUnits", g.XUnits},         {"yCaption", g.YCaption},    {"yUnits", g.YUnits},
          {"xOnTop", g.XOnTop},         {"units", g.Units()},        {"showLegend", g.ShowLegend},
          {"showLayers", g.ShowLayers}, {"markers", g.Markers},      {"sizeFont", g.SizeFont},
          {"widthLine", g.WidthLine},   {"curves", linesJson(g, false)}, {"layers", linesJson(g, true)}};
}

std::shared_ptr<const plot::TGraphPlot> graphOf(const json& j) {
  auto g = std::make_shared<plot::TGraphPlot>();
  g->Caption = j.at("caption");
  g->CurveName = j.at("curveName");
  g->XCaption = j.at("xCaption");
  g->XUnits = j.at("xUnits");
  g->YCaption = j.at("yCaption");
  g->YUnits = j.at("yUnits");
  g->XOnTop = j.at("xOnTop");
  // Written from Units() and read back through SetUnits().
  g->SetUnits(j.at("units"));
  g->ShowLegend = j.at("showLegend");
  g->ShowLayers = j.at("showLayers");
  g->Markers = j.at("markers");
  g->SizeFont = j.at("sizeFont");
  g->WidthLine = j.at("widthLine");
  readLines(j.at("curves"), *g, false);
  readLines(j.at("layers"), *g, true);
  return g;
}

json elevationJson(const TElevationPicture& e) {
  json outline = json::array(), layers = json::array();
  for (const TWorldPoint& p : e.outline) outline.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
  for (const TLayerBand& b : e.layers)
    layers.push_back({{"top", static_cast<double>(b.top)}, {"bottom", static_cast<double>(b.bottom)}, {"label", b.label}});
  const TWorldRect& w = e.world;
  return {{"outline", std::move(outline)},
          {"layers", std::move(layers)},
          {"world", {static_cast<double>(w.xFrom), static_cast<double>(w.xTo), static_cast<double>(w.yFrom),
                     static_cast<double>(w.yTo)}}};
}

TElevationPicture elevationOf(const json& j) {
  TElevationPicture e;
  const json& outline = j.at("outline");
  // The number of points read is the size of e.outline in a fresh TElevationPicture, not the
  // length of the JSON array. at() throws when the JSON holds fewer points.
  for (size_t i = 0; i < e.outline.size(); ++i) e.outline[i] = {outline.at(i).at(0).get<double>(), outline.at(i).at(1).get<double>()};
  for (const json& b : j.at("layers"))
    e.layers.push_back({b.at("top").get<double>(), b.at("bottom").get<double>(), b.at("label")});
  const json& w = j.at("world");
  // The four values are read in the writer's order: xFrom, xTo, yFrom, yTo.
  e.world = {w.at(0).get<double>(), w.at(1).get<double>(), w.at(2).get<double>(), w.at(3).get<double>()};
  return e;
}

json figureJson(const Figure& f) {
  json j = {{"id", f.id}, {"caption", f.caption}, {"width", f.width}, {"height", f.height}};
  if (f.graph) j["graph"] = graphJson(*f.graph);
  if (f.elevation) j["elevation"] = elevationJson(*f.elevation);
  return j;
}

Figure figureOf(const json& j) {
  // The graph and the elevation are both optional. A missing key leaves a null graph or an empty
  // elevation.
  Figure f{j.at("id"), j.at("caption"), j.at("width"), j.at("height"), nullptr, std::nullopt};
  if (j.contains("graph")) f.graph = graphOf(j["graph"]);
  if (j.contains("elevation")) f.elevation = elevationOf(j["elevation"]);
  return f;
}

struct BlockJson {
  json operator()(const Paragraph& p) const {
    return {{"paragraph", p.text}, {"alert", p.tone == Tone::Alert}};
  }
  json operator()(const List& l) const { return {{"list", l.items}}; }
  json operator()(const Table& t) const { return {{"table", tableJson(t)}}; }
  json operator()(const Figure& f) const { return {{"figure", figureJson(f)}}; }
  // A Beside nests a figure object and a table object under the key "beside".
  json operator()(const Beside& b) const { return {{"beside", {{"figure", figureJson(b.figure)}, {"table", tableJson(b.table)}}}}; }
};

// The keys are tried in a fixed order, and the first one present decides the block's kind. A
// paragraph also needs "alert".
Block blockOf(const json& j) {
  if (j.contains("paragraph")) return Paragraph{j["paragraph"], j.at("alert").get<bool>() ? Tone::Alert : Tone::Plain};
  if (j.contains("list")) return List{j["list"].get<std::vector<std::string>>()};
  if (j.contains("table")) return tableOf(j["table"]);
  if (j.contains("figure")) return figureOf(j["figure"]);
  if (j.contains("beside")) return Beside{figureOf(j["beside"].at("figure")), tableOf(j["beside"].at("table"))};
  // This is a std::runtime_error rather than a json::exception, so DocumentFromJson passes it on
  // without its "does not read" prefix.
  throw std::runtime_error("a block of the document is none of paragraph, list, table, figure or beside");
}

} // namespace

std::string DocumentJson(const Document& d) {
  json sections = json::array();
  for (const Section& s : d.sections) {
    json blocks = json::array();
    for (const Block& b : s.blocks) blocks.push_back(std::visit(BlockJson{}, b));
    sections.push_back({{"id", s.id}, {"title", s.title}, {"blocks", std::move(blocks)}});
  }
  const json doc = {{"title", d.title}, {"heading", d.heading}, {"titleBlock", tableJson(d.titleBlock)},
                    {"sections", std::move(sections)}};
  // The output is compact (indent -1) with non-ASCII left as is. Invalid UTF-8 in any text is
  // replaced rather than throwing.
  return doc.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Parse errors, missing keys and type mismatches all arrive as json::exception and are rewrapped
// with a prefix naming the document.
Document DocumentFromJson(const std::string& text) {
  try {
    const json j = json::parse(text);
    Document d;
    d.title = j.at("title");
    d.heading = j.at("heading");
    d.titleBlock = tableOf(j.at("titleBlock"));
    for (const json& s : j.at("sections")) {
      Section& section = d.sections.emplace_back();
      section.id = s.at("id");
      section.title = s.at("title");
      for (const json& b : s.at("blocks")) section.blocks.push_back(blockOf(b));
    }
    return d;
  } catch (const json::exception& e) {
    throw std::runtime_error(std::string("the document does not read: ") + e.what());
  }
}

} // namespace korva::doc
