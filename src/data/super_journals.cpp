#include "data/super_journals.h"

#include "data/season_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace tv::data {
namespace {

// A journal ends with the super-journal's name, its length, a checksum and this magic.
constexpr unsigned char kJournalMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr qint64 kTrailerSize = 16;

// A journal whose header SQLite has zeroed, or an empty one, is never played back.
bool mayBeHot(const QString& journalPath)
{
    QFile journal(journalPath);
    char first = 0;
    return journal.open(QIODevice::ReadOnly) && journal.getChar(&first) && first != 0;
}

} // namespace

QString superJournalNamedBy(const QString& journalPath)
{
    QFile journal(journalPath);
    if (!journal.open(QIODevice::ReadOnly) || journal.size() < kTrailerSize)
        return {};
    const qint64 size = journal.size();
    journal.seek(size - kTrailerSize);
    const QByteArray trailer = journal.read(kTrailerSize);
    if (trailer.size() != kTrailerSize ||
        trailer.mid(8) != QByteArray(reinterpret_cast<const char*>(kJournalMagic), sizeof kJournalMagic))
        return {};
    const quint32 length = qFromBigEndian<quint32>(trailer.constData());
    if (length == 0 || length > size - kTrailerSize)
        return {};
    journal.seek(size - kTrailerSize - length);
    QByteArray name = journal.read(length);
    if (const qsizetype end = name.indexOf('\0'); end >= 0)
        name.truncate(end);
    return QFileInfo(QString::fromUtf8(name)).fileName();
}

QStringList orphanedSuperJournals(const QString& folder)
{
    const QDir dir(folder);
    QStringList named;
    for (const char* file : {SeasonStore::kSeasonFile, SeasonStore::kHistoryFile}) {
        const QString journal = dir.filePath(QString::fromLatin1(file) + QLatin1String("-journal"));
        if (!mayBeHot(journal))
            continue;
        const QString name = superJournalNamedBy(journal);
        if (name.isEmpty())
            return {};
        named << name;
    }
    QStringList orphans;
    // Matched by hand, as a name filter would match them, without making a pattern of it.
    const QString prefix = QString::fromLatin1(SeasonStore::kSeasonFile) + QLatin1String("-mj");
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (entry.startsWith(prefix, Qt::CaseInsensitive) && !named.contains(entry))
            orphans << entry;
    }
    return orphans;
}

void removeOrphanedSuperJournals(const QString& folder)
{
    for (const QString& orphan : orphanedSuperJournals(folder))
        QFile::remove(QDir(folder).filePath(orphan));
}

} // namespace tv::data
