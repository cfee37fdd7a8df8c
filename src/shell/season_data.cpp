/*
 * Opens a season folder in two steps and collects the outcome in one structure instead of letting
 * exceptions out of the steps it guards. openSeasonFiles either yields a store or an error;
 * completeOpening needs that store and may add an error or a note while keeping it. openSeasonData
 * runs both, skipping the second when the first was refused.
 */
#include "shell/season_data.h"

#include "data/bookmark_commit.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"

#include <QDir>

namespace tv::shell {

SeasonData openSeasonFiles(const QString& folder, std::optional<common::League> league)
{
    SeasonData opened;
    try {
        opened.store = std::make_unique<data::SeasonStore>(folder, league.value_or(common::League::Y1997));
    } catch (const std::exception& e) {
        opened.error = QString::fromUtf8(e.what());
        return opened;
    }
    // Checked only when a league was asked for; otherwise the store's own league is accepted.
    if (league && opened.store->layout().league != *league) {
        const common::LeagueLayout& asked = common::leagueLayout(*league);
        opened.error = QStringLiteral("%1 holds a season of %2, not of %3; --league %4 creates a season only in a "
                                      "folder that holds none.")
                           .arg(QDir::toNativeSeparators(folder), opened.store->layout().title, asked.title, asked.key);
        // Dropped only after the message is built, since that reads the store's layout.
        opened.store.reset();
        opened.otherLeague = true;
    }
    return opened;
}

// The store must not be null.
void completeOpening(SeasonData& opened)
{
    const data::BookmarkFile bookmark(QDir(opened.store->folder()).filePath(data::BookmarkFile::kFileName));
    try {
        opened.note = data::reconcileBookmarkFile(*opened.store, bookmark);
    } catch (const std::exception& e) {
        opened.error = QStringLiteral("The entry bookmark could not be compared with the data: %1")
                           .arg(QString::fromUtf8(e.what()));
    }
    // A bookmark error is kept and the refusal follows it after a blank line, so the user sees
    // both.
    if (const QString refusal = opened.store->writeRefusal(); !refusal.isEmpty())
        opened.error = opened.error.isEmpty() ? refusal : opened.error + QStringLiteral("\n\n") + refusal;
}

SeasonData openSeasonData(const QString& folder, std::optional<common::League> league)
{
    SeasonData opened = openSeasonFiles(folder, league);
    if (opened.store)
        completeOpening(opened);
    return opened;
}

} // namespace tv::shell
