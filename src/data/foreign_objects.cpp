#include "data/foreign_objects.h"

#include "data/schema.h"
#include "data/season_store.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tv::data {
namespace {

// One row of a file's schema; `sql` is empty for the indexes SQLite makes itself.
struct SchemaObject {
    std::string type;
    std::string name;
    std::string table;
    std::optional<std::string> sql;

    bool operator==(const SchemaObject&) const = default;
};

std::vector<SchemaObject> objectsOf(SQLite::Database& db, const char* schema)
{
    std::vector<SchemaObject> objects;
    SQLite::Statement query(db, std::string("SELECT type, name, tbl_name, sql FROM ") + schema + ".sqlite_master");
    while (query.executeStep()) {
        const SQLite::Column sql = query.getColumn(3);
        objects.push_back({query.getColumn(0).getString(), query.getColumn(1).getString(),
                           query.getColumn(2).getString(),
                           sql.isNull() ? std::nullopt : std::optional<std::string>(sql.getString())});
    }
    return objects;
}

using ObjectsByName = std::map<std::string, SchemaObject>;

// What the creation makes in the tv.db of `league`, by name: made once in memory by the same code.
const ObjectsByName& seasonObjects(common::League league)
{
    const auto make = [](common::League of) {
        SQLite::Database made(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        createSeasonSchema(made, of);
        ObjectsByName byName;
        for (SchemaObject& object : objectsOf(made, "main"))
            byName.emplace(object.name, std::move(object));
        return byName;
    };
    // Each made only when a file of its league is first looked at.
    if (league == common::League::Current) {
        static const ObjectsByName current = make(common::League::Current);
        return current;
    }
    static const ObjectsByName y1997 = make(common::League::Y1997);
    return y1997;
}

// A team's history table and the index SQLite makes for its key.
bool isHistoryObject(const SchemaObject& object, const std::set<std::string>& teams)
{
    if (!teams.count(object.table))
        return false;
    const QString team = QString::fromStdString(object.table);
    if (object.type == "table")
        return object.name == object.table && object.sql == storedHistoryTableDdl(team);
    return object.type == "index" && object.name == "sqlite_autoindex_" + object.table + "_1" && !object.sql;
}

QString named(const SchemaObject& object, const char* file, bool ownName)
{
    const QString type = QString::fromStdString(object.type);
    const QString name = QString::fromStdString(object.name);
    if (ownName) {
        return QStringLiteral("%1 holds a %2 %3 that is not the one Tallyvane makes")
            .arg(QLatin1String(file), type, name);
    }
    return QStringLiteral("%1 holds the %2 %3, which Tallyvane does not make").arg(QLatin1String(file), type, name);
}

} // namespace

std::optional<QString> foreignObject(SQLite::Database& db)
{
    const ObjectsByName& own = seasonObjects(recordedLeague(db).value_or(common::League::Y1997));
    bool haveTeams = false;
    for (const SchemaObject& object : objectsOf(db, "main")) {
        const auto found = own.find(object.name);
        if (found == own.end())
            return named(object, SeasonStore::kSeasonFile, false);
        if (!(found->second == object))
            return named(object, SeasonStore::kSeasonFile, true);
        haveTeams = haveTeams || object.name == "TeamInformation";
    }
    if (!haveTeams)
        return std::nullopt;
    std::set<std::string> teams;
    SQLite::Statement names(db, "SELECT TeamName FROM main.TeamInformation");
    while (names.executeStep())
        teams.insert(names.getColumn(0).getString());
    for (const SchemaObject& object : objectsOf(db, kHistorySchema)) {
        if (!isHistoryObject(object, teams))
            return named(object, SeasonStore::kHistoryFile, teams.count(object.name) > 0);
    }
    return std::nullopt;
}

bool isOwnSeasonTable(const QString& name, common::League league)
{
    const ObjectsByName& own = seasonObjects(league);
    const auto found = own.find(name.toStdString());
    return found != own.end() && found->second.type == "table";
}

} // namespace tv::data
