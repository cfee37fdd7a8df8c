#include "data/added_columns.h"
#include "data/schema.h"
#include "data/season_store.h"
#include "data/season_store_query.h"

#include <QDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace tv::data {
namespace {

// Read and written by its columns' places in bookmarkColumns().
const std::string& recordedBookmarkQuery()
{
    static const std::string sql =
        "SELECT " + columnNames(bookmarkColumns()) + " FROM EntryBookmark ORDER BY rowid LIMIT 1";
    return sql;
}

// The record in the first row of `query` (recordedBookmarkQuery()), when there is one.
std::optional<RecordedBookmark> recordIn(SQLite::Statement& query)
{
    if (!query.executeStep())
        return std::nullopt;
    RecordedBookmark recorded;
    recorded.bookmark = {query.getColumn(0).getInt(), query.getColumn(1).getInt()};
    if (!query.getColumn(2).isNull() && !query.getColumn(3).isNull())
        recorded.previous = Bookmark{query.getColumn(2).getInt(), query.getColumn(3).getInt()};
    recorded.change =
        changeFromText(QString::fromStdString(query.getColumn(4).getString())).value_or(BookmarkChange::Edited);
    recorded.generation = query.getColumn(5).getInt64();
    return recorded;
}

constexpr const char* kRecordTableQuery = "SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = "
                                          "'EntryBookmark'";
constexpr const char* kRecordRemoval = "DELETE FROM EntryBookmark";

const std::string& recordInsertion()
{
    static const std::string sql = rowInsertion("INSERT", "EntryBookmark", bookmarkColumns());
    return sql;
}

// Binds to `insert` (recordInsertion()) the record of `next` following `current`; returns its
// generation.
std::int64_t bindRecord(SQLite::Statement& insert, const std::optional<RecordedBookmark>& current, const Bookmark& next,
                        BookmarkChange change)
{
    // A hand edit is already in GTL.tv: no file write can lag behind it.
    const std::optional<Bookmark> previous =
        current && change != BookmarkChange::Edited ? std::optional(current->bookmark) : std::nullopt;
    const std::int64_t generation = current ? current->generation + 1 : 1;
    insert.bind(1, next.week);
    insert.bind(2, next.game);
    if (previous) {
        insert.bind(3, previous->week);
        insert.bind(4, previous->game);
    }
    insert.bind(5, changeText(change).toStdString());
    insert.bind(6, static_cast<int64_t>(generation));
    return generation;
}

} // namespace

bool SeasonStore::hasScore(int week, const QString& away, const QString& home) const
{
    Query query = prepare("SELECT 1 FROM scores WHERE Week = ? AND Teamaway = ? AND Teamhome = ? LIMIT 1");
    query->bind(1, week);
    query->bind(2, away.toStdString());
    query->bind(3, home.toStdString());
    return query->executeStep();
}

std::optional<RecordedBookmark> readRecordedBookmark(SQLite::Database& db)
{
    // A file opened read-only keeps the tables it has: an old one has no record.
    if (!db.tableExists("EntryBookmark"))
        return std::nullopt;
    SQLite::Statement query(db, recordedBookmarkQuery());
    return recordIn(query);
}

std::int64_t writeRecordedBookmark(SQLite::Database& db, const Bookmark& next, BookmarkChange change)
{
    const std::optional<RecordedBookmark> current = readRecordedBookmark(db);
    db.exec(kRecordRemoval);
    SQLite::Statement insert(db, recordInsertion());
    const std::int64_t generation = bindRecord(insert, current, next, change);
    insert.exec();
    return generation;
}

// As readRecordedBookmark() and writeRecordedBookmark(), through the statements kept for the
// next Save.
std::optional<RecordedBookmark> SeasonStore::recordedBookmark() const
{
    if (!prepare(kRecordTableQuery)->executeStep())
        return std::nullopt;
    return recordIn(*prepare(recordedBookmarkQuery()));
}

std::int64_t SeasonStore::recordBookmark(const Bookmark& next, BookmarkChange change)
{
    requireWritable();
    const std::optional<RecordedBookmark> current = recordedBookmark();
    prepare(kRecordRemoval)->exec();
    Query insert = prepare(recordInsertion());
    const std::int64_t generation = bindRecord(*insert, current, next, change);
    insert->exec();
    return generation;
}

} // namespace tv::data
