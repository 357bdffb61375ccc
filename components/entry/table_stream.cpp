/*
 * Reads grid tables from text and writes them back out as text. TStreamReader is a cursor over a
 * borrowed string_view, so the text must outlive it. Its Peek skips blanks, counts newlines and
 * classifies the next character without consuming it. Each Read method checks that token, consumes
 * it and raises EReadError through Fail on a mismatch. TStreamWriter appends tokens to a string,
 * and Separate puts one blank between them except at a line start or after "(". ReadTables drives
 * the reader through "object ... end" blocks, sends each property to a table setter and builds
 * columns through the registry's factories, while WriteTables writes only properties that differ
 * from their defaults.
 */
#include "components/entry/table_stream.h"

#include <charconv>
#include <cmath>

#include "components/entry/column_types.h"
#include "components/entry/grid_table.h"
#include "components/entry/table_errors.h"
#include "components/entry/table_registry.h"

namespace korva {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsPrintable(char c) { return c >= ' ' && c <= '~'; }

constexpr std::string_view kClassName = "TGridTable";

} // namespace

// ---- reader

void TStreamReader::Fail(const std::string& message) { throw EReadError(message); }

void TStreamReader::SkipBlanks() {
  while (pos_ < text_.size() && IsBlank(text_[pos_])) {
    if (text_[pos_] == '\n') ++line_;
    ++pos_;
  }
}

TStreamReader::Token TStreamReader::Peek() {
  SkipBlanks();
  if (pos_ >= text_.size()) return Token::End;
  const char c = text_[pos_];
  if (c == '\'' || c == '#') return Token::String;
  if (c == '(') return Token::ListBegin;
  if (c == ')') return Token::ListEnd;
  if (IsLetter(c)) return Token::Ident;
  // A '-' starts a number only when a digit follows it, so "-x" is a Symbol; Peek consumes
  // nothing, even here.
  if (IsDigit(c) || (c == '-' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1]))) {
    size_t end = pos_ + 1;
    while (end < text_.size() && IsDigit(text_[end])) ++end;
    // Only the character after the leading digits decides: "12" is an Integer, while "12.5",
    // "-3e2" and "12e" are Reals.
    const bool real = end < text_.size() && (text_[end] == '.' || text_[end] == 'e' || text_[end] == 'E');
    return real ? Token::Real : Token::Integer;
  }
  return Token::Symbol;
}

std::string_view TStreamReader::TakeNumber() {
  const size_t start = pos_;
  if (text_[pos_] == '-') ++pos_;
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    // A sign is taken only right after an exponent letter, so "1e-5" is one number but "3-4" stops
    // before the '-'.
    const bool sign = (c == '+' || c == '-') && (text_[pos_ - 1] == 'e' || text_[pos_ - 1] == 'E');
    if (!IsDigit(c) && c != '.' && c != 'e' && c != 'E' && !sign) break;
    ++pos_;
  }
  return text_.substr(start, pos_ - start);
}

int TStreamReader::ReadInteger() {
  if (Peek() != Token::Integer) Fail("integer expected");
  const std::string_view number = TakeNumber();
  int value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // A value outside int makes from_chars report an error, so "99999999999" fails as "integer
  // expected" rather than wrapping.
  if (error != std::errc() || end != number.data() + number.size()) Fail("integer expected");
  return value;
}

long double TStreamReader::ReadFloat() {
  const Token token = Peek();
  if (token != Token::Integer && token != Token::Real) Fail("number expected");
  const std::string_view number = TakeNumber();
  long double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Overflow such as "1e99999" is rejected here along with any non-finite result, so only finite
  // values reach the columns.
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) Fail("number expected");
  return value;
}

std::string TStreamReader::ReadString() {
  if (Peek() != Token::String) Fail("text expected");
  std::string text;
  while (true) {
    // The loop starts at a quote or a '#': Peek returned String for the first piece, and each
    // continue below is taken only when one of these is next.
    if (text_[pos_] == '\'') {
      ++pos_;
      while (true) {
        // A quoted piece cannot run past the end of its line; a longer text continues through "+"
        // instead.
        if (pos_ >= text_.size() || text_[pos_] == '\n') Fail("text not closed");
        if (text_[pos_] == '\'') {
          // A doubled quote inside a quoted piece is one quote character: 'it''s' reads as it's.
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
            text += '\'';
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        text += text_[pos_++];
      }
    } else {
      ++pos_;  // '#'
      int code = 0;
      const auto [end, error] = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), code);
      // from_chars accepts a leading '-', so codes outside 0..255 are caught here; #13#10 adds a
      // carriage return and a line feed.
      if (error != std::errc() || code < 0 || code > 255) Fail("character code expected");
      pos_ = end - text_.data();
      text += static_cast<char>(code);
    }
    // Pieces written directly against each other join without any blank: 'a'#13'b' is one text.
    if (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) continue;
    // "+" joins the next piece, across lines.
    const size_t piecesEnd = pos_;
    const int lineEnd = line_;
    // NextIsSymbol skips blanks and newlines to look for "+", which joins the next piece even when
    // it is on a later line.
    if (NextIsSymbol('+')) {
      ++pos_;
      if (Peek() != Token::String) Fail("text expected");
      continue;
    }
    // Without a "+", position and line go back to where the text ended, so the blanks after it are
    // left for the next read.
    pos_ = piecesEnd;
    line_ = lineEnd;
    return text;
  }
}

bool TStreamReader::ReadBoolean() {
  if (Peek() == Token::Ident) {
    const std::string word = ReadIdent();
    if (word == "True") return true;
    if (word == "False") return false;
  }
  // Any other identifier fails as well, because the comparison is case-sensitive ("true" fails);
  // Fail does not return.
  Fail("True or False expected");
}

std::string TStreamReader::ReadIdent() {
  if (Peek() != Token::Ident) Fail("name expected");
  const size_t start = pos_;
  while (pos_ < text_.size() && (IsLetter(text_[pos_]) || IsDigit(text_[pos_]))) ++pos_;
  return std::string(text_.substr(start, pos_ - start));
}

void TStreamReader::Expect(char symbol) {
  // Peek is called only to skip blanks; the character itself is compared, so symbols such as ':'
  // and '=' work here.
  Peek();
  if (pos_ >= text_.size() || text_[pos_] != symbol) Fail(std::string("\"") + symbol + "\" expected");
  ++pos_;
}

void TStreamReader::ReadListBegin() { Expect('('); }

bool TStreamReader::EndOfList() {
  const Token token = Peek();
  // Running out of text inside a list is an error rather than an implied close.
  if (token == Token::End) Fail("\")\" expected");
  if (token != Token::ListEnd) return false;
  ++pos_;
  return true;
}

// Only characters classified as Symbol can match, so a quote or a parenthesis never does; nothing
// is consumed.
bool TStreamReader::NextIsSymbol(char symbol) { return Peek() == Token::Symbol && text_[pos_] == symbol; }

bool TStreamReader::AtEnd() { return Peek() == Token::End; }

// ---- writer

void TStreamWriter::Separate() {
  // With no blank after "(" and none at a line start, a list is written as "(2" and a new line
  // starts directly with its token.
  if (!atLineStart_ && !afterListBegin_) text_ += ' ';
  atLineStart_ = false;
  afterListBegin_ = false;
}

void TStreamWriter::WriteInteger(long long value) {
  Separate();
  char buffer[24];
  text_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void TStreamWriter::WriteFloat(long double value) {
  Separate();
  char buffer[64];
  // to_chars without a format writes the shortest form that reads back to the same value, so
  // ReadFloat reproduces it exactly.
  text_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void TStreamWriter::WriteString(std::string_view text) {
  Separate();
  if (text.empty()) {
    // The loop below would write nothing for empty text, so an empty pair of quotes is written to
    // keep a value present.
    text_ += "''";
    return;
  }
  const int continuation = indent_ + 2;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsPrintable(c)) {
      if (!quoted) text_ += '\'';
      quoted = true;
      text_ += c;
      if (c == '\'') text_ += '\'';
      continue;
    }
    if (quoted) text_ += '\'';
    quoted = false;
    // The code is taken as unsigned, so byte 200 is written as #200, within the 0..255 that
    // ReadString accepts.
    text_ += '#' + std::to_string(static_cast<unsigned char>(c));
    // A line break of the text breaks the line of the stream too.
    if (c == '\r' && i + 1 < text.size()) {
      // The "+" continuation matches what ReadString joins: "a\r\nb" written at indent 2 gives
      // 'a'#13 +, a new line, four blanks, then #10'b'.
      text_ += " +\n" + std::string(continuation, ' ');
    }
  }
  if (quoted) text_ += '\'';
}

void TStreamWriter::WriteBoolean(bool value) { WriteIdent(value ? "True" : "False"); }

void TStreamWriter::WriteIdent(std::string_view ident) {
  Separate();
  text_ += ident;
}

void TStreamWriter::WriteListBegin() {
  Separate();
  text_ += '(';
  afterListBegin_ = true;
}

void TStreamWriter::WriteListEnd() {
  // A ")" follows the previous token directly; clearing atLineStart_ puts a blank before whatever
  // is written after it.
  text_ += ')';
  afterListBegin_ = false;
  atLineStart_ = false;
}

void TStreamWriter::NewLine(int indent) {
  text_ += '\n';
  text_.append(indent, ' ');
  // The indent is kept so that WriteString indents its continuation lines two blanks deeper.
  indent_ = indent;
  atLineStart_ = true;
  afterListBegin_ = false;
}

// ---- columns

void ReadColumns(TGridTable& table, TStreamReader& reader) {
  // A missing or malformed count is turned into -1, so it and a negative count both give the same
  // message.
  int count = -1;
  try {
    count = reader.ReadInteger();
  } catch (const EReadError&) {
  }
  if (count < 0) throw EReadError("Error reading column count");

  // Any columns the table already has are dropped, so a read replaces its columns rather than
  // adding to them.
  table.ClearColumns();
  for (int i = 0; i < count; ++i) {
    try {
      // Each column begins with its registry stream key; the factory for that key reads the rest
      // of the column's fields.
      const TTableRegistry::ColumnFactory* type = table.Registry().ColumnType(reader.ReadInteger());
      if (type == nullptr) throw EReadError("Error Column Class not defined");
      table.AddColumn((*type)(table, reader));
    } catch (const std::exception& failure) {
      // Every failure while creating column i is wrapped with that index, including errors raised
      // while reading its fields.
      throw EReadError("Error occured when creating column " + std::to_string(i) + ": " + failure.what());
    }
    // Sub-tables follow the choice of the first column: one template per choice.
    const TEnumColumn* choices = table.ChoiceColumn();
    // The fitting runs after every added column, with one template per choice of the choice
    // column, or one when there is none.
    for (int c = 0; c < table.ColumnCount(); ++c)
      if (table.Column(c).Key() == ColumnKey::Table)
        static_cast<TTableColumn&>(table.Column(c)).FitTemplates(choices != nullptr ? choices->ChoiceCount() : 1);
  }
  // NotifyChange runs once, after all columns are read, and not at all when a column fails.
  table.NotifyChange();
}

void WriteColumns(const TGridTable& table, TStreamWriter& writer, int indent) {
  writer.WriteInteger(table.ColumnCount());
  for (int i = 0; i < table.ColumnCount(); ++i) {
    writer.NewLine(indent);
    // Mirrors ReadColumns: each column goes on its own line, its stream key first and then the
    // fields it writes itself.
    writer.WriteInteger(static_cast<int>(table.Column(i).Key()));
    table.Column(i).Write(writer);
  }
}

// ---- tables

namespace {

void ReadProperty(TGridTable& table, const std::string& name, TStreamReader& reader) {
  if (name == "Caption") {
    table.SetCaption(reader.ReadString());
  } else if (name == "Comments") {
    table.SetComments(reader.ReadString());
  } else if (name == "Identifier") {
    table.SetIdentifier(reader.ReadInteger());
  } else if (name == "MinRows") {
    table.SetMinRows(reader.ReadInteger());
  } else if (name == "MaxRows") {
    table.SetMaxRows(reader.ReadInteger());
  } else if (name == "RowGroup") {
    table.SetRowGroup(reader.ReadInteger());
  } else if (name == "TopLeft") {
    table.SetTopLeft(reader.ReadString());
  } else if (name == "HardwiredButton") {
    table.SetHardwiredButton(reader.ReadBoolean());
  } else if (name == "Col") {
    reader.ReadListBegin();
    ReadColumns(table, reader);
    // A false result here means tokens remain after the counted columns, which is an error.
    if (!reader.EndOfList()) reader.Fail("\")\" expected");
  } else {
    reader.Fail("unknown property " + name);
  }
}

} // namespace

std::vector<std::unique_ptr<TGridTable>> ReadTables(std::string_view text, TTableRegistry& registry) {
  TStreamReader reader(text);
  std::vector<std::unique_ptr<TGridTable>> tables;
  try {
    while (!reader.AtEnd()) {
      if (reader.ReadIdent() != "object") reader.Fail("object expected");
      // "object D: TGridTable" gives the name D, while "object TGridTable" has only the class name
      // and leaves the name empty.
      std::string name = reader.ReadIdent();
      std::string className = name;
      if (reader.NextIsSymbol(':')) {
        reader.Expect(':');
        className = reader.ReadIdent();
      } else {
        name.clear();
      }
      if (className != kClassName) reader.Fail("unknown class " + className);

      // Tables are created with the registry; if a later block fails, those already read are
      // destroyed with the vector when the exception leaves.
      auto& table = *tables.emplace_back(std::make_unique<TGridTable>(registry));
      table.SetName(std::move(name));
      table.SetLoading(true);
      // Properties are read as "Name = value" pairs until the word "end"; an unknown name fails in
      // ReadProperty.
      for (std::string property = reader.ReadIdent(); property != "end"; property = reader.ReadIdent()) {
        reader.Expect('=');
        ReadProperty(table, property, reader);
      }
      table.SetLoading(false);
    }
  } catch (const std::exception& failure) {
    throw EReadError("Line " + std::to_string(reader.Line()) + ": " + failure.what());
  }
  return tables;
}

std::string WriteTables(const std::vector<const TGridTable*>& tables) {
  TStreamWriter writer;
  for (size_t i = 0; i < tables.size(); ++i) {
    const TGridTable* table = tables[i];
    if (i > 0) writer.NewLine(0);
    writer.WriteIdent("object");
    // A nameless table is written as "object TGridTable", which ReadTables reads back with an
    // empty name.
    writer.WriteIdent(table->Name().empty() ? std::string(kClassName) : table->Name() + ": " + std::string(kClassName));
    const auto property = [&writer](std::string_view name) {
      writer.NewLine(2);
      writer.WriteIdent(name);
      writer.WriteIdent("=");
    };
    if (!table->Caption().empty()) property("Caption"), writer.WriteString(table->Caption());
    if (!table->Comments().empty()) property("Comments"), writer.WriteString(table->Comments());
    // Identifier is always written. MinRows 1, MaxRows 0, RowGroup 1, empty texts and a false
    // HardwiredButton are omitted and left to the table's defaults.
    property("Identifier"), writer.WriteInteger(table->Identifier());
    if (table->MinRows() != 1) property("MinRows"), writer.WriteInteger(table->MinRows());
    if (table->MaxRows() != 0) property("MaxRows"), writer.WriteInteger(table->MaxRows());
    if (table->RowGroup() != 1) property("RowGroup"), writer.WriteInteger(table->RowGroup());
    if (!table->TopLeft().empty()) property("TopLeft"), writer.WriteString(table->TopLeft());
    if (table->HardwiredButton()) property("HardwiredButton"), writer.WriteBoolean(true);
    if (table->ColumnCount() > 0) {
      property("Col");
      writer.WriteListBegin();
      // The count and each column go on lines indented by four blanks, and the closing ")" goes on
      // its own line at indent two.
      writer.NewLine(4);
      WriteColumns(*table, writer, 4);
      writer.NewLine(2);
      writer.WriteListEnd();
    }
    writer.NewLine(0);
    writer.WriteIdent("end");
  }
  // The text ends with a newline after the last "end"; with no tables, it is just that newline.
  writer.NewLine(0);
  return writer.Text();
}

} // namespace korva
