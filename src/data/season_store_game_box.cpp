// SeasonStore: the stored entries of posted games (GameBox).
#include "data/added_columns.h"
#include "data/season_store.h"
#include "data/season_store_query.h"
#include "data/shared_names.h"
#include "data/stored_game.h"

#include <SQLiteCpp/Database.h>

#include <algorithm>

namespace tv::data {
namespace {

// Keeps a detailed entry in GameBox beside a posted game's row in the scores log, and reads,
// corrects and deletes the two. An entry is written and read by column position, so storeGame(),
// readEntry() and storedEntryColumns() must change together. The reads join through
// kMatchingEntry: where the two rows disagree, postedGames() and postedScores() still give the
// game but without its entry, while storedGame() and storedMarginsOf() leave it out. Reads check
// holdsEntryTable() before naming GameBox, and writes call requireWritable() first. No method here
// opens a transaction, so a caller whose change takes several calls wraps them in inTransaction().
constexpr const char* kCoveredTexts[] = {"away", "home", "push"};

// A stored entry belongs to its scores row only while the row still says the same game: a
// stored entry whose row was changed by other means is not trusted.
constexpr const char* kMatchingEntry =
    "g.ScoresRow = s.rowid AND g.Week = s.Week AND g.Teamaway = s.Teamaway AND g.Teamhome = s.Teamhome AND "
    "g.ScoreA = s.awayscore AND g.ScoreB = s.homescore";

const std::string& entryColumns()
{
    // The prefix is needed because GameBox and scores share column names such as Week and
    // Teamaway, which would be ambiguous in a join. Every query using this list must therefore
    // alias GameBox as g.
    static const std::string columns = columnNames(storedEntryColumns(), "g.");
    return columns;
}

QString text(const SQLite::Column& column)
{
    return QString::fromStdString(column.getString());
}

StoredGame readEntry(SQLite::Statement& query, int first)
{
    // `first` is where the entry's columns begin in the result: 0 in storedGame(), 6 in
    // postedGames(), after six columns of scores. With thirty figures and `first` at 0, the
    // figures take columns 5 to 34, the covered text 35 and the two Mov figures 39 and 40.
    StoredGame game;
    int index = first;
    game.scoresRow = query.getColumn(index++).getInt64();
    game.week = query.getColumn(index++).getInt();
    game.game = query.getColumn(index++).getInt();
    game.away = text(query.getColumn(index++));
    game.home = text(query.getColumn(index++));
    for (std::int64_t& figure : game.figures)
        figure = query.getColumn(index++).getInt64();
    const std::string covered = query.getColumn(index++).getString();
    // Any text other than "away" or "home" reads as Push, not as an error, so a new CoveredBy
    // value needs a case here as well as its text in kCoveredTexts.
    game.covered = covered == "away" ? CoveredBy::Away : covered == "home" ? CoveredBy::Home : CoveredBy::Push;
    game.fieldType = text(query.getColumn(index++));
    game.awayDivision = text(query.getColumn(index++));
    game.homeDivision = text(query.getColumn(index++));
    game.awayMovBefore = query.getColumn(index++).getDouble();
    game.homeMovBefore = query.getColumn(index++).getDouble();
    return game;
}

} // namespace

// Files without GameBox read as files whose games have no entries.
bool SeasonStore::holdsEntryTable() const
{
    // Looks in main only: the attached history file names its tables after teams, and one of those
    // must not pass for the entry table.
    Query query = prepare("SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = 'GameBox'");
    return query->executeStep();
}

const std::array<const char*, kStoredFigureCount>& storedFigureColumns()
{
    // The order is a contract, as figures are matched to columns by position. The A side comes
    // first and the B side repeats it fifteen places later: YardsA is at 3, YardsB at 18.
    static const std::array<const char*, kStoredFigureCount> columns = {
        "ScoreA",          "FirstdownA",   "RushesA",      "YardsA",          "PassingA",     "PuntreturnsA",
        "KickoffReturnsA", "CompletionsA", "AttemptsA",    "InterceptionsA",  "SacksA",       "PuntsA",
        "FumblesA",        "PenaltiesA",   "PyardsA",      "ScoreB",          "FirstdownB",   "RushesB",
        "YardsB",          "PassingB",     "PuntreturnsB", "KickoffReturnsB", "CompletionsB", "AttemptsB",
        "InterceptionsB",  "SacksB",       "PuntsB",       "FumblesB",        "PenaltiesB",   "PyardsB",
    };
    return columns;
}

void SeasonStore::storeGame(const StoredGame& game)
{
    // OR REPLACE drops the row that clashes on a unique key and inserts a new one, so storing a
    // game again overwrites its whole entry, Mov figures included.
    static const std::string sql = rowInsertion("INSERT OR REPLACE", "GameBox", storedEntryColumns());
    requireWritable();
    Query insert = prepare(sql);
    int index = 1;
    insert->bind(index++, static_cast<int64_t>(game.scoresRow));
    insert->bind(index++, game.week);
    insert->bind(index++, game.game);
    insert->bind(index++, game.away.toStdString());
    insert->bind(index++, game.home.toStdString());
    for (const std::int64_t figure : game.figures)
        insert->bind(index++, static_cast<int64_t>(figure));
    // The enum's numeric value is the index, so kCoveredTexts must follow the order of CoveredBy
    // and have a text for each of its values.
    insert->bind(index++, kCoveredTexts[static_cast<int>(game.covered)]);
    insert->bind(index++, game.fieldType.toStdString());
    insert->bind(index++, game.awayDivision.toStdString());
    insert->bind(index++, game.homeDivision.toStdString());
    insert->bind(index++, game.awayMovBefore);
    insert->bind(index++, game.homeMovBefore);
    insert->exec();
}

std::vector<PostedGame> SeasonStore::postedGames() const
{
    // A statement naming a table that does not exist fails to prepare, so here the scores are read
    // alone and each game gets an empty entry.
    if (!holdsEntryTable()) {
        std::vector<PostedGame> games;
        Query query =
            prepare("SELECT rowid, Week, Teamaway, awayscore, Teamhome, homescore FROM scores ORDER BY rowid");
        while (query->executeStep()) {
            games.push_back({query->getColumn(0).getInt64(),
                             {query->getColumn(1).getInt(), text(query->getColumn(2)), query->getColumn(3).getInt64(),
                              text(query->getColumn(4)), query->getColumn(5).getInt64()},
                             std::nullopt});
        }
        return games;
    }
    static const std::string sql = "SELECT s.rowid, s.Week, s.Teamaway, s.awayscore, s.Teamhome, s.homescore, " +
                                   entryColumns() + " FROM scores s LEFT JOIN GameBox g ON " + kMatchingEntry +
                                   " ORDER BY s.rowid";
    Query query = prepare(sql);
    std::vector<PostedGame> games;
    while (query->executeStep()) {
        PostedGame game;
        game.scoresRow = query->getColumn(0).getInt64();
        game.score = {query->getColumn(1).getInt(), text(query->getColumn(2)), query->getColumn(3).getInt64(),
                      text(query->getColumn(4)), query->getColumn(5).getInt64()};
        // Column 6 is g.ScoresRow, which the join compares with the rowid, so it is null only when
        // no entry matched.
        if (!query->getColumn(6).isNull())
            game.entry = readEntry(*query, 6);
        games.push_back(std::move(game));
    }
    return games;
}

std::vector<PostedScore> SeasonStore::postedScores() const
{
    static const std::string withEntries =
        std::string("SELECT s.rowid, s.Week, s.Teamaway, s.awayscore, s.Teamhome, s.homescore, g.Game FROM scores s "
                    "LEFT JOIN GameBox g ON ") +
        kMatchingEntry + " ORDER BY s.rowid";
    // The constant NULL stands where the other query has g.Game, so one loop reads both results
    // and a game without an entry gets no entryGame.
    static const std::string withoutEntries =
        "SELECT rowid, Week, Teamaway, awayscore, Teamhome, homescore, NULL FROM scores ORDER BY rowid";
    RawQuery query = prepareRaw(holdsEntryTable() ? withEntries : withoutEntries);
    SharedNames name;
    std::vector<PostedScore> games;
    games.reserve(static_cast<std::size_t>(scoreCount()));
    while (query.step()) {
        PostedScore& game = games.emplace_back();
        game.scoresRow = query.integer64(0);
        game.score = {query.integer(1), name(query.text(2)), query.integer64(3), name(query.text(4)),
                      query.integer64(5)};
        game.entryGame = query.optionalInteger(6);
    }
    return games;
}

std::optional<StoredGame> SeasonStore::storedGame(std::int64_t scoresRow) const
{
    if (!holdsEntryTable())
        return std::nullopt;
    // The inner join makes an entry that disagrees with its scores row look the same to the caller
    // as no entry at all.
    static const std::string sql =
        "SELECT " + entryColumns() + " FROM GameBox g JOIN scores s ON " + kMatchingEntry + " WHERE g.ScoresRow = ?";
    Query query = prepare(sql);
    query->bind(1, static_cast<int64_t>(scoresRow));
    if (!query->executeStep())
        return std::nullopt;
    return readEntry(*query, 0);
}

std::vector<StoredMargin> SeasonStore::storedMarginsOf(const QString& team, const QString& other) const
{
    if (!holdsEntryTable())
        return {};
    // The match stays in ON, apart from the ORs in WHERE, which would otherwise let unmatched rows
    // through. The numbered parameters let each name be bound once and tested on both sides. A
    // game between the two teams meets several of the tests but still comes back once.
    static const std::string sql =
        std::string("SELECT g.ScoresRow, g.Teamaway, g.Teamhome, g.ScoreA, g.ScoreB, g.AwayMovBefore, "
                    "g.HomeMovBefore FROM GameBox g JOIN scores s ON ") +
        kMatchingEntry + " WHERE g.Teamaway = ?1 OR g.Teamhome = ?1 OR g.Teamaway = ?2 OR g.Teamhome = ?2";
    Query query = prepare(sql);
    query->bind(1, team.toStdString());
    query->bind(2, other.toStdString());
    std::vector<StoredMargin> games;
    SharedNames name;
    while (query->executeStep()) {
        games.push_back({query->getColumn(0).getInt64(), name(query->getColumn(1)), name(query->getColumn(2)),
                         query->getColumn(3).getInt64(), query->getColumn(4).getInt64(),
                         query->getColumn(5).getDouble(), query->getColumn(6).getDouble()});
    }
    // Put in posting order here: cheaper than SQL's sorting of the rows.
    std::sort(games.begin(), games.end(),
              [](const StoredMargin& a, const StoredMargin& b) { return a.scoresRow < b.scoresRow; });
    return games;
}

void SeasonStore::setMovBefore(std::int64_t scoresRow, double awayMovBefore, double homeMovBefore)
{
    requireWritable();
    Query update = prepare("UPDATE GameBox SET AwayMovBefore = ?, HomeMovBefore = ? WHERE ScoresRow = ?");
    update->bind(1, awayMovBefore);
    update->bind(2, homeMovBefore);
    update->bind(3, static_cast<int64_t>(scoresRow));
    // SQLite counts the rows the WHERE finds, even if their values stay the same, so 0 means there
    // is no such entry.
    if (update->exec() != 1)
        throw StoreError("The stored entry of this game is gone.");
}

void SeasonStore::setScore(std::int64_t scoresRow, std::int64_t awayScore, std::int64_t homeScore)
{
    requireWritable();
    // Only the log changes. If 21-14 becomes 24-14, the entry still holds ScoreA 21 and stops
    // matching until storeGame() writes it again with the new score.
    Query update = prepare("UPDATE scores SET awayscore = ?, homescore = ? WHERE rowid = ?");
    update->bind(1, static_cast<int64_t>(awayScore));
    update->bind(2, static_cast<int64_t>(homeScore));
    update->bind(3, static_cast<int64_t>(scoresRow));
    if (update->exec() != 1)
        throw StoreError("The scores log no longer holds this game.");
}

void SeasonStore::deleteGame(std::int64_t scoresRow)
{
    requireWritable();
    // The count of this delete is not checked, since a game may have no entry; only the scores row
    // must exist. If that one turns out to be missing, the entry is already deleted, and only the
    // caller's transaction can bring it back.
    Query entry = prepare("DELETE FROM GameBox WHERE ScoresRow = ?");
    entry->bind(1, static_cast<int64_t>(scoresRow));
    entry->exec();
    Query score = prepare("DELETE FROM scores WHERE rowid = ?");
    score->bind(1, static_cast<int64_t>(scoresRow));
    if (score->exec() != 1)
        throw StoreError("The scores log no longer holds this game.");
}

void SeasonStore::deleteAllStoredGames()
{
    requireWritable();
    // The scores rows stay, and read afterwards as games without entries.
    db().exec("DELETE FROM GameBox");
}

} // namespace tv::data
