// The context every grid table lives in: the column types by stream key and
// the tables by identifier. One registry belongs to the owner of a set of
// tables (the project's tables); tables enter it on creation and leave it
// on destruction, so it must outlive them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace korva {

class TColumn;
class TGridTable;
class TStreamReader;

class TTableRegistry {
 public:
  using ColumnFactory = std::function<std::unique_ptr<TColumn>(TGridTable&, TStreamReader&)>;

  // Holds the five column types under their stream keys.
  TTableRegistry();
  TTableRegistry(const TTableRegistry&) = delete;
  TTableRegistry& operator=(const TTableRegistry&) = delete;

  // The reader of the column type with this stream key, or null.
  const ColumnFactory* ColumnType(int key) const;

  // Enters a new table and returns its identifier: the next of 0, 1, 2, ...
  // that no table holds.
  int Enter(TGridTable& table);
  void Remove(const TGridTable& table);
  // Gives table the identifier v; a table that held v takes table's old one.
  // Negative values are ignored. (TGridTable::SetIdentifier comes here.)
  void ChangeIdentifier(TGridTable& table, int v);

  int Count() const { return static_cast<int>(tables_.size()); }
  TGridTable* At(int position) const;
  TGridTable* Find(int identifier) const;

 private:
  std::map<int, ColumnFactory> columnTypes_;
  std::vector<TGridTable*> tables_;
  int nextIdentifier_ = 0;
};

// References to tables of a registry, each kept as a position in the
// registry or as an identifier resolved when used.
class TGridTableList {
 public:
  enum class Kind { Position, Identifier };
  struct Entry {
    Kind kind;
    int value;
  };

  explicit TGridTableList(const TTableRegistry& registry) : registry_(&registry) {}

  int Count() const { return static_cast<int>(entries_.size()); }
  const Entry& At(int index) const;
  void AddIdentifier(int identifier) { entries_.push_back({Kind::Identifier, identifier}); }
  void AddPosition(int position) { entries_.push_back({Kind::Position, position}); }
  void Resize(int count) { entries_.resize(count, Entry{Kind::Identifier, -1}); }
  // The table of entry index, or null (a missing or negative identifier, a
  // position outside the registry).
  TGridTable* Table(int index) const;
  // The identifier of the entry's table, −1 when it gives none.
  int Identifier(int index) const;

 private:
  const TTableRegistry* registry_;
  std::vector<Entry> entries_;
};

} // namespace korva
