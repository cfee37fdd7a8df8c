#pragma once

#include "data/recorded_bookmark.h"
#include "data/records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace SQLite {
class Database;
}

namespace tv::data {

// A failure of the store, worded for the user.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A table as stored: its column names and every row's values as text (numbers in SQLite's
// own decimal form, empty for NULL).
struct StoredTable {
    QString name;
    QStringList columns;
    std::vector<QStringList> rows;
};

struct HistoryEntry {
    QString team;
    QString opponent;
    WinLossTie record;
};
struct StoredGame;
struct StoredMargin;
struct PostedGame;
struct PostedScore;
class SeasonFiles;

// Owns the tables of both database files, tv.db with Teamhist.db attached (held by SeasonFiles),
// and every SQL statement the program runs over them. Nothing is cached: every read sees what was last committed.
// Team names reach SQL only as bound values, or as history table names through one quoting
// helper. Methods throw StoreError (a full disk as "the disk is full": every write runs in a
// transaction) or SQLite's own exception for a failing disk.
class SeasonStore {
public:
    static constexpr const char* kSeasonFile = "tv.db";
    static constexpr const char* kHistoryFile = "Teamhist.db";

    // Opens the two files in `folder`, creating both with the initial contents of `newSeason`'s
    // layout when neither exists. Refuses, touching nothing, when only one exists or either is
    // not ours.
    explicit SeasonStore(const QString& folder, common::League newSeason = common::League::Y1997);
    ~SeasonStore();
    SeasonStore(const SeasonStore&) = delete;
    SeasonStore& operator=(const SeasonStore&) = delete;

    QString folder() const;
    // The league layout the open files follow (recorded in them; 1997 when they record none).
    const common::LeagueLayout& layout() const;

    // Empty when the files may be written; otherwise why not, worded for the user. Screens and
    // commands ask before writing; every writing method of the store refuses with this text.
    QString writeRefusal() const;
    // Empty when the files may be replaced by another set (replaceFiles): the storage takes
    // writes, even where the files themselves must not be written (damage, a journal not theirs).
    QString replaceRefusal() const;
    // The checks of the files' contents, which the opening leaves until the first write or
    // writeRefusal() (data/season_files.h); run now.
    void completeOpeningChecks() const;

    // Runs `work` as one transaction over both files: all of it is committed, or on any
    // exception none of it. A call inside `work` joins the outer transaction.
    void inTransaction(const std::function<void()>& work);

    // `listener` is called as each write of this store commits, and after a restore has put
    // other files in place: whatever shows the season reads it again. It runs inside the commit,
    // so it must not use the store or throw; it is for asking a read later. One at a time.
    void setCommitListener(std::function<void()> listener);

    // Teams, in stored order.
    QStringList teamNames() const;
    std::vector<TeamRow> teams() const;
    std::optional<TeamRow> team(const QString& name) const;
    // Whether any team has yards this season: a season posted from scores alone has none.
    bool holdsBoxFigures() const;
    void saveTeam(const TeamRow& row);
    void zeroSeasonColumns();

    // Head-to-head history: one table per team, one row per opponent.
    bool hasHistoryTable(const QString& team) const;
    std::optional<HistoryRow> history(const QString& team, const QString& opponent) const;
    void addToHistory(const QString& team, const QString& opponent, const HistoryRow& delta);

    // Schedule: week n is the n-th row in stored order.
    int weekCount() const;
    std::optional<WeekRow> week(int position) const;
    std::vector<WeekRow> weeks() const;
    // Writes the given slots of the n-th row; the others keep their teams.
    void saveWeekSlots(int position, const std::vector<WeekSlot>& slots);
    void clearSchedule();

    // The log of posted scores. appendScore gives the new row's rowid.
    std::int64_t appendScore(const ScoreRow& score);
    std::vector<ScoreRow> scoresOfWeek(int week) const;
    std::vector<ScoreRow> allScores() const;
    int scoreCount() const;
    void deleteAllScores();
    // Whether the scores log holds the game of `away` at `home` in `week`.
    bool hasScore(int week, const QString& away, const QString& home) const;

    // The entry bookmark committed with the data; none until one is recorded.
    std::optional<RecordedBookmark> recordedBookmark() const;
    // Records `next` inside the current transaction, so that it lands with the data or not at
    // all; GTL.tv is written after the commit (data/bookmark_commit.h). Returns its generation.
    std::int64_t recordBookmark(const Bookmark& next, BookmarkChange change);

    // Last season's final ratings (season_store_ratings.cpp); storing replaces them all.
    std::vector<CarriedRating> carriedRatings() const;
    void storeCarriedRatings(const std::vector<CarriedRating>& ratings);
    // Differs from any earlier value once anything has been written to tv.db since, by this
    // program or another, or the files have been replaced: what was read before that may be
    // reused until it changes.
    std::array<std::int64_t, 3> seasonFileVersion() const;

    // Posted games' stored entries (GameBox, season_store_game_box.cpp), one per scores row.
    void storeGame(const StoredGame& game);
    std::vector<PostedGame> postedGames() const;
    // The same rows without their entries read whole.
    std::vector<PostedScore> postedScores() const;
    std::optional<StoredGame> storedGame(std::int64_t scoresRow) const;
    // The stored entries naming either team on either side, in posting order, as far as their
    // Mov goes.
    std::vector<StoredMargin> storedMarginsOf(const QString& team, const QString& other) const;
    // Changes the Mov figures of a stored entry, as a replay of its teams' games works them out.
    void setMovBefore(std::int64_t scoresRow, double awayMovBefore, double homeMovBefore);
    // Changes the scores row in place, keeping its place in posting order.
    void setScore(std::int64_t scoresRow, std::int64_t awayScore, std::int64_t homeScore);
    // Removes the scores row and its stored entry.
    void deleteGame(std::int64_t scoresRow);
    void deleteAllStoredGames();

    // One division's standings, best first; `division` is one of the layout's divisions.
    std::vector<StandingRow> standings(const QString& division) const;

    // Season data in and out (season_store_exchange.cpp).
    // Runs `copy` while one read transaction holds both files still, so that files copied
    // meanwhile are one consistent set (files open read-only are still as they are).
    void holdFilesStill(const std::function<void()>& copy) const;
    // Every table of tv.db, in name order, with its columns and its rows as stored.
    std::vector<StoredTable> seasonTables() const;
    // The head-to-head history, one row per team and opponent.
    std::vector<HistoryEntry> historyEntries() const;
    // Closes the files, puts the set staged from `source` in their place (data/file_replacement.h)
    // and opens them again. Throws StoreError, the current files unchanged, when the set could
    // not be staged.
    void replaceFiles(const QString& source);

    // Web addresses.
    std::vector<TeamUrl> teamUrls() const;
    std::optional<QString> weatherUrl(const QString& team) const;
    void setWeatherUrl(const QString& team, const QString& url);
    std::optional<QString> lineUrl() const;
    void setLineUrl(const QString& url);

private:
    class Query;
    struct CachedStatement;
    // Each statement is prepared once and kept, keyed by its text.
    Query prepare(const std::string& sql) const;
    // The same, stepped through SQLite's C interface: for reads of many rows.
    class RawQuery;
    RawQuery prepareRaw(const std::string& sql) const;
    void requireHistoryTable(const QString& team) const;
    // Whether the files have GameBox: files opened read-only from before entries were kept have none.
    bool holdsEntryTable() const;
    // Throws StoreError with writeRefusal() when the files are open read-only.
    void requireWritable() const;
    // A screen's write of one thing, in its own transaction. Where the commit reports an error,
    // the files decide: it stands as saved when `holds` finds the new values, else the error passes.
    void writeAndCheck(const std::function<void()>& write, const std::function<bool()>& holds);
    SQLite::Database& db() const;
    // On every connection the files get: each commit calls m_commitListener.
    void listenForCommits();

    std::unique_ptr<SeasonFiles> m_files;
    // Declared after m_files: the statements are finalised before the database closes.
    mutable std::unordered_map<std::string, CachedStatement> m_statements;
    int m_transactionDepth = 0;
    std::function<void()> m_commitListener;
    // Counts the times the files were put back by another set (replaceFiles()).
    std::int64_t m_replacements = 0;
};

} // namespace tv::data
