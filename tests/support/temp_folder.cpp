/*
 * Keeps a season store and a bookmark file in a temporary folder for each test and fills the
 * season through the store's own calls. Its helpers log whole games, schedule weeks and join the
 * files' bytes, so that one comparison can tell whether they changed.
 */
#include "support/temp_folder.h"

#include "common/slots.h"

#include <QFile>

#include <tuple>

namespace tv::test {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // The marker lets a snapshot tell a missing file from an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return "<missing " + path.toUtf8() + ">";
    return file.readAll();
}

DataFolderTest::DataFolderTest(common::League league)
    : m_store(std::make_unique<data::SeasonStore>(m_dir.path(), league)),
      m_bookmark(m_dir.filePath(data::BookmarkFile::kFileName))
{
}

void DataFolderTest::reopenStore()
{
    // The old store must be gone before the new one opens the same files; a plain assignment would
    // construct the new one first.
    m_store.reset();
    m_store = std::make_unique<data::SeasonStore>(m_dir.path());
}

QByteArray DataFolderTest::snapshotFiles() const
{
    return readFile(path(data::SeasonStore::kSeasonFile)) + "|" + readFile(path(data::SeasonStore::kHistoryFile)) +
           "|" + readFile(path(data::BookmarkFile::kFileName));
}

void DataFolderTest::logGame(const data::ScoreRow& score)
{
    const auto count = [](data::WinLossTie& record, std::int64_t own, std::int64_t other) {
        (own > other ? record.wins : own < other ? record.losses : record.ties) += 1;
    };
    m_store->inTransaction([&] {
        m_store->appendScore(score);
        // Each game is seen from both sides: 14 to 10 adds a win for one team and, with the scores
        // swapped, a loss for the other. Both names must be teams of the store.
        for (const auto& [team, own, opponent, other] :
             {std::tuple{score.away, score.awayScore, score.home, score.homeScore},
              std::tuple{score.home, score.homeScore, score.away, score.awayScore}}) {
            data::TeamRow row = *m_store->team(team);
            count(row.season, own, other);
            m_store->saveTeam(row);
            data::HistoryRow delta;
            count(delta, own, other);
            m_store->addToHistory(team, opponent, delta);
        }
    });
}

void DataFolderTest::scheduleWeek(int week, const std::vector<std::pair<QString, QString>>& games)
{
    std::vector<data::WeekSlot> slots;
    int game = 1;
    for (const auto& [away, home] : games) {
        // Slots are kept per team, so each pair yields two, under the away and home ordinals of
        // its game number.
        slots.push_back({common::awayOrdinal(game), away});
        slots.push_back({common::homeOrdinal(game), home});
        ++game;
    }
    m_store->saveWeekSlots(week, slots);
}

} // namespace tv::test
