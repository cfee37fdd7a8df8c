#pragma once

#include "common/league_layout.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace tv::data {

// One row of a file's schema (type, name, tbl_name, sql) as SQLite keeps it; `sql` is empty for
// the indexes SQLite makes itself for a table's keys.
struct SchemaObject {
    std::string type;
    std::string name;
    std::string table;
    std::optional<std::string> sql;

    bool operator==(const SchemaObject&) const = default;
};

// The schema SQLite keeps for the objects the creation makes in the tv.db of `league`, worked
// out from the creation's statements without running them.
std::vector<SchemaObject> ownSeasonObjects(common::League league);

// The first object in the schema of tv.db or of the attached Teamhist.db that is not one the
// program itself makes there, named for the user; none when every object is its own. tv.db may
// hold only the tables and indexes the creation makes, each exactly as it makes it; Teamhist.db
// only the teams' history tables. A trigger, a view or a changed table brought in with a file
// could otherwise run or refuse SQL at the next save. A table of its own that is missing is not
// this rule's to name (schemaProblem names it). `league` is the layout the files record. Reads
// each file's schema once.
std::optional<QString> foreignObject(SQLite::Database& db, common::League league);

// Whether `name` is a table the program makes in the tv.db of `league`: the only names read
// from a file that may become the names of files it writes.
bool isOwnSeasonTable(const QString& name, common::League league);

} // namespace tv::data
