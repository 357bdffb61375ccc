/*
 * Holds the registry of grid tables. A map takes each column type key to a factory that builds
 * that column from a stream reader. A list holds the registered tables, each with an integer
 * identifier. Enter hands out the first free identifier at or after nextIdentifier_, and
 * ChangeIdentifier swaps identifiers when the wanted one is taken. TGridTableList resolves each
 * entry either by position in that list or by identifier.
 */
#include "components/entry/table_registry.h"

#include <algorithm>

#include "components/entry/column_types.h"
#include "components/entry/grid_table.h"
#include "components/entry/table_errors.h"

namespace korva {
namespace {

// Each factory builds a column of the given type from its table and the stream reader.
template <class Column>
TTableRegistry::ColumnFactory ReaderOf() {
  return [](TGridTable& table, TStreamReader& reader) -> std::unique_ptr<TColumn> {
    return std::make_unique<Column>(table, reader);
  };
}

} // namespace

TTableRegistry::TTableRegistry()
    : columnTypes_{{static_cast<int>(ColumnKey::Enum), ReaderOf<TEnumColumn>()},
                   {static_cast<int>(ColumnKey::Int), ReaderOf<TIntColumn>()},
                   {static_cast<int>(ColumnKey::Float), ReaderOf<TFloatColumn>()},
                   {static_cast<int>(ColumnKey::Table), ReaderOf<TTableColumn>()},
                   {static_cast<int>(ColumnKey::String), ReaderOf<TStringColumn>()}} {}

// An unknown key gives null rather than an exception.
const TTableRegistry::ColumnFactory* TTableRegistry::ColumnType(int key) const {
  auto found = columnTypes_.find(key);
  return found == columnTypes_.end() ? nullptr : &found->second;
}

// Skips identifiers already held: with nextIdentifier_ at 3 and a table holding 3, this returns 4
// and leaves nextIdentifier_ at 5.
int TTableRegistry::Enter(TGridTable& table) {
  while (Find(nextIdentifier_) != nullptr) ++nextIdentifier_;
  tables_.push_back(&table);
  return nextIdentifier_++;
}

void TTableRegistry::Remove(const TGridTable& table) {
  // Removes every pointer to table from the list.
  std::erase(tables_, &table);
}

void TTableRegistry::ChangeIdentifier(TGridTable& table, int v) {
  // Negative identifiers are ignored.
  if (v < 0) return;
  // A table already holding v takes over table's old identifier, so identifiers stay distinct:
  // with A holding 1 and B holding 2, ChangeIdentifier(A, 2) leaves A with 2 and B with 1.
  if (TGridTable* holder = Find(v); holder != nullptr && holder != &table) holder->identifier_ = table.identifier_;
  table.identifier_ = v;
}

TGridTable* TTableRegistry::At(int position) const {
  if (position < 0 || position >= Count()) return nullptr;
  return tables_[position];
}

TGridTable* TTableRegistry::Find(int identifier) const {
  // Negative identifiers match no table.
  if (identifier < 0) return nullptr;
  auto found = std::find_if(tables_.begin(), tables_.end(),
                            [identifier](const TGridTable* t) { return t->Identifier() == identifier; });
  return found == tables_.end() ? nullptr : *found;
}

const TGridTableList::Entry& TGridTableList::At(int index) const {
  // At throws for a bad index, while Table below returns null.
  if (index < 0 || index >= Count()) throw EListError("Index out of bounds");
  return entries_[index];
}

TGridTable* TGridTableList::Table(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  const Entry& entry = entries_[index];
  // Position entries index the registry's list; any other entry is looked up by identifier.
  return entry.kind == Kind::Position ? registry_->At(entry.value) : registry_->Find(entry.value);
}

int TGridTableList::Identifier(int index) const {
  const TGridTable* table = Table(index);
  // Gives -1 when the index is out of range or its table is not found.
  return table == nullptr ? -1 : table->Identifier();
}

} // namespace korva
