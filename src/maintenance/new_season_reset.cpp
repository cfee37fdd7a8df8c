#include "maintenance/new_season_reset.h"

#include "data/bookmark_file.h"
#include "data/season_store.h"

#include <QDir>

#include <exception>

namespace tv::maintenance {

QString resetStatusText(ResetStep step)
{
    switch (step) {
    case ResetStep::Schedule:
        return QStringLiteral("reseting Schedule.......");
    case ResetStep::TeamInformation:
        return QStringLiteral("reseting Team Info.......");
    case ResetStep::Scores:
        return QStringLiteral("reseting Scores.......");
    case ResetStep::Bookmark:
        return QStringLiteral("reseting Bookmarks.......");
    }
    return {};
}

void resetSeason(data::SeasonStore& store, const data::BookmarkFile& bookmark,
                 const std::function<void(ResetStep)>& announce)
{
    try {
        store.inTransaction([&] {
            announce(ResetStep::Schedule);
            store.clearSchedule();
            announce(ResetStep::TeamInformation);
            store.zeroSeasonColumns();
            announce(ResetStep::Scores);
            store.deleteAllScores();
            store.deleteAllStoredGames();
        });
    } catch (const std::exception& e) {
        throw ResetError(QStringLiteral("The season could not be reset: %1\n\nNothing has been changed.")
                             .arg(QString::fromUtf8(e.what()))
                             .toStdString());
    }

    announce(ResetStep::Bookmark);
    if (!bookmark.write({1, 1})) {
        throw ResetError(QStringLiteral("The schedule, the season figures and the scores have been reset, but the "
                                        "entry bookmark %1 could not be written.\n\nPress Reset Stats again to "
                                        "write it.")
                             .arg(QDir::toNativeSeparators(bookmark.path()))
                             .toStdString());
    }
}

} // namespace tv::maintenance
