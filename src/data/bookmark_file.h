#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tv::data {

// The next game to be entered: a week and a game within it.
struct Bookmark {
    int week = 1;
    int game = 1;
    bool operator==(const Bookmark&) const = default;
};

enum class BookmarkStatus { Read, Missing, Empty, Unreadable };

struct BookmarkReading {
    BookmarkStatus status = BookmarkStatus::Missing;
    Bookmark bookmark; // meaningful only when status is Read
};

// Reads "12\r\n3\r\n" (or "12,3") as week 12, game 3: two whole numbers, leading spaces and
// line ends skipped, each ended by a comma, a space or a line end. Values are not range-checked.
std::optional<Bookmark> parseBookmark(const QByteArray& text);
QByteArray formatBookmark(const Bookmark& bookmark);

// The bookmark file GTL.tv. Each call opens, uses and closes the file.
class BookmarkFile {
public:
    static constexpr const char* kFileName = "GTL.tv";
    // Two short numbers take a few bytes; anything much longer is not a bookmark.
    static constexpr qint64 kLargestSize = 64;

    explicit BookmarkFile(QString path) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }
    BookmarkReading read() const;
    // Writes the whole file in place, without a sync of its own: it follows the bookmark recorded
    // in tv.db, which is durable, and an opening mends it from there when it was cut off or lost.
    // False when it could not be written, with why in `failure` when given ("the disk is full").
    bool write(const Bookmark& bookmark, QString* failure = nullptr) const;

private:
    QString m_path;
};

} // namespace tv::data
