#include "shell/season_data.h"

#include "data/bookmark_commit.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"

#include <QDir>
#include <QFileInfo>

namespace tv::shell {

SeasonData openSeasonData(const QString& folder)
{
    const QDir dir(folder);
    const bool fresh = !QFileInfo::exists(dir.filePath(data::SeasonStore::kSeasonFile)) &&
                       !QFileInfo::exists(dir.filePath(data::SeasonStore::kHistoryFile));
    SeasonData opened;
    try {
        opened.store = std::make_unique<data::SeasonStore>(folder);
    } catch (const std::exception& e) {
        opened.error = QString::fromUtf8(e.what());
        return opened;
    }
    const data::BookmarkFile bookmark(dir.filePath(data::BookmarkFile::kFileName));
    if (fresh && bookmark.read().status == data::BookmarkStatus::Missing && !bookmark.write({1, 1}))
        opened.error = QStringLiteral("The bookmark %1 could not be created.").arg(bookmark.path());
    try {
        opened.note = data::reconcileBookmarkFile(*opened.store, bookmark);
    } catch (const std::exception& e) {
        opened.error = QStringLiteral("The entry bookmark could not be compared with the data: %1")
                           .arg(QString::fromUtf8(e.what()));
    }
    return opened;
}

} // namespace tv::shell
