#pragma once

#include <memory>
#include <string>

namespace SQLite {
class Database;
}

namespace tv::data {

// Opens a connection with SQLite's own defences on: the schema of a file is not trusted to call
// functions or run virtual tables it brings along, and no statement may corrupt the file on
// purpose. Every connection the program opens to its files goes through here.
std::unique_ptr<SQLite::Database> openConnection(const std::string& location, int flags);

} // namespace tv::data
