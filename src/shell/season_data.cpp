#include "shell/season_data.h"

#include "data/bookmark_commit.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"

#include <QDir>

namespace tv::shell {

SeasonData openSeasonFiles(const QString& folder)
{
    SeasonData opened;
    try {
        opened.store = std::make_unique<data::SeasonStore>(folder);
    } catch (const std::exception& e) {
        opened.error = QString::fromUtf8(e.what());
    }
    return opened;
}

void completeOpening(SeasonData& opened)
{
    const data::BookmarkFile bookmark(QDir(opened.store->folder()).filePath(data::BookmarkFile::kFileName));
    try {
        opened.note = data::reconcileBookmarkFile(*opened.store, bookmark);
    } catch (const std::exception& e) {
        opened.error = QStringLiteral("The entry bookmark could not be compared with the data: %1")
                           .arg(QString::fromUtf8(e.what()));
    }
    if (const QString refusal = opened.store->writeRefusal(); !refusal.isEmpty())
        opened.error = opened.error.isEmpty() ? refusal : opened.error + QStringLiteral("\n\n") + refusal;
}

SeasonData openSeasonData(const QString& folder)
{
    SeasonData opened = openSeasonFiles(folder);
    if (opened.store)
        completeOpening(opened);
    return opened;
}

} // namespace tv::shell
