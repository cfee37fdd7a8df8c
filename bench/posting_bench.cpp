// Posting measured beside its anchor: a bare SQLite transaction that writes the same rows (two
// team rows, two history rows, one scores row, the game's stored entry and, for a whole Save, the
// recorded bookmark) over the same two files, run alternately
// with the posting in the same benchmark so that both meet the same disk; and the posting that
// records its bookmark beside one that does not.

#include "common/slots.h"
#include "data/added_columns.h"
#include "data/bookmark_commit.h"
#include "data/bookmark_file.h"
#include "data/schema.h"
#include "data/season_store.h"
#include "entry/entry_session.h"
#include "entry/posting.h"
#include "entry_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <array>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace tv;

std::string g_seasonCsv = TV_SEASON_CSV;

double seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

struct CsvGame {
    int week = 0;
    QString away;
    QString home;
    int awayScore = 0;
    int homeScore = 0;
    QString favourite;
    double line = 0; // negative: the favourite gives that many points
};

std::vector<CsvGame> readSeason()
{
    QFile file(QString::fromStdString(g_seasonCsv));
    std::vector<CsvGame> games;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return games;
    file.readLine(); // the heading
    while (!file.atEnd()) {
        const QStringList f = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char(','));
        if (f.size() < 8)
            continue;
        games.push_back({f[0].toInt(), f[2], f[3], f[4].toInt(), f[5].toInt(), f[6], f[7].toDouble()});
    }
    return games;
}

entry::Spread coveredBy(const CsvGame& game)
{
    const int awayMargin = game.awayScore - game.homeScore;
    const bool awayFavoured = game.favourite == game.away;
    const double favouriteMargin = (awayFavoured ? awayMargin : -awayMargin) + game.line;
    if (favouriteMargin == 0)
        return entry::Spread::Push;
    const bool favouriteCovered = favouriteMargin > 0;
    return favouriteCovered == awayFavoured ? entry::Spread::AwayCovered : entry::Spread::HomeCovered;
}

// The CSV has scores and lines only; the rest of each box score is made up, the same each run.
entry::BoxScore boxFor(const CsvGame& game, int index)
{
    entry::BoxScore box = entry::test::generatedBox(game.week, index);
    box.away.score = game.awayScore;
    box.home.score = game.homeScore;
    box.spread = coveredBy(game);
    return box;
}

void scheduleSeason(data::SeasonStore& store, const std::vector<CsvGame>& games)
{
    std::map<int, std::vector<data::WeekSlot>> weeks;
    for (const CsvGame& game : games) {
        const int g = static_cast<int>(weeks[game.week].size()) / 2 + 1;
        weeks[game.week].push_back({common::awayOrdinal(g), game.away});
        weeks[game.week].push_back({common::homeOrdinal(g), game.home});
    }
    for (const auto& [week, slots] : weeks)
        store.saveWeekSlots(week, slots);
}

// The anchor: one durable transaction over both files writing the rows a posting writes.
class BareTransaction {
public:
    explicit BareTransaction(const QString& folder)
        : m_db(QDir(folder).filePath(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE)
    {
        SQLite::Statement attach(m_db, "ATTACH DATABASE ? AS hist");
        attach.bind(1, QDir(folder).filePath(data::SeasonStore::kHistoryFile).toStdString());
        attach.exec();
        for (const char* schema : {"main", "hist"}) {
            m_db.execAndGet(std::string("PRAGMA ") + schema + ".journal_mode = DELETE");
            m_db.exec(std::string("PRAGMA ") + schema + ".synchronous = FULL");
        }
    }

    // `recordBookmark`: the Save's record of the next game, which a posting alone does not write.
    void run(const QString& away, const QString& home, std::int64_t awayScore, std::int64_t homeScore,
             bool recordBookmark)
    {
        m_db.exec("BEGIN IMMEDIATE");
        for (const QString& team : {away, home}) {
            SQLite::Statement update(m_db, "UPDATE TeamInformation SET Wins = Wins + 1, Pointsfor = Pointsfor + 1, "
                                           "GrassWin = GrassWin + 1 WHERE TeamName = ?");
            update.bind(1, team.toStdString());
            update.exec();
        }
        for (const auto& [team, opponent] : {std::pair{away, home}, std::pair{home, away}}) {
            SQLite::Statement update(m_db,
                                     "UPDATE " + data::historyTable(team) + " SET Wins = Wins + 1 WHERE Opponent = ?");
            update.bind(1, opponent.toStdString());
            update.exec();
        }
        SQLite::Statement insert(
            m_db, "INSERT INTO scores (Week, Teamaway, awayscore, Teamhome, homescore) VALUES (0, ?, ?, ?, ?)");
        insert.bind(1, away.toStdString());
        insert.bind(2, static_cast<int64_t>(awayScore));
        insert.bind(3, home.toStdString());
        insert.bind(4, static_cast<int64_t>(homeScore));
        insert.exec();
        insertStoredEntry(away, home);
        if (recordBookmark)
            m_db.exec("UPDATE EntryBookmark SET Generation = Generation + 1");
        m_db.exec("COMMIT");
    }

private:
    // A GameBox row of the same columns as a posting's, its figures zero.
    void insertStoredEntry(const QString& away, const QString& home)
    {
        const std::vector<data::AddedColumn>& columns = data::storedEntryColumns();
        SQLite::Statement insert(m_db, data::rowInsertion("INSERT", "GameBox", columns));
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string name = columns[i].name;
            const std::string declaration = columns[i].declaration;
            const int place = static_cast<int>(i) + 1;
            if (name == "ScoresRow")
                insert.bind(place);
            else if (name == "Teamaway")
                insert.bind(place, away.toStdString());
            else if (name == "Teamhome")
                insert.bind(place, home.toStdString());
            else if (name == "Covered")
                insert.bind(place, "away");
            else if (declaration.starts_with("TEXT"))
                insert.bind(place, "Grass");
            else if (declaration.starts_with("REAL"))
                insert.bind(place, 0.0);
            else
                insert.bind(place, 0);
        }
        insert.exec();
    }

    SQLite::Database m_db;
};

// A data folder: pristine copies of the files to start each replay from, and the live ones.
class SeasonFiles {
public:
    SeasonFiles() { data::SeasonStore created(m_pristine.path()); }

    QString pristine() const { return m_pristine.path(); }
    QString live() const { return m_live.path(); }

    // Puts the pristine files in the live folder and opens them.
    std::unique_ptr<data::SeasonStore> fresh() const
    {
        for (const char* name :
             {data::SeasonStore::kSeasonFile, data::SeasonStore::kHistoryFile, data::BookmarkFile::kFileName}) {
            QFile::remove(QDir(live()).filePath(name));
            QFile::copy(QDir(pristine()).filePath(name), QDir(live()).filePath(name));
        }
        return std::make_unique<data::SeasonStore>(live());
    }

private:
    QTemporaryDir m_pristine;
    QTemporaryDir m_live;
};

void reportRatio(benchmark::State& state, double measured, double anchor, std::size_t postings)
{
    const double perPosting = measured / static_cast<double>(postings);
    state.counters["posting_ms"] = perPosting * 1e3;
    state.counters["bare_ms"] = anchor / static_cast<double>(postings) * 1e3;
    state.counters["ratio_to_bare"] = measured / anchor;
}

// Every week the same fifteen games of thirty different teams.
void scheduleDistinctGames(data::SeasonStore& store)
{
    const QStringList teams = store.teamNames();
    std::vector<data::WeekSlot> slots;
    for (int game = 1; game <= common::kGamesPerWeek; ++game) {
        slots.push_back({common::awayOrdinal(game), teams[2 * game - 2]});
        slots.push_back({common::homeOrdinal(game), teams[2 * game - 1]});
    }
    for (int week = 1; week <= store.weekCount(); ++week)
        store.saveWeekSlots(week, slots);
}

// One game through the posting rules (the one transaction), and through the whole Save (with
// the checks, the move to the next game and the bookmark write).
void postingBeside(benchmark::State& state, bool wholeSave)
{
    SeasonFiles files;
    auto store = files.fresh();
    data::BookmarkFile bookmark(QDir(files.live()).filePath(data::BookmarkFile::kFileName));
    const QString away = QStringLiteral("Chicago Bears");
    const QString home = QStringLiteral("Dallas Cowboys");
    scheduleDistinctGames(*store);
    bookmark.write({1, 1});
    entry::EntrySession session(*store, bookmark);
    session.open();
    BareTransaction bare(files.live());
    const CsvGame game{1, away, home, 21, 17, away, -3};
    const entry::BoxScore box = boxFor(game, 1);
    const entry::BoxEntries entries = entry::test::entriesFor(box);

    double measured = 0;
    double anchor = 0;
    std::size_t postings = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        bool scheduleOver = false;
        if (wholeSave)
            scheduleOver = session.save(entries).close;
        else
            entry::postGame(*store, {static_cast<int>(postings) + 1, away, home, box});
        const auto posted = Clock::now();
        bare.run(away, home, 21, 17, wholeSave);
        const auto done = Clock::now();
        state.SetIterationTime(seconds(start, posted));
        measured += seconds(start, posted);
        anchor += seconds(posted, done);
        ++postings;
        if (scheduleOver) {
            // A game is posted once: the schedule starts over on an empty scores log.
            store->deleteAllScores();
            bookmark.write({1, 1});
            session.open();
        }
    }
    reportRatio(state, measured, anchor, postings);
}

void BM_OnePosting(benchmark::State& state)
{
    postingBeside(state, false);
}
BENCHMARK(BM_OnePosting)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// One posting in a season of the current league (32 teams, eight divisions), timed in turn
// with one in a 1997 season over the same two teams: goal at most 1.05 times its time.
void BM_PostingCurrentBeside1997(benchmark::State& state)
{
    QTemporaryDir y1997Folder;
    QTemporaryDir currentFolder;
    data::SeasonStore y1997(y1997Folder.path());
    data::SeasonStore current(currentFolder.path(), common::League::Current);
    const QString away = QStringLiteral("Chicago Bears");
    const QString home = QStringLiteral("Dallas Cowboys");
    const entry::BoxScore box = boxFor({1, away, home, 21, 17, away, -3}, 1);
    std::array<double, 2> spent{};
    int week = 0;
    for (auto _ : state) {
        ++week;
        double currentPosting = 0;
        for (std::size_t i = 0; i < spent.size(); ++i) {
            const auto start = Clock::now();
            entry::postGame(i == 0 ? y1997 : current, {week, away, home, box});
            currentPosting = seconds(start, Clock::now());
            spent[i] += currentPosting;
        }
        state.SetIterationTime(currentPosting);
    }
    state.counters["current_over_1997"] = spent[1] / spent[0];
}
BENCHMARK(BM_PostingCurrentBeside1997)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_OneSave(benchmark::State& state)
{
    postingBeside(state, true);
}
BENCHMARK(BM_OneSave)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// A posting that records its bookmark in its transaction and then writes GTL.tv, beside the
// same posting committed without the record and followed by the same file write, alternately.
void BM_PostingWithRecordedBookmark(benchmark::State& state)
{
    SeasonFiles files;
    auto store = files.fresh();
    data::BookmarkFile bookmark(QDir(files.live()).filePath(data::BookmarkFile::kFileName));
    const QString away = QStringLiteral("Chicago Bears");
    const QString home = QStringLiteral("Dallas Cowboys");
    const entry::BoxScore box = boxFor({1, away, home, 21, 17, away, -3}, 1);

    double recorded = 0;
    double unrecorded = 0;
    int week = 0;
    for (auto _ : state) {
        const data::Bookmark next{++week, 2};
        const auto start = Clock::now();
        data::commitWithBookmark(*store, bookmark, data::BookmarkChange::Posting, [&] {
            entry::postGame(*store, {week, away, home, box});
            return next;
        });
        const auto withRecord = Clock::now();
        entry::postGame(*store, {++week, away, home, box});
        bookmark.write(next);
        const auto done = Clock::now();
        state.SetIterationTime(seconds(start, withRecord));
        recorded += seconds(start, withRecord);
        unrecorded += seconds(withRecord, done);
    }
    state.counters["recorded_ms"] = recorded / static_cast<double>(state.iterations()) * 1e3;
    state.counters["unrecorded_ms"] = unrecorded / static_cast<double>(state.iterations()) * 1e3;
    state.counters["ratio_to_unrecorded"] = recorded / unrecorded;
}
BENCHMARK(BM_PostingWithRecordedBookmark)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// Twenty seasons posted and reset, as the program's reset would, each season in one
// transaction so that preparing them takes seconds, not minutes.
void addPastSeasons(data::SeasonStore& store, const std::vector<CsvGame>& games, int seasons)
{
    for (int season = 0; season < seasons; ++season) {
        store.inTransaction([&] {
            int index = 0;
            for (const CsvGame& game : games)
                entry::postGame(store, {game.week, game.away, game.home, boxFor(game, index++ + season)});
            store.zeroSeasonColumns();
            store.deleteAllScores();
        });
    }
}

// The 1997 season, all 240 games keyed in through the entry session from game 1 of week 1,
// on files holding `state.range(0)` past seasons.
void BM_ReplaySeason(benchmark::State& state)
{
    const std::vector<CsvGame> games = readSeason();
    if (games.size() != 240) {
        state.SkipWithError(("cannot read the 1997 season from " + g_seasonCsv).c_str());
        return;
    }
    SeasonFiles files;
    {
        data::SeasonStore store(files.pristine());
        addPastSeasons(store, games, static_cast<int>(state.range(0)));
        scheduleSeason(store, games);
        data::BookmarkFile(QDir(files.pristine()).filePath(data::BookmarkFile::kFileName)).write({1, 1});
    }

    double measured = 0;
    double anchor = 0;
    std::size_t postings = 0;
    for (auto _ : state) {
        auto store = files.fresh();
        const data::BookmarkFile bookmark(QDir(files.live()).filePath(data::BookmarkFile::kFileName));
        BareTransaction bare(files.live());

        // Each game's posting, then its bare transaction, so that both meet the disk as it is.
        double replay = 0;
        std::unique_ptr<entry::EntrySession> session;
        const auto openSession = [&] {
            session = std::make_unique<entry::EntrySession>(*store, bookmark);
            session->open();
        };
        Clock::time_point from = Clock::now();
        openSession();
        for (std::size_t i = 0; i < games.size(); ++i) {
            if (session->awayName() != games[i].away) {
                state.SkipWithError("the replay lost its place in the schedule");
                return;
            }
            const entry::BoxEntries entries = entry::test::entriesFor(boxFor(games[i], static_cast<int>(i)));
            if (session->save(entries).close && i + 1 < games.size())
                openSession();
            const auto posted = Clock::now();
            replay += seconds(from, posted);
            bare.run(games[i].away, games[i].home, games[i].awayScore, games[i].homeScore, true);
            from = Clock::now();
            anchor += seconds(posted, from);
        }
        state.SetIterationTime(replay);
        measured += replay;
        postings += games.size();
    }
    reportRatio(state, measured, anchor, postings);
}
BENCHMARK(BM_ReplaySeason)
    ->ArgName("past_seasons")
    ->Arg(0)
    ->Arg(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

// Accepts --season-csv=PATH besides Google Benchmark's own options.
int main(int argc, char** argv)
{
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--season-csv=", 13) == 0)
            g_seasonCsv = argv[i] + 13;
        else
            rest.push_back(argv[i]);
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
