#pragma once

#include "common/league_layout.h"

#include <QString>

#include <optional>

namespace SQLite {
class Database;
}

namespace tv::data {

// The first object in the schema of tv.db or of the attached Teamhist.db that is not one the
// program itself makes there, named for the user; none when every object is its own. tv.db may
// hold only the tables and indexes the creation makes, each exactly as it makes it; Teamhist.db
// only the teams' history tables. A trigger, a view or a changed table brought in with a file
// could otherwise run or refuse SQL at the next save. A table of its own that is missing is not
// this rule's to name (schemaProblem names it). Reads each file's schema once.
std::optional<QString> foreignObject(SQLite::Database& db);

// Whether `name` is a table the program makes in the tv.db of `league`: the only names read
// from a file that may become the names of files it writes.
bool isOwnSeasonTable(const QString& name, common::League league);

} // namespace tv::data
