#pragma once

#include <QString>

#include <exception>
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

// What a failed call on a connection did, worded for the user: SQLite's "database or disk is
// full" is "the disk is full", as every other full disk is.
QString failureText(const std::exception& error);

} // namespace tv::data
