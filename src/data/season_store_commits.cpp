#include "data/added_columns.h"
#include "data/schema.h"
#include "data/season_store.h"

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

} // namespace

bool SeasonStore::hasScore(int week, const QString& away, const QString& home) const
{
    SQLite::Statement query(db(), "SELECT 1 FROM scores WHERE Week = ? AND Teamaway = ? AND Teamhome = ? LIMIT 1");
    query.bind(1, week);
    query.bind(2, away.toStdString());
    query.bind(3, home.toStdString());
    return query.executeStep();
}

std::optional<RecordedBookmark> readRecordedBookmark(SQLite::Database& db)
{
    // A file opened read-only keeps the tables it has: an old one has no record.
    if (!db.tableExists("EntryBookmark"))
        return std::nullopt;
    SQLite::Statement query(db, recordedBookmarkQuery());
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

std::int64_t writeRecordedBookmark(SQLite::Database& db, const Bookmark& next, BookmarkChange change)
{
    const std::optional<RecordedBookmark> current = readRecordedBookmark(db);
    // A hand edit is already in GTL.tv: no file write can lag behind it.
    const std::optional<Bookmark> previous =
        current && change != BookmarkChange::Edited ? std::optional(current->bookmark) : std::nullopt;
    const std::int64_t generation = current ? current->generation + 1 : 1;
    db.exec("DELETE FROM EntryBookmark");
    SQLite::Statement insert(db, rowInsertion("INSERT", "EntryBookmark", bookmarkColumns()));
    insert.bind(1, next.week);
    insert.bind(2, next.game);
    if (previous) {
        insert.bind(3, previous->week);
        insert.bind(4, previous->game);
    }
    insert.bind(5, changeText(change).toStdString());
    insert.bind(6, static_cast<int64_t>(generation));
    insert.exec();
    return generation;
}

std::optional<RecordedBookmark> SeasonStore::recordedBookmark() const
{
    return readRecordedBookmark(db());
}

std::int64_t SeasonStore::recordBookmark(const Bookmark& next, BookmarkChange change)
{
    requireWritable();
    return writeRecordedBookmark(db(), next, change);
}

} // namespace tv::data
