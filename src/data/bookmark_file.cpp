/*
 * Converts a bookmark between text and a pair of numbers, and moves that text to and from disk.
 * Reading limits the size, tells missing, unreadable and blank files apart, then parses; writing
 * formats the pair and overwrites the file. Numbers within the range of a short parse back to the
 * pair they were formatted from.
 */
#include "data/bookmark_file.h"

#include "common/checked_files.h"

#include <limits>

namespace tv::data {
namespace {

bool isSeparator(char c)
{
    return c == ',' || c == ' ' || c == '\r' || c == '\n';
}

std::optional<int> nextNumber(const QByteArray& text, qsizetype& at)
{
    // Commas are not skipped here, so in "12,,3" the second call starts on a comma, finds an empty
    // number and fails.
    while (at < text.size() && (text[at] == ' ' || text[at] == '\r' || text[at] == '\n'))
        ++at;
    const qsizetype start = at;
    while (at < text.size() && !isSeparator(text[at]))
        ++at;
    bool ok = false;
    const int value = text.mid(start, at - start).toInt(&ok);
    if (at < text.size() && text[at] == ',')
        ++at;
    // Empty text fails toInt, and 40000 is refused for lying outside -32768 to 32767.
    if (!ok || value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Bookmark> parseBookmark(const QByteArray& text)
{
    qsizetype at = 0;
    const auto week = nextNumber(text, at);
    if (!week)
        return std::nullopt;
    const auto game = nextNumber(text, at);
    if (!game)
        return std::nullopt;
    // Text after the second number is ignored.
    return Bookmark{*week, *game};
}

QByteArray formatBookmark(const Bookmark& bookmark)
{
    return QByteArray::number(bookmark.week) + "\r\n" + QByteArray::number(bookmark.game) + "\r\n";
}

BookmarkReading BookmarkFile::read() const
{
    const common::FileContents file = common::readRegularFile(m_path, kLargestSize);
    if (file.status == common::FileContents::Status::Missing)
        return {BookmarkStatus::Missing, {}};
    if (file.status != common::FileContents::Status::Read)
        return {BookmarkStatus::Unreadable, {}};
    // Tested before parsing, which would refuse blank text and make it Unreadable.
    if (file.bytes.trimmed().isEmpty())
        return {BookmarkStatus::Empty, {}};
    const auto bookmark = parseBookmark(file.bytes);
    if (!bookmark)
        return {BookmarkStatus::Unreadable, {}};
    return {BookmarkStatus::Read, *bookmark};
}

bool BookmarkFile::write(const Bookmark& bookmark, QString* failure) const
{
    const QString why = common::overwriteFile(m_path, formatBookmark(bookmark));
    // Success clears the caller's text, since `why` is then empty.
    if (failure)
        *failure = why;
    return why.isEmpty();
}

} // namespace tv::data
