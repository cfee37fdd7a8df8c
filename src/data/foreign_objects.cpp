/*
 * Compares the schema stored in the two database files with what the program's own creation
 * statements would have left there. The expected rows of tv.db are derived from those statements
 * as text, kept by name for each league, and matched field by field. Teamhist.db has no fixed
 * list: its tables are named after teams, so the names are read from tv.db once that file has
 * passed. The first mismatch ends the check and becomes a message.
 */
#include "data/foreign_objects.h"

#include "data/result_rows.h"
#include "data/schema.h"
#include "data/season_store.h"

#include <SQLiteCpp/Database.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tv::data {
namespace {

// The schema of one file, a row at a time: type, name, tbl_name, sql.
class SchemaRows : public ResultRows {
public:
    SchemaRows(SQLite::Database& db, const char* schema)
        : ResultRows(db, std::string("SELECT type, name, tbl_name, sql FROM ") + schema + ".sqlite_master")
    {
    }
    std::string_view type() const { return text(0); }
    std::string_view name() const { return text(1); }
    std::string_view table() const { return text(2); }
    std::optional<std::string_view> sql() const
    {
        // NULL is kept apart from empty text, so that an index SQLite made itself matches an
        // expected row without a statement.
        sqlite3_value* sql = value(3);
        return sqlite3_value_type(sql) == SQLITE_NULL ? std::nullopt : std::optional(textOf(sql));
    }
    bool is(const SchemaObject& own) const
    {
        return type() == own.type && name() == own.name && table() == own.table && sql() == own.sql;
    }
};

using ObjectsByName = std::map<std::string, SchemaObject, std::less<>>;

// The rows SQLite keeps in its schema for `statement`, one of the creation's (CREATE TABLE,
// CREATE [UNIQUE] INDEX, perhaps IF NOT EXISTS): the statement from the object's name on, and
// for a table an index of SQLite's own for each key that is not the table's rowid.
void addMadeBy(std::string_view statement, std::vector<SchemaObject>& objects)
{
    // The statement must begin with one of the three forms below, in this spelling and spacing,
    // because the text rebuilt from it is compared exactly with the stored one.
    std::string_view head;
    for (const std::string_view kind : {"CREATE TABLE ", "CREATE INDEX ", "CREATE UNIQUE INDEX "}) {
        if (statement.starts_with(kind))
            head = kind;
    }
    std::string_view rest = statement.substr(head.size());
    if (constexpr std::string_view ifMissing = "IF NOT EXISTS "; rest.starts_with(ifMissing))
        rest.remove_prefix(ifMissing.size());
    const auto wordAt = [&](std::size_t from) { return rest.substr(from, rest.find_first_of(" (", from) - from); };
    const std::string name(wordAt(0));
    const bool table = head == "CREATE TABLE ";
    // For an index this is the word after ON: "CREATE INDEX i ON t (c)" gives the name i and the
    // table t.
    const std::string of = table ? name : std::string(wordAt(rest.find(" ON ") + 4));
    objects.push_back({table ? "table" : "index", name, of, std::string(head) + std::string(rest)});
    if (!table)
        return;
    // Keys are counted by their words in the text, so these must not appear there in another
    // sense. "T (a INTEGER PRIMARY KEY, b TEXT UNIQUE)" counts 0 for a, which is the rowid, and 1
    // for b, giving sqlite_autoindex_T_1.
    int keys = 0;
    for (const std::string_view key : {"PRIMARY KEY", "UNIQUE"}) {
        for (std::size_t at = rest.find(key); at != std::string_view::npos; at = rest.find(key, at + 1))
            keys += !rest.substr(0, at).ends_with("INTEGER ");
    }
    for (int key = 1; key <= keys; ++key)
        objects.push_back({"index", "sqlite_autoindex_" + name + "_" + std::to_string(key), name, std::nullopt});
}

using ObjectsByName = std::map<std::string, SchemaObject, std::less<>>;

// What the creation makes in the tv.db of `league`, by name.
const ObjectsByName& seasonObjects(common::League league)
{
    const auto make = [](common::League of) {
        ObjectsByName byName;
        // The pair builds its key first, so the name is copied before the object is moved from.
        for (SchemaObject& object : ownSeasonObjects(of))
            byName.emplace(object.name, std::move(object));
        return byName;
    };
    // Each worked out only when a file of its league is first looked at.
    if (league == common::League::Current) {
        static const ObjectsByName current = make(common::League::Current);
        return current;
    }
    // Every league other than Current is held to the 1997 layout.
    static const ObjectsByName y1997 = make(common::League::Y1997);
    return y1997;
}

using TeamNames = std::set<std::string, std::less<>>;

// A team's history table and the index SQLite makes for its key.
bool isHistoryObject(const SchemaRows& object, const TeamNames& teams)
{
    // The owning table decides which team an object belongs to, so a trigger on a team's table
    // gets past the first test but fails the last, being neither table nor index.
    const std::string_view team = object.table();
    if (!teams.contains(team))
        return false;
    if (object.type() == "table")
        return object.name() == team && object.sql() && isStoredHistoryTableDdl(*object.sql(), team);
    return object.type() == "index" && object.name() == "sqlite_autoindex_" + std::string(team) + "_1" && !object.sql();
}

QString named(const SchemaRows& object, const char* file, bool ownName)
{
    const QString type = ResultRows::shownText(object.value(0));
    const QString name = ResultRows::shownText(object.value(1));
    // `ownName` picks the wording: a known name with the wrong content, or a name that does not
    // belong at all.
    if (ownName) {
        return QStringLiteral("%1 holds a %2 %3 that is not the one Tallyvane makes")
            .arg(QLatin1String(file), type, name);
    }
    return QStringLiteral("%1 holds the %2 %3, which Tallyvane does not make").arg(QLatin1String(file), type, name);
}

} // namespace

std::vector<SchemaObject> ownSeasonObjects(common::League league)
{
    std::vector<SchemaObject> objects;
    for (const std::string& statement : seasonSchemaStatements(league))
        addMadeBy(statement, objects);
    return objects;
}

std::optional<QString> foreignObject(SQLite::Database& db, common::League league)
{
    const ObjectsByName& own = seasonObjects(league);
    bool haveTeams = false;
    for (SchemaRows object(db, "main"); object.next();) {
        const auto found = own.find(object.name());
        if (found == own.end())
            return named(object, SeasonStore::kSeasonFile, false);
        if (!object.is(found->second))
            return named(object, SeasonStore::kSeasonFile, true);
        haveTeams = haveTeams || object.name() == "TeamInformation";
    }
    // Without this table the query below would fail, and there would be no names to check the
    // history against.
    if (!haveTeams)
        return std::nullopt;
    // Read only after the loop above has matched all of tv.db, so TeamInformation is known to be
    // the program's own table and not a view under its name.
    TeamNames teams;
    for (ResultRows names(db, "SELECT TeamName FROM main.TeamInformation"); names.next();)
        teams.emplace(names.text(0));
    for (SchemaRows object(db, kHistorySchema); object.next();) {
        // An object named exactly as a team is reported as a changed one; others, such as an extra
        // index on a team's table, as one not made here.
        if (!isHistoryObject(object, teams))
            return named(object, SeasonStore::kHistoryFile, teams.contains(object.name()));
    }
    return std::nullopt;
}

bool isOwnSeasonTable(const QString& name, common::League league)
{
    const ObjectsByName& own = seasonObjects(league);
    const auto found = own.find(name.toStdString());
    // The expected objects include indexes, so a matching name alone is not enough.
    return found != own.end() && found->second.type == "table";
}

} // namespace tv::data
