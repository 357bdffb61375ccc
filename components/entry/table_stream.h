// The stream form of grid tables: plain text in the manner of a form file.
//
//   object D: TGridTable
//     Caption = 'Soil Properties'
//     Identifier = 10
//     Col = (
//       2
//       0 ('Soil Type') True False ('sand' 'clay')
//       2 ('Depth at Bottom ' 'of each Layer') True False False 'FLOATCOLUMN2' 'L2' 0
//     )
//   end
//
// Values: integers, reals (C notation), True/False, strings in single quotes
// ('' for a quote) joined with character codes such as #13 and, across
// lines, with "+", and lists in parentheses. Properties equal to their
// default are not written; rows are never stored.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

class TGridTable;
class TTableRegistry;

class TStreamReader {
 public:
  explicit TStreamReader(std::string_view text) : text_(text) {}

  int ReadInteger();
  // An integer or a real.
  long double ReadFloat();
  std::string ReadString();
  bool ReadBoolean();
  std::string ReadIdent();
  void ReadListBegin();
  // True (and the list end consumed) when the next token closes a list.
  bool EndOfList();
  bool NextIsSymbol(char symbol);
  void Expect(char symbol);
  bool AtEnd();
  // The line reading has reached, from 1.
  int Line() const { return line_; }
  // Raises EReadError with message.
  [[noreturn]] void Fail(const std::string& message);

 private:
  enum class Token { End, Integer, Real, String, Ident, ListBegin, ListEnd, Symbol };
  Token Peek();
  void SkipBlanks();
  std::string_view TakeNumber();

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

class TStreamWriter {
 public:
  void WriteInteger(long long value);
  void WriteFloat(long double value);
  void WriteString(std::string_view text);
  void WriteBoolean(bool value);
  void WriteIdent(std::string_view ident);
  void WriteListBegin();
  void WriteListEnd();
  // Starts a new line indented by indent blanks.
  void NewLine(int indent);
  const std::string& Text() const { return text_; }

 private:
  void Separate();

  std::string text_;
  int indent_ = 0;
  bool atLineStart_ = true;
  bool afterListBegin_ = false;
};

// The "Col" data of a table: the column count, then each column's stream key
// and fields. Errors: "Error reading column count", and for column i
// "Error occured when creating column i: " and the failure's message.
void ReadColumns(TGridTable& table, TStreamReader& reader);
void WriteColumns(const TGridTable& table, TStreamWriter& writer, int indent);

// Every table of a text of "object Name: TGridTable ... end" blocks, each
// entered in registry; raises EReadError with "Line N: " and the failure.
std::vector<std::unique_ptr<TGridTable>> ReadTables(std::string_view text, TTableRegistry& registry);
std::string WriteTables(const std::vector<const TGridTable*>& tables);

} // namespace korva
