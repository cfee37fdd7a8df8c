#pragma once

#include "data/bookmark_file.h"
#include "data/season_store.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace tv::test {

// A fresh data folder per test, with the store opened on new initial contents of a layout.
class DataFolderTest : public ::testing::Test {
protected:
    explicit DataFolderTest(common::League league = common::League::Y1997);

    QString path(const QString& fileName) const { return m_dir.filePath(fileName); }
    QString folder() const { return m_dir.path(); }
    data::SeasonStore& store() { return *m_store; }
    data::BookmarkFile& bookmark() { return m_bookmark; }

    // Closes and reopens the store, as a new run of the program would.
    void reopenStore();
    void closeStore() { m_store.reset(); }

    // Both data files and the bookmark, byte for byte (for all-or-nothing checks).
    QByteArray snapshotFiles() const;

    // One game in the scores log with the records and history that go with it, so that the
    // season still adds up when the files are opened again.
    void logGame(const data::ScoreRow& score);

    // Schedules one week's games: pairs of away and home team names from game 1 on.
    void scheduleWeek(int week, const std::vector<std::pair<QString, QString>>& games);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<data::SeasonStore> m_store;
    data::BookmarkFile m_bookmark;
};

QByteArray readFile(const QString& path);

} // namespace tv::test
