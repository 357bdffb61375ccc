#include "report_pdf.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#include <map>
#include <numeric>

#include "figure_painter.h"

namespace korva::doc {
namespace {

// Page geometry in pixels at the figures' 96 per inch, the PDF's own unit here.
constexpr double kMillimetresPerInch = 25.4;
constexpr double kMargin = 15 / kMillimetresPerInch * kFigurePixelsPerInch;
constexpr double kHeadHeight = 22;   // the title line at the head of a page, with its rule
constexpr double kFootHeight = 18;   // the page number
constexpr double kCellPadding = 5;   // left and right of a cell's text
constexpr double kCellLeading = 2;   // above and below it
constexpr double kBlockGap = 8;      // between blocks
constexpr double kBesideGap = 14;    // between a figure and the table at its right
constexpr double kListIndent = 14;
constexpr double kNarrowestTextColumn = 48;
const QColor kRuleColour(0x99, 0x99, 0x99);
const QColor kHeadingFill(0xee, 0xf0, 0xf3);
const QColor kFigureBorder(0x7f, 0x8c, 0x9d);
const QColor kAlertColour(0xa0, 0x00, 0x00);
const QColor kQuietColour(0x44, 0x44, 0x44);

// Sizes in pixels at 96 per inch: 12 pixels are 9 points.
QFont sans(int pixels, bool bold = false) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

struct Fonts {
  QFont body = sans(13), bold = sans(13, true), cell = sans(11), cellBold = sans(11, true), small = sans(10),
        title = sans(23, true), section = sans(17, true);
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Lines of table cells set from the font's glyphs directly, each character's
// glyph and advance looked up once, and a table's cells on a page drawn as
// one run: the PDF holds one text object where it would hold one a cell,
// and nothing is shaped twice. Numbers and the plain text of the tables need
// no shaping or kerning.
class Typesetter {
 public:
  explicit Typesetter(const QFont& font) : raw_(QRawFont::fromFont(font)) {}

  // The text's width; negative when a character has no glyph of its own,
  // and the text is then left to the painter.
  double width(const QString& text) {
    double width = 0;
    for (QChar c : text) {
      const Glyph* g = glyph(c);
      if (!g) return -1;
      width += g->advance;
    }
    return width;
  }

  // Adds the text with its baseline starting at `at`.
  void add(const QString& text, QPointF at) {
    for (QChar c : text) {
      const Glyph* g = glyph(c);
      indexes_.append(g->index);
      positions_.append(at);
      at.rx() += g->advance;
    }
  }

  void draw(QPainter& painter) {
    if (indexes_.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(indexes_);
    run.setPositions(positions_);
    painter.drawGlyphRun(QPointF(0, 0), run);
    indexes_.clear();
    positions_.clear();
  }

 private:
  struct Glyph {
    quint32 index = 0;
    double advance = 0;
  };

  const Glyph* glyph(QChar c) {
    const auto found = glyphs_.constFind(c.unicode());
    if (found != glyphs_.constEnd()) return found->index ? &*found : nullptr;
    Glyph g;
    const QList<quint32> index = c.isSurrogate() ? QList<quint32>{0} : raw_.glyphIndexesForString(QString(c));
    if (index.size() == 1 && index.front() != 0) {
      g.index = index.front();
      g.advance = raw_.advancesForGlyphIndexes(index).front().x();
    }
    const auto added = glyphs_.insert(c.unicode(), g);
    return added->index ? &*added : nullptr;
  }

  QRawFont raw_;
  QHash<char16_t, Glyph> glyphs_;
  QList<quint32> indexes_;
  QList<QPointF> positions_;
};

// The widths of a table's columns, how tall its rows are and how wide each
// cell's text is.
struct TableShape {
  struct Cell {
    double width = 0;   // of its text on one line
    bool glyphs = true; // set by the typesetter, else by the painter
  };
  std::vector<double> widths;
  std::vector<std::vector<Cell>> cells; // by row and column
  double width = 0;
  double headingHeight = 0; // 0 for a table of names and values
  double lineHeight = 0;    // of a row of one line
  std::vector<double> rowHeights;
  double captionHeight = 0;
  double noteHeight = 0;
  double height() const {
    return captionHeight + headingHeight + std::accumulate(rowHeights.begin(), rowHeights.end(), 0.0) + noteHeight;
  }
};

bool namesAndValues(const Table& t) {
  return std::all_of(t.columns.begin(), t.columns.end(), [](const Column& c) { return c.heading.empty(); });
}

// Each table's shape, measured in the pass that counts the pages and used
// again in the one that paints them.
using TableShapes = std::map<const Table*, TableShape>;

// Lays out the document on pages, and paints them when a painter is given:
// the first pass counts the pages, the second paints them with that count.
class PdfPages {
 public:
  PdfPages(QPdfWriter& writer, const Document& document, TableShapes& shapes, QPainter* painter, int pageTotal)
      : writer_(writer), d_(document), shapes_(shapes), p_(painter), total_(pageTotal),
        size_(writer.pageLayout().fullRectPixels(kFigurePixelsPerInch).size()),
        left_(kMargin), right_(size_.width() - kMargin), top_(kMargin + kHeadHeight),
        bottom_(size_.height() - kMargin - kFootHeight) {}

  // Returns the number of pages.
  int run() {
    startPage();
    wrapped(Q(d_.heading), fonts_.small, left_, right_ - left_, kQuietColour);
    wrapped(Q(d_.title), fonts_.title, left_, right_ - left_, Qt::black);
    y_ += kBlockGap / 2;
    table(d_.titleBlock, left_, right_ - left_);
    for (size_t i = 0; i < d_.sections.size(); ++i) {
      const Section& s = d_.sections[i];
      if (i > 0) newPage();
      else y_ += 2 * kBlockGap;
      sectionTitle(Q(s.title));
      for (const Block& block : s.blocks) std::visit([this](const auto& b) { this->block(b); }, block);
    }
    foot();
    return page_;
  }

 private:
  bool painting() const { return p_ != nullptr; }

  const QFontMetricsF& metrics(const QFont& font) const {
    const auto found = metrics_.find(&font);
    return found != metrics_.end() ? found->second : metrics_.emplace(&font, QFontMetricsF(font, &writer_)).first->second;
  }
  double lineHeight(const QFont& font) const { return metrics(font).height(); }
  double advance(const QFont& font, const QString& text) const { return metrics(font).horizontalAdvance(text); }
  double wrappedHeight(const QFont& font, const QString& text, double width) const {
    if (text.isEmpty()) return lineHeight(font);
    return metrics(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
  }

  void startPage() {
    ++page_;
    y_ = top_;
    if (!painting()) return;
    p_->setFont(fonts_.small);
    p_->setPen(kQuietColour);
    const double base = kMargin + metrics(fonts_.small).ascent();
    const QString program = Q(d_.heading);
    p_->drawText(QPointF(right_ - advance(fonts_.small, program), base), program);
    const QString title = metrics(fonts_.small).elidedText(Q(d_.title), Qt::ElideRight, right_ - left_ - advance(fonts_.small, program) - 20);
    p_->drawText(QPointF(left_, base), title);
    p_->setPen(QPen(kRuleColour, 0.75));
    p_->drawLine(QPointF(left_, kMargin + kHeadHeight - 6), QPointF(right_, kMargin + kHeadHeight - 6));
  }

  void foot() {
    if (!painting()) return;
    const QString number = QString("Page %1 of %2").arg(page_).arg(total_);
    p_->setFont(fonts_.small);
    p_->setPen(kQuietColour);
    p_->drawText(QPointF((size_.width() - advance(fonts_.small, number)) / 2, size_.height() - kMargin), number);
  }

  void newPage() {
    foot();
    if (painting()) writer_.newPage();
    startPage();
  }

  // A new page unless `height` fits below or the page is still empty.
  void keep(double height) {
    if (y_ + height > bottom_ && y_ > top_) newPage();
  }

  // Text wrapped to `width` at the current line, moving down past it.
  void wrapped(const QString& text, const QFont& font, double x, double width, const QColor& colour) {
    const double height = wrappedHeight(font, text, width);
    keep(height);
    if (painting()) {
      p_->setFont(font);
      p_->setPen(colour);
      p_->drawText(QRectF(x, y_, width, height), Qt::TextWordWrap, text);
    }
    y_ += height;
  }

  void sectionTitle(const QString& title) {
    keep(lineHeight(fonts_.section) + 4 * lineHeight(fonts_.body));
    wrapped(title, fonts_.section, left_, right_ - left_, Qt::black);
    if (painting()) {
      p_->setPen(QPen(kQuietColour, 1));
      p_->drawLine(QPointF(left_, y_ + 2), QPointF(right_, y_ + 2));
    }
    y_ += kBlockGap;
  }

  void block(const Paragraph& paragraph) {
    const QString text = Q(paragraph.text);
    if (paragraph.tone == Tone::Plain) {
      wrapped(text, fonts_.body, left_, right_ - left_, Qt::black);
    } else {
      // An alert stands in a box, as the stop of a run does.
      const double inset = 6, height = wrappedHeight(fonts_.bold, text, right_ - left_ - 2 * inset) + 2 * inset;
      keep(height);
      if (painting()) {
        p_->setPen(QPen(kAlertColour, 2));
        p_->setBrush(Qt::NoBrush);
        p_->drawRect(QRectF(left_, y_, right_ - left_, height));
        p_->setFont(fonts_.bold);
        p_->drawText(QRectF(left_ + inset, y_ + inset, right_ - left_ - 2 * inset, height - 2 * inset), Qt::TextWordWrap, text);
      }
      y_ += height;
    }
    y_ += kBlockGap;
  }

  void block(const List& list) {
    for (const std::string& item : list.items) {
      const QString text = Q(item);
      const double height = wrappedHeight(fonts_.body, text, right_ - left_ - kListIndent);
      keep(height);
      if (painting()) {
        p_->setFont(fonts_.body);
        p_->setPen(Qt::black);
        p_->drawText(QPointF(left_ + 3, y_ + metrics(fonts_.body).ascent()), QString(QChar(0x2022)));
        p_->drawText(QRectF(left_ + kListIndent, y_, right_ - left_ - kListIndent, height), Qt::TextWordWrap, text);
      }
      y_ += height + 1;
    }
    y_ += kBlockGap;
  }

  void block(const Table& t) {
    table(t, left_, right_ - left_);
    y_ += kBlockGap;
  }

  void block(const Figure& f) {
    const double scale = std::min(1.0, (right_ - left_) / f.width);
    const QString caption = Q(f.caption);
    const double captionHeight = wrappedHeight(fonts_.cell, caption, f.width * scale - 2 * kCellPadding) + 2 * kCellLeading;
    keep(f.height * scale + captionHeight);
    figure(f, left_, scale, captionHeight);
    y_ += f.height * scale + captionHeight + kBlockGap;
  }

  void block(const Beside& b) {
    const Figure& f = b.figure;
    const double width = std::min<double>(f.width, (right_ - left_) * 0.4);
    const double scale = width / f.width;
    const QString caption = Q(f.caption);
    const double captionHeight = wrappedHeight(fonts_.cell, caption, width - 2 * kCellPadding) + 2 * kCellLeading;
    const double tableLeft = left_ + width + kBesideGap;
    const TableShape& shape = tableShape(b.table, right_ - tableLeft);
    keep(std::max(f.height * scale + captionHeight, shape.height()));
    const double top = y_;
    figure(f, left_, scale, captionHeight);
    table(b.table, tableLeft, right_ - tableLeft);
    y_ = std::max(y_, top + f.height * scale + captionHeight) + kBlockGap;
  }

  // The figure in its box at (x, y_) with its caption under it; y_ stays.
  void figure(const Figure& f, double x, double scale, double captionHeight) {
    if (!painting()) return;
    const QRectF box(x, y_, f.width * scale, f.height * scale + captionHeight);
    p_->save();
    p_->translate(x, y_);
    p_->scale(scale, scale);
    PaintFigure(*p_, f, QPoint(0, 0));
    p_->restore();
    p_->setPen(QPen(kFigureBorder, 1));
    p_->setBrush(Qt::NoBrush);
    p_->drawRect(box);
    p_->setPen(QPen(kRuleColour, 0.5));
    p_->drawLine(QPointF(box.left(), box.top() + f.height * scale), QPointF(box.right(), box.top() + f.height * scale));
    p_->setFont(fonts_.cell);
    p_->setPen(Qt::black);
    p_->drawText(QRectF(x + kCellPadding, y_ + f.height * scale + kCellLeading, box.width() - 2 * kCellPadding,
                        captionHeight - 2 * kCellLeading),
                 Qt::TextWordWrap, Q(f.caption));
  }

  bool footer(const Table& t, size_t row) const { return row >= t.rows.size() - t.footerRows; }
  const QFont& cellFont(const Table& t, size_t row) const { return footer(t, row) ? fonts_.cellBold : fonts_.cell; }
  Typesetter& cellSetter(const Table& t, size_t row) const { return footer(t, row) ? boldSetter_ : cellSetter_; }

  // Draws the cells set so far.
  void setCells() {
    if (!painting()) return;
    p_->setPen(Qt::black);
    cellSetter_.draw(*p_);
    boldSetter_.draw(*p_);
  }

  // Column widths: each column as wide as its widest cell and the longest
  // word of its heading, then widened towards its whole heading while room
  // is left; text columns give way and wrap when the table is too wide.
  const TableShape& tableShape(const Table& t, double available) const {
    const auto found = shapes_.find(&t);
    return found != shapes_.end() ? found->second : shapes_.emplace(&t, measure(t, available)).first->second;
  }

  TableShape measure(const Table& t, double available) const {
    TableShape s;
    const size_t n = t.columns.size();
    const bool pairs = namesAndValues(t);
    std::vector<double> content(n, 0), word(n, 0), full(n, 0);
    s.cells.resize(t.rows.size());
    for (size_t r = 0; r < t.rows.size(); ++r) {
      for (size_t c = 0; c < n && c < t.rows[r].size(); ++c) {
        const QString text = Q(t.rows[r][c]);
        const double set = cellSetter(t, r).width(text);
        s.cells[r].push_back({set >= 0 ? set : advance(cellFont(t, r), text), set >= 0});
        content[c] = std::max(content[c], s.cells[r][c].width + 2 * kCellPadding);
      }
    }
    for (size_t c = 0; c < n && !pairs; ++c) {
      const QString heading = Q(t.columns[c].heading);
      full[c] = advance(fonts_.cellBold, heading) + 2 * kCellPadding;
      for (const QString& w : heading.split(' ', Qt::SkipEmptyParts))
        word[c] = std::max(word[c], advance(fonts_.cellBold, w) + 2 * kCellPadding);
    }
    s.widths.resize(n);
    for (size_t c = 0; c < n; ++c) s.widths[c] = std::max(content[c], word[c]);
    double room = available - std::accumulate(s.widths.begin(), s.widths.end(), 0.0);
    for (size_t c = 0; c < n && room > 0; ++c) {
      const double grow = std::min(room, std::max(0.0, full[c] - s.widths[c]));
      s.widths[c] += grow;
      room -= grow;
    }
    if (room < 0) {
      double text = 0;
      for (size_t c = 0; c < n; ++c) text += t.columns[c].align == Align::Left ? s.widths[c] : 0;
      for (size_t c = 0; c < n && text > 0; ++c)
        if (t.columns[c].align == Align::Left)
          s.widths[c] = std::max(kNarrowestTextColumn, s.widths[c] + room * s.widths[c] / text);
    }
    if (pairs && n == 2) s.widths[1] = std::max(s.widths[1], available - s.widths[0]);
    s.width = std::accumulate(s.widths.begin(), s.widths.end(), 0.0);

    const double line = s.lineHeight = lineHeight(fonts_.cell) + 2 * kCellLeading;
    for (size_t c = 0; c < n && !pairs; ++c)
      s.headingHeight = std::max(s.headingHeight, wrappedHeight(fonts_.cellBold, Q(t.columns[c].heading),
                                                                 s.widths[c] - 2 * kCellPadding) + 2 * kCellLeading);
    for (size_t r = 0; r < t.rows.size(); ++r) {
      double height = line;
      for (size_t c = 0; c < n && c < t.rows[r].size(); ++c)
        if (s.cells[r][c].width + 2 * kCellPadding > s.widths[c] + 0.5)
          height = std::max(height, wrappedHeight(cellFont(t, r), Q(t.rows[r][c]), s.widths[c] - 2 * kCellPadding) +
                                        2 * kCellLeading);
      s.rowHeights.push_back(height);
    }
    if (!t.caption.empty()) s.captionHeight = wrappedHeight(fonts_.bold, Q(t.caption), available) + kCellLeading;
    if (!t.note.empty()) s.noteHeight = wrappedHeight(fonts_.small, Q(t.note), available) + kCellLeading;
    return s;
  }

  // The table from (x, y_), carried on over pages with its heading repeated.
  void table(const Table& t, double x, double available) {
    const TableShape& s = tableShape(t, available);
    const double first = s.rowHeights.empty() ? 0 : s.rowHeights.front();
    keep(s.captionHeight + s.headingHeight + first);
    if (!t.caption.empty()) wrapped(Q(t.caption), fonts_.bold, x, available, Qt::black), y_ += kCellLeading;
    double segmentTop = y_;
    heading(t, s, x);
    for (size_t r = 0; r < t.rows.size(); ++r) {
      if (y_ + s.rowHeights[r] > bottom_ && y_ > top_ + s.headingHeight) {
        setCells();
        rule(x, s.width);
        columnRules(s, x, segmentTop);
        newPage();
        segmentTop = y_;
        heading(t, s, x);
      }
      row(t, s, r, x);
    }
    setCells();
    columnRules(s, x, segmentTop);
    if (!t.note.empty()) {
      y_ += kCellLeading;
      wrapped(Q(t.note), fonts_.small, x, available, Qt::black);
    }
  }

  void heading(const Table& t, const TableShape& s, double x) {
    if (s.headingHeight == 0) {
      rule(x, s.width);
      return;
    }
    if (painting()) {
      p_->fillRect(QRectF(x, y_, s.width, s.headingHeight), kHeadingFill);
      p_->setFont(fonts_.cellBold);
      p_->setPen(Qt::black);
      double left = x;
      for (size_t c = 0; c < t.columns.size(); ++c) {
        p_->drawText(QRectF(left + kCellPadding, y_ + kCellLeading, s.widths[c] - 2 * kCellPadding,
                            s.headingHeight - 2 * kCellLeading),
                     Qt::TextWordWrap | (t.columns[c].align == Align::Left ? Qt::AlignLeft : Qt::AlignRight), Q(t.columns[c].heading));
        left += s.widths[c];
      }
    }
    rule(x, s.width);
    y_ += s.headingHeight;
    rule(x, s.width);
  }

  void row(const Table& t, const TableShape& s, size_t r, double x) {
    if (painting()) {
      const QFont& font = cellFont(t, r);
      p_->setFont(font);
      p_->setPen(Qt::black);
      const double base = y_ + kCellLeading + metrics(font).ascent();
      double left = x;
      for (size_t c = 0; c < t.columns.size() && c < t.rows[r].size(); ++c) {
        const QString text = Q(t.rows[r][c]);
        const TableShape::Cell& cell = s.cells[r][c];
        const double inner = s.widths[c] - 2 * kCellPadding;
        if (cell.width > inner + 0.5) {
          p_->drawText(QRectF(left + kCellPadding, y_ + kCellLeading, inner, s.rowHeights[r] - 2 * kCellLeading),
                       Qt::TextWordWrap, text);
        } else {
          const QPointF at(t.columns[c].align == Align::Right ? left + s.widths[c] - kCellPadding - cell.width
                                                              : left + kCellPadding,
                           base);
          if (cell.glyphs) cellSetter(t, r).add(text, at);
          else p_->drawText(at, text);
        }
        left += s.widths[c];
      }
    }
    y_ += s.rowHeights[r];
    // Rows of names and values, or those that wrap, are ruled; a column of numbers reads without.
    if (r + 1 == t.rows.size() || r + 1 == t.rows.size() - t.footerRows || s.rowHeights[r] > s.lineHeight ||
        s.headingHeight == 0)
      rule(x, s.width);
  }

  void rule(double x, double width) {
    if (!painting()) return;
    p_->setPen(QPen(kRuleColour, 0.6));
    p_->drawLine(QPointF(x, y_), QPointF(x + width, y_));
  }

  // The lines between columns from `top` down to the current line.
  void columnRules(const TableShape& s, double x, double top) {
    if (!painting()) return;
    p_->setPen(QPen(kRuleColour, 0.6));
    double at = x;
    p_->drawLine(QPointF(at, top), QPointF(at, y_));
    for (double w : s.widths) {
      at += w;
      p_->drawLine(QPointF(at, top), QPointF(at, y_));
    }
  }

  QPdfWriter& writer_;
  const Document& d_;
  TableShapes& shapes_;
  mutable std::map<const QFont*, QFontMetricsF> metrics_;
  Fonts fonts_;
  mutable Typesetter cellSetter_{fonts_.cell}, boldSetter_{fonts_.cellBold};
  QPainter* p_;
  const int total_;
  const QSizeF size_;
  const double left_, right_, top_, bottom_;
  int page_ = 0;
  double y_ = 0;
};

} // namespace

std::string WriteReportPdf(const Document& document, Paper paper, QIODevice& device) {
  QPdfWriter writer(&device);
  writer.setResolution(kFigurePixelsPerInch);
  writer.setTitle(QString::fromStdString(document.title));
  writer.setCreator(QString::fromStdString(document.heading));
  writer.setPageLayout(QPageLayout(QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
                                   QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  TableShapes shapes;
  const int pages = PdfPages(writer, document, shapes, nullptr, 0).run();
  QPainter painter;
  if (!painter.begin(&writer)) return "cannot start the PDF";
  painter.setRenderHint(QPainter::Antialiasing);
  PdfPages(writer, document, shapes, &painter, pages).run();
  if (!painter.end()) return "cannot finish the PDF";
  return "";
}

} // namespace korva::doc
