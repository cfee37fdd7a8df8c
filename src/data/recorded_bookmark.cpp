/*
 * Decides how the bookmark in GTL.tv and the one recorded with the data are brought back into
 * agreement, and words the note for the user. reconcileBookmark writes nothing itself: it returns
 * an action and the bookmark both sides are to hold, for the caller to carry out. The kinds of
 * change go to text and back through one table.
 */
#include "data/recorded_bookmark.h"

#include <array>
#include <utility>

namespace tv::data {
namespace {

// An enumerator left out here still compiles, but changeText then gives an empty string for it and
// changeFromText cannot return it.
constexpr std::array<std::pair<BookmarkChange, const char*>, 6> kChangeTexts = {{
    {BookmarkChange::Created, "created"},
    {BookmarkChange::Posting, "posting"},
    {BookmarkChange::Reset, "reset"},
    {BookmarkChange::Edited, "edited"},
    {BookmarkChange::Correction, "correction"},
    {BookmarkChange::Import, "import"},
}};

} // namespace

QString changeText(BookmarkChange change)
{
    for (const auto& [value, text] : kChangeTexts) {
        if (value == change)
            return QString::fromLatin1(text);
    }
    return {};
}

std::optional<BookmarkChange> changeFromText(const QString& text)
{
    for (const auto& [value, name] : kChangeTexts) {
        if (text == QLatin1String(name))
            return value;
    }
    return std::nullopt;
}

BookmarkReconciliation reconcileBookmark(const BookmarkReading& file, const std::optional<RecordedBookmark>& recorded)
{
    if (file.status != BookmarkStatus::Read && !recorded)
        return {BookmarkAction::None, Bookmark{}};
    // The test above has dealt with the case of no record, so `recorded` holds a value here.
    if (file.status != BookmarkStatus::Read)
        return {BookmarkAction::CompleteFile, recorded->bookmark};
    if (!recorded)
        return {BookmarkAction::RecordFile, file.bookmark};
    if (file.bookmark == recorded->bookmark)
        return {BookmarkAction::None, file.bookmark};
    // With week 3, game 5 recorded and game 4 as its predecessor, a file naming game 4 is moved on
    // to game 5, while one naming game 9 is kept and recorded.
    if (recorded->previous && file.bookmark == *recorded->previous)
        return {BookmarkAction::CompleteFile, recorded->bookmark};
    return {BookmarkAction::RecordFile, file.bookmark};
}

QString completionNote(const RecordedBookmark& recorded)
{
    switch (recorded.change) {
    case BookmarkChange::Posting:
        // The game that was saved is the one the bookmark named before the change; without it the
        // general note below is used.
        if (recorded.previous) {
            return QStringLiteral("Game %1 of week %2 was saved, but the entry bookmark was not moved on past it. It "
                                  "now names the next game.")
                .arg(recorded.previous->game)
                .arg(recorded.previous->week);
        }
        break;
    case BookmarkChange::Reset:
        return QStringLiteral("The season was reset, but the entry bookmark was not set back. It now names week 1, "
                              "game 1.");
    default:
        break;
    }
    return QStringLiteral("The entry bookmark had not been moved on with the data saved last. It now names week %1, "
                          "game %2.")
        .arg(recorded.bookmark.week)
        .arg(recorded.bookmark.game);
}

} // namespace tv::data
