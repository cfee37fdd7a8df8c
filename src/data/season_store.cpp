#include "data/season_store.h"

#include "common/league.h"
#include "data/connection.h"
#include "data/schema.h"
#include "data/season_files.h"
#include "data/season_store_query.h"
#include "data/shared_names.h"
#include "data/store_checks.h"
#include "data/team_columns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <sqlite3.h>

namespace tv::data {
namespace {

// The standings query of the Parts with its division bound: Perc and then PointsFor rank the
// teams, and nothing else breaks a tie.
constexpr const char* kStandingsQuery = "Select TeamName,Wins,Losses,Ties,Perc,PointsFor,PointsAgainst from "
                                        "TeamInformation where Division = ? order by Perc desc,PointsFor desc";

// The weekly scores query, its week bound rather than appended.
constexpr const char* kScoresOfWeekQuery =
    "Select Week,Teamaway,awayscore,Teamhome,homescore from scores where Week = ? order by rowid";
constexpr const char* kAllScoresQuery = "Select Week,Teamaway,awayscore,Teamhome,homescore from scores order by rowid";
constexpr const char* kWeekQuery = "SELECT * FROM Schedule ORDER BY rowid LIMIT 1 OFFSET ?";
constexpr const char* kWeeksQuery = "SELECT * FROM Schedule ORDER BY rowid";
constexpr const char* kWeekRowid = "(SELECT rowid FROM Schedule ORDER BY rowid LIMIT 1 OFFSET ?)";

std::string utf8(const QString& value)
{
    return value.toStdString();
}

// Straight from SQLite's own buffer, as getString() reads it, without a std::string between.
QString text(const SQLite::Column& column)
{
    const auto* bytes = static_cast<const char*>(column.getBlob());
    return QString::fromUtf8(bytes, column.getBytes());
}

// The statements over every TeamInformation column, spelt out from the column table.
std::string teamsQuery(common::League league)
{
    return "SELECT " + teamColumnList(league) + " FROM TeamInformation ORDER BY rowid";
}

std::string teamQuery(common::League league)
{
    return "SELECT " + teamColumnList(league) + " FROM TeamInformation WHERE TeamName = ?";
}

std::string teamUpdate(common::League league)
{
    std::string update = "UPDATE TeamInformation SET ";
    for (const TeamColumn& column : teamColumns(league))
        update += std::string(column.name) + " = ?, ";
    update.resize(update.size() - 2);
    return update + " WHERE TeamName = ?";
}

TeamRow readTeam(SQLite::Statement& query, common::League league)
{
    TeamRow row;
    row.name = text(query.getColumn(0));
    row.division = text(query.getColumn(1));
    row.fieldType = text(query.getColumn(2));
    row.league = league;
    int index = 3;
    for (const TeamColumn& column : teamColumns(league)) {
        const SQLite::Column value = query.getColumn(index++);
        if (column.integer)
            column.integer(row) = value.getInt64();
        else
            column.real(row) = value.getDouble();
    }
    return countable(std::move(row));
}

WeekRow readWeek(SQLite::Statement& query, int position, const common::LeagueLayout& layout, SharedNames& name)
{
    WeekRow row;
    row.position = position;
    row.week = query.getColumn(0).getInt();
    row.games = layout.gamesPerWeek;
    row.names.fill(common::kNoGame); // the room beyond the layout's games holds none
    for (int ordinal = 1; ordinal <= layout.slotsPerWeek(); ++ordinal)
        row.names[static_cast<std::size_t>(ordinal - 1)] = name(query.getColumn(ordinal));
    return row;
}

std::vector<ScoreRow> readScores(SQLite::Statement& query)
{
    std::vector<ScoreRow> rows;
    SharedNames name;
    while (query.executeStep()) {
        rows.push_back({query.getColumn(0).getInt(), name(query.getColumn(1)), query.getColumn(2).getInt64(),
                        name(query.getColumn(3)), query.getColumn(4).getInt64()});
    }
    return rows;
}

} // namespace

SeasonStore::Query SeasonStore::prepare(const std::string& sql) const
{
    CachedStatement& cached = m_statements[sql];
    if (cached.onLoan)
        return Query(std::make_unique<SQLite::Statement>(db(), sql));
    if (!cached.statement)
        cached.statement = std::make_unique<SQLite::Statement>(db(), sql);
    return Query(*cached.statement, cached.onLoan);
}

SeasonStore::RawQuery SeasonStore::prepareRaw(const std::string& sql) const
{
    const auto prepared = [this, &sql] {
        return RawStatement(ResultRows::prepare(db(), sql, SQLITE_PREPARE_PERSISTENT));
    };
    CachedStatement& cached = m_statements[sql];
    if (cached.onLoan)
        return RawQuery(prepared());
    if (!cached.raw)
        cached.raw = prepared();
    return RawQuery(*cached.raw, cached.onLoan);
}

SeasonStore::SeasonStore(const QString& folder, common::League newSeason)
    : m_files(std::make_unique<SeasonFiles>(folder, newSeason))
{
    listenForCommits();
}

void SeasonStore::setCommitListener(std::function<void()> listener)
{
    m_commitListener = std::move(listener);
}

void SeasonStore::listenForCommits()
{
    // SQLite calls this for every commit that wrote, statements outside a transaction included.
    sqlite3_commit_hook(
        db().getHandle(),
        [](void* listener) {
            const auto& notify = *static_cast<const std::function<void()>*>(listener);
            if (notify)
                notify();
            return 0;
        },
        &m_commitListener);
}

SeasonStore::~SeasonStore() = default;

QString SeasonStore::folder() const
{
    return m_files->folder();
}

const common::LeagueLayout& SeasonStore::layout() const
{
    return common::leagueLayout(m_files->league());
}

QString SeasonStore::writeRefusal() const
{
    return m_files->writeRefusal();
}

QString SeasonStore::replaceRefusal() const
{
    return m_files->storageRefusal();
}

void SeasonStore::completeOpeningChecks() const
{
    m_files->completeChecks();
}

SQLite::Database& SeasonStore::db() const
{
    return m_files->db();
}

void SeasonStore::requireWritable() const
{
    if (!writeRefusal().isEmpty())
        throw StoreError(writeRefusal().toStdString());
}

void SeasonStore::inTransaction(const std::function<void()>& work)
{
    requireWritable();
    if (m_transactionDepth > 0) {
        work();
        return;
    }
    try {
        SQLite::Transaction transaction(db(), SQLite::TransactionBehavior::IMMEDIATE);
        ++m_transactionDepth;
        try {
            work();
        } catch (...) {
            --m_transactionDepth;
            throw;
        }
        --m_transactionDepth;
        transaction.commit();
    } catch (const SQLite::Exception& e) {
        if (e.getErrorCode() == SQLITE_FULL)
            throw StoreError(failureText(e).toStdString());
        throw;
    }
}

QStringList SeasonStore::teamNames() const
{
    QStringList names;
    Query query = prepare("SELECT TeamName FROM TeamInformation ORDER BY rowid");
    while (query->executeStep())
        names << text(query->getColumn(0));
    return names;
}

std::vector<TeamRow> SeasonStore::teams() const
{
    std::vector<TeamRow> rows;
    Query query = prepare(teamsQuery(m_files->league()));
    while (query->executeStep())
        rows.push_back(readTeam(*query, m_files->league()));
    return rows;
}

std::optional<TeamRow> SeasonStore::team(const QString& name) const
{
    Query query = prepare(teamQuery(m_files->league()));
    query->bind(1, utf8(name));
    if (!query->executeStep())
        return std::nullopt;
    return readTeam(*query, m_files->league());
}

bool SeasonStore::holdsBoxFigures() const
{
    Query query = prepare("SELECT 1 FROM TeamInformation WHERE Passing <> 0 OR OffensiveRushingYards <> 0 LIMIT 1");
    return query->executeStep();
}

void SeasonStore::saveTeam(const TeamRow& row)
{
    requireWritable();
    Query update = prepare(teamUpdate(m_files->league()));
    TeamRow values = row;
    int index = 1;
    for (const TeamColumn& column : teamColumns(m_files->league())) {
        if (column.integer)
            update->bind(index++, static_cast<int64_t>(column.integer(values)));
        else
            update->bind(index++, column.real(values));
    }
    update->bind(index, utf8(row.name));
    if (update->exec() != 1)
        throw StoreError(QStringLiteral("The team list has no row for %1.").arg(row.name).toStdString());
}

void SeasonStore::zeroSeasonColumns()
{
    requireWritable();
    std::string sql = "UPDATE TeamInformation SET ";
    for (const TeamColumn& column : teamColumns(m_files->league())) {
        if (column.group == ColumnGroup::Season)
            sql += std::string(column.name) + " = 0, ";
    }
    sql.resize(sql.size() - 2);
    db().exec(sql);
}

bool SeasonStore::hasHistoryTable(const QString& team) const
{
    Query query =
        prepare(std::string("SELECT 1 FROM ") + kHistorySchema + ".sqlite_master WHERE type = 'table' AND name = ?");
    query->bind(1, utf8(team));
    return query->executeStep();
}

void SeasonStore::requireHistoryTable(const QString& team) const
{
    if (!hasHistoryTable(team))
        throw StoreError(QStringLiteral("The history file has no table for %1.").arg(team).toStdString());
}

std::optional<HistoryRow> SeasonStore::history(const QString& team, const QString& opponent) const
{
    if (!hasHistoryTable(team))
        return std::nullopt;
    Query query = prepare("SELECT Wins, Losses, Ties FROM " + historyTable(team) + " WHERE Opponent = ?");
    query->bind(1, utf8(opponent));
    if (!query->executeStep())
        return std::nullopt;
    return countable(
        HistoryRow{query->getColumn(0).getInt64(), query->getColumn(1).getInt64(), query->getColumn(2).getInt64()},
        team, opponent);
}

void SeasonStore::addToHistory(const QString& team, const QString& opponent, const HistoryRow& delta)
{
    requireWritable();
    requireHistoryTable(team);
    Query update = prepare("UPDATE " + historyTable(team) +
                           " SET Wins = Wins + ?, Losses = Losses + ?, Ties = Ties + ? WHERE Opponent = ?");
    update->bind(1, static_cast<int64_t>(delta.wins));
    update->bind(2, static_cast<int64_t>(delta.losses));
    update->bind(3, static_cast<int64_t>(delta.ties));
    update->bind(4, utf8(opponent));
    if (update->exec() != 1) {
        throw StoreError(QStringLiteral("The history of %1 has no row for %2.").arg(team, opponent).toStdString());
    }
}

int SeasonStore::weekCount() const
{
    return db().execAndGet("SELECT count(*) FROM Schedule").getInt();
}

std::optional<WeekRow> SeasonStore::week(int position) const
{
    if (position < 1)
        return std::nullopt;
    Query query = prepare(kWeekQuery);
    query->bind(1, position - 1);
    if (!query->executeStep())
        return std::nullopt;
    SharedNames name;
    return readWeek(*query, position, layout(), name);
}

std::vector<WeekRow> SeasonStore::weeks() const
{
    std::vector<WeekRow> rows;
    Query query = prepare(kWeeksQuery);
    SharedNames name;
    while (query->executeStep())
        rows.push_back(readWeek(*query, static_cast<int>(rows.size()) + 1, layout(), name));
    return rows;
}

void SeasonStore::saveWeekSlots(int position, const std::vector<WeekSlot>& slots)
{
    requireWritable();
    if (slots.empty())
        return;
    std::string sql = "UPDATE Schedule SET ";
    for (const WeekSlot& slot : slots) {
        if (slot.ordinal < 1 || slot.ordinal > layout().slotsPerWeek())
            throw StoreError(QStringLiteral("Schedule has no slot %1.").arg(slot.ordinal).toStdString());
        sql += utf8(slotColumnName(slot.ordinal)) + " = ?, ";
    }
    sql.resize(sql.size() - 2);
    sql += std::string(" WHERE rowid = ") + kWeekRowid;
    const auto write = [&] {
        Query update = prepare(sql);
        int index = 1;
        for (const WeekSlot& slot : slots)
            update->bind(index++, utf8(slot.team));
        update->bind(index, position - 1);
        if (update->exec() != 1)
            throw StoreError(QStringLiteral("The schedule has no week %1.").arg(position).toStdString());
    };
    if (m_transactionDepth > 0) {
        write();
        return;
    }
    writeAndCheck(write, [&] {
        const std::optional<WeekRow> row = week(position);
        return row && std::all_of(slots.begin(), slots.end(),
                                  [&](const WeekSlot& slot) { return row->slot(slot.ordinal) == slot.team; });
    });
}

void SeasonStore::clearSchedule()
{
    requireWritable();
    std::string sql = "UPDATE Schedule SET ";
    for (int ordinal = 1; ordinal <= layout().slotsPerWeek(); ++ordinal)
        sql += utf8(slotColumnName(ordinal)) + " = 'No Game', ";
    sql.resize(sql.size() - 2);
    db().exec(sql);
}

std::int64_t SeasonStore::appendScore(const ScoreRow& score)
{
    requireWritable();
    Query insert =
        prepare("INSERT INTO scores (Week, Teamaway, awayscore, Teamhome, homescore) VALUES (?, ?, ?, ?, ?)");
    insert->bind(1, score.week);
    insert->bind(2, utf8(score.away));
    insert->bind(3, static_cast<int64_t>(score.awayScore));
    insert->bind(4, utf8(score.home));
    insert->bind(5, static_cast<int64_t>(score.homeScore));
    insert->exec();
    return db().getLastInsertRowid();
}

std::vector<ScoreRow> SeasonStore::scoresOfWeek(int week) const
{
    Query query = prepare(kScoresOfWeekQuery);
    query->bind(1, week);
    return readScores(*query);
}

std::vector<ScoreRow> SeasonStore::allScores() const
{
    Query query = prepare(kAllScoresQuery);
    return readScores(*query);
}

int SeasonStore::scoreCount() const
{
    Query query = prepare("SELECT count(*) FROM scores");
    query->executeStep();
    return query->getColumn(0).getInt();
}

void SeasonStore::deleteAllScores()
{
    requireWritable();
    db().exec("DELETE FROM scores");
}

std::vector<StandingRow> SeasonStore::standings(const QString& division) const
{
    if (!layout().divisionIndex(division))
        throw StoreError(QStringLiteral("There is no division %1.").arg(division).toStdString());
    Query query = prepare(kStandingsQuery);
    query->bind(1, utf8(division));
    std::vector<StandingRow> rows;
    while (query->executeStep()) {
        rows.push_back(
            {text(query->getColumn(0)),
             {query->getColumn(1).getInt64(), query->getColumn(2).getInt64(), query->getColumn(3).getInt64()},
             query->getColumn(4).getDouble(),
             query->getColumn(5).getInt64(),
             query->getColumn(6).getInt64()});
    }
    return rows;
}

std::vector<TeamUrl> SeasonStore::teamUrls() const
{
    std::vector<TeamUrl> rows;
    Query query = prepare("SELECT TeamName, URL FROM TeamURL ORDER BY rowid");
    while (query->executeStep())
        rows.push_back({text(query->getColumn(0)), text(query->getColumn(1))});
    return rows;
}

std::optional<QString> SeasonStore::weatherUrl(const QString& team) const
{
    Query query = prepare("SELECT URL FROM TeamURL WHERE TeamName = ?");
    query->bind(1, utf8(team));
    if (!query->executeStep())
        return std::nullopt;
    return text(query->getColumn(0));
}

void SeasonStore::setWeatherUrl(const QString& team, const QString& url)
{
    writeAndCheck(
        [&] {
            Query update = prepare("UPDATE TeamURL SET URL = ? WHERE TeamName = ?");
            update->bind(1, utf8(url));
            update->bind(2, utf8(team));
            if (update->exec() != 1)
                throw StoreError(QStringLiteral("The weather addresses have no row for %1.").arg(team).toStdString());
        },
        [&] { return weatherUrl(team) == url; });
}

std::optional<QString> SeasonStore::lineUrl() const
{
    Query query = prepare("SELECT LineURL FROM Lineurl ORDER BY rowid LIMIT 1");
    if (!query->executeStep())
        return std::nullopt;
    return text(query->getColumn(0));
}

void SeasonStore::setLineUrl(const QString& url)
{
    writeAndCheck(
        [&] {
            Query update = prepare("UPDATE Lineurl SET LineURL = ? WHERE rowid = (SELECT rowid FROM Lineurl ORDER "
                                   "BY rowid LIMIT 1)");
            update->bind(1, utf8(url));
            if (update->exec() != 1)
                throw StoreError("The betting-line address has no row to store it in.");
        },
        [&] { return lineUrl() == url; });
}

void SeasonStore::writeAndCheck(const std::function<void()>& write, const std::function<bool()>& holds)
{
    try {
        inTransaction(write);
    } catch (const std::exception&) {
        // Files that cannot even be read afterwards keep the commit's own error.
        bool saved = false;
        try {
            saved = holds();
        } catch (const std::exception&) {
        }
        if (!saved)
            throw;
    }
}

} // namespace tv::data
