#include "support/temp_folder.h"

#include "common/slots.h"

#include <QFile>

namespace tv::test {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing " + path.toUtf8() + ">";
    return file.readAll();
}

DataFolderTest::DataFolderTest()
    : m_store(std::make_unique<data::SeasonStore>(m_dir.path())),
      m_bookmark(m_dir.filePath(data::BookmarkFile::kFileName))
{
}

void DataFolderTest::reopenStore()
{
    m_store.reset();
    m_store = std::make_unique<data::SeasonStore>(m_dir.path());
}

QByteArray DataFolderTest::snapshotFiles() const
{
    return readFile(path(data::SeasonStore::kSeasonFile)) + "|" + readFile(path(data::SeasonStore::kHistoryFile)) +
           "|" + readFile(path(data::BookmarkFile::kFileName));
}

void DataFolderTest::scheduleWeek(int week, const std::vector<std::pair<QString, QString>>& games)
{
    std::vector<data::WeekSlot> slots;
    int game = 1;
    for (const auto& [away, home] : games) {
        slots.push_back({common::awayOrdinal(game), away});
        slots.push_back({common::homeOrdinal(game), home});
        ++game;
    }
    m_store->saveWeekSlots(week, slots);
}

} // namespace tv::test
