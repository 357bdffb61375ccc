// The five column types of the grid table: a choice, an integer, a float
// with a dimension that converts with the unit system, a text, and a table
// whose every row holds a sub-table copied from a template.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "components/entry/column.h"
#include "components/entry/table_registry.h"

namespace korva {

// A choice among texts; a row holds the 1-based index of its choice.
class TEnumColumn : public TColumn {
 public:
  explicit TEnumColumn(TGridTable& table, std::vector<std::string> choices = {});
  TEnumColumn(TGridTable& table, TStreamReader& reader);
  ColumnKey Key() const override { return ColumnKey::Enum; }

  const std::vector<std::string>& Choices() const { return choices_; }
  int ChoiceCount() const { return static_cast<int>(choices_.size()); }

  void AddRows(int at, int count) override;
  void DeleteRow(int index) override;
  int AsInteger(int row) const override;
  // A value outside 1 ... number of choices raises EAssignError
  // "Entry must be between 1 and N."; a new choice rebuilds the row's sub-table.
  void SetInteger(int row, int value) override;
  std::string CellText(int row) const override;
  void SetCellText(int row, std::string_view text) override;
  bool UsesOwnCellControls() const override { return true; }
  int Width(const TextMeasure& measure) const override;
  void Write(TStreamWriter& writer) const override;
  std::unique_ptr<TColumn> Clone(TGridTable& table) const override;

 private:
  std::vector<std::string> choices_;
  std::vector<int> values_;
};

// A 32-bit integer with a default and a range that the editor enforces.
class TIntColumn : public TColumn {
 public:
  explicit TIntColumn(TGridTable& table, int defaultValue = 0, int minimum = INT32_MIN,
                      int maximum = INT32_MAX);
  TIntColumn(TGridTable& table, TStreamReader& reader);
  ColumnKey Key() const override { return ColumnKey::Int; }

  int Default() const { return default_; }
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }

  void AddRows(int at, int count) override;
  void DeleteRow(int index) override;
  int AsInteger(int row) const override;
  void SetInteger(int row, int value) override;
  std::string CellText(int row) const override;
  void SetCellText(int row, std::string_view text) override;
  int Width(const TextMeasure& measure) const override;
  void Write(TStreamWriter& writer) const override;
  std::unique_ptr<TColumn> Clone(TGridTable& table) const override;

 private:
  int default_;
  int minimum_;
  int maximum_;
  std::vector<int> values_;
};

// An extended real carrying a dimension string (units.h). A top-depth column
// and the float column after it hold the top and bottom depths of
// consecutive layers, which stay continuous.
class TFloatColumn : public TColumn {
 public:
  explicit TFloatColumn(TGridTable& table, std::string dimension = {}, long double defaultValue = 0,
                        bool topDepth = false);
  TFloatColumn(TGridTable& table, TStreamReader& reader);
  ColumnKey Key() const override { return ColumnKey::Float; }

  const std::string& Dimension() const { return dimension_; }
  long double Default() const { return default_; }
  bool TopDepth() const { return topDepth_; }

  // A top-depth column must be followed by a float column.
  void CheckAddRows() const override;
  void AddRows(int at, int count) override;
  void DeleteRow(int index) override;
  std::vector<std::string> HeaderList() const override;
  long double AsFloat(int row) const override;
  void SetFloat(int row, long double value) override;
  // General format with 8 significant digits.
  std::string CellText(int row) const override;
  void SetCellText(int row, std::string_view text) override;
  int Width(const TextMeasure& measure) const override;
  void SetUnits(int system) override;
  void Write(TStreamWriter& writer) const override;
  std::unique_ptr<TColumn> Clone(TGridTable& table) const override;

 private:
  // The top-depth column this column pairs with as bottom, if any.
  TFloatColumn* PairedTop() const;
  // The bottom column of this top-depth column (raises when it is not a float column).
  TFloatColumn& PairedBottom() const;
  void Store(int row, long double value);
  void PairNewRows(int at, int count);

  std::string dimension_;
  long double default_;
  bool topDepth_;
  std::vector<long double> values_;
};

// A text, with a default and a width in inches.
class TStringColumn : public TColumn {
 public:
  explicit TStringColumn(TGridTable& table, std::string defaultText = {}, long double widthInches = 1);
  TStringColumn(TGridTable& table, TStreamReader& reader);
  ColumnKey Key() const override { return ColumnKey::String; }

  const std::string& DefaultText() const { return default_; }
  long double WidthInches() const { return widthInches_; }

  void AddRows(int at, int count) override;
  void DeleteRow(int index) override;
  std::string CellText(int row) const override;
  void SetCellText(int row, std::string_view text) override;
  int Width(const TextMeasure& measure) const override;
  void Write(TStreamWriter& writer) const override;
  std::unique_ptr<TColumn> Clone(TGridTable& table) const override;

 private:
  std::string default_;
  long double widthInches_;
  std::vector<std::string> values_;
};

// Every row holds a sub-table copied from a template found by identifier:
// template t, where t is the row's choice in the table's first column when
// that is an enum column, else 1. A row whose template is missing holds none.
class TTableColumn : public TColumn {
 public:
  TTableColumn(TGridTable& table, std::vector<int> templateIdentifiers);
  TTableColumn(TGridTable& table, TStreamReader& reader);
  ~TTableColumn() override;
  ColumnKey Key() const override { return ColumnKey::Table; }

  const TGridTableList& Templates() const { return templates_; }
  // Fits the template list to count entries (new entries hold no table).
  void FitTemplates(int count);

  void AddRows(int at, int count) override;
  void DeleteRow(int index) override;
  TGridTable* AsTable(int row) const override;
  // Replaces the row's sub-table by a fresh copy of its template.
  void RebuildRow(int row);
  // The caption of the row's button: "%d: %s" (row from 1, sub-table caption).
  std::string ButtonCaption(int row) const;
  bool HoldsChangedData() const override;
  void ResetChanged() override;
  bool UsesOwnCellControls() const override { return true; }
  int Width(const TextMeasure& measure) const override;
  void SetUnits(int system) override;
  void Write(TStreamWriter& writer) const override;
  std::unique_ptr<TColumn> Clone(TGridTable& table) const override;

 private:
  std::unique_ptr<TGridTable> CopyOfTemplate(int row) const;
  void Renumber(int from);

  TGridTableList templates_;
  std::vector<std::unique_ptr<TGridTable>> tables_;
};

} // namespace korva
