#pragma once

#include "common/league_layout.h"

#include <QString>

namespace tv::data {

// The first start of a folder. tv.db, Teamhist.db and GTL.tv (week 1, game 1, whatever an old
// GTL.tv held) are made under temporary names, committed and synced, then renamed into place
// with tv.db last. A stop before the renames leaves only temporaries, which the next start
// removes before it creates afresh; a stop during them leaves Teamhist.db and the finished
// temporary tv.db, which the next start renames into place.
class SeasonFilesCreation {
public:
    explicit SeasonFilesCreation(QString folder, common::League league = common::League::Y1997)
        : m_folder(std::move(folder)), m_league(league)
    {
    }

    // Finishes or clears what a stopped creation left; call before looking at the files.
    void completeInterrupted() const;
    // Creates the three files; throws StoreError, leaving no file of ours behind.
    void create() const;

private:
    QString path(const char* name) const;
    QString temporary(const char* name) const;
    void removeTemporaries() const;
    void build() const;
    void writeBookmarkFile() const;

    QString m_folder;
    common::League m_league;
};

} // namespace tv::data
