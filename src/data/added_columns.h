#pragma once

#include <string>
#include <vector>

namespace tv::data {

// A column of a table the program added to tv.db: its name and its declaration.
struct AddedColumn {
    const char* name;
    const char* declaration;
};

// The columns of GameBox (the stored entries) and of EntryBookmark (the recorded bookmark), in
// table order: the one list that the table's creation, its writes and its reads use.
const std::vector<AddedColumn>& storedEntryColumns();
const std::vector<AddedColumn>& bookmarkColumns();

// The names of `columns`, comma-separated, each after `prefix` ("g.").
std::string columnNames(const std::vector<AddedColumn>& columns, const std::string& prefix = {});
// CREATE TABLE IF NOT EXISTS over `columns`.
std::string tableCreation(const char* table, const std::vector<AddedColumn>& columns);
// `verb` ("INSERT", "INSERT OR REPLACE") INTO `table` with a bound value for each of `columns`.
std::string rowInsertion(const char* verb, const char* table, const std::vector<AddedColumn>& columns);

} // namespace tv::data
