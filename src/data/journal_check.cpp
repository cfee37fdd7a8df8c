#include "data/journal_check.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdint>
#include <optional>

namespace tv::data {
namespace {

// The layout of SQLite's rollback journal and database header.
constexpr std::array<unsigned char, 8> kJournalMagic = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::uint32_t kUnsyncedRecordCount = 0xffffffff;
constexpr int kHeaderBytes = 28;
constexpr int kChangeCounterOffset = 24;
constexpr int kPageSizeOffset = 16;

std::optional<std::uint32_t> bigEndian32(const QByteArray& bytes, qint64 at)
{
    if (at < 0 || at + 4 > bytes.size())
        return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<qsizetype>(at + i)]);
    return value;
}

bool magicAt(const QByteArray& bytes, qint64 at)
{
    if (at < 0 || at + 8 > bytes.size())
        return false;
    for (int i = 0; i < 8; ++i) {
        if (static_cast<unsigned char>(bytes[static_cast<qsizetype>(at + i)]) != kJournalMagic[i])
            return false;
    }
    return true;
}

QByteArray readAll(const QString& path, qint64 limit = -1)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return limit < 0 ? file.readAll() : file.read(limit);
}

// A journal of a transaction over several files names their common super-journal at its
// end; once that is gone the transaction was committed and the journal is not played back.
bool superJournalGone(const QByteArray& journal, const QString& databasePath)
{
    const qint64 size = journal.size();
    if (!magicAt(journal, size - 8))
        return false;
    const auto length = bigEndian32(journal, size - 16);
    if (!length || *length == 0 || *length > size - 16)
        return false;
    const QByteArray name = journal.mid(size - 16 - *length, *length);
    const QString path = QFile::decodeName(name.left(name.indexOf('\0') < 0 ? name.size() : name.indexOf('\0')));
    return !QFileInfo::exists(QFileInfo(databasePath).dir().absoluteFilePath(path));
}

struct JournalPages {
    std::uint32_t pageSize = 0;
    std::uint32_t originalPages = 0; // the file's size in pages when the transaction began
    std::uint32_t records = 0;
    std::optional<std::uint32_t> firstPageCounter; // page 1's change counter as it was
};

std::optional<JournalPages> readPages(const QByteArray& journal)
{
    const auto sectorSize = bigEndian32(journal, 20);
    const auto pageSize = bigEndian32(journal, 24);
    if (!sectorSize || !pageSize || *pageSize < 512 || *pageSize > 65536 || (*pageSize & (*pageSize - 1)) ||
        *sectorSize < 32 || *sectorSize > 65536)
        return std::nullopt;
    JournalPages pages;
    pages.pageSize = *pageSize;
    pages.originalPages = bigEndian32(journal, 16).value_or(0);
    const qint64 recordSize = qint64(*pageSize) + 8;
    qint64 header = 0;
    while (magicAt(journal, header) && header + kHeaderBytes <= journal.size()) {
        std::uint32_t count = bigEndian32(journal, header + 8).value_or(0);
        const qint64 first = header + *sectorSize;
        if (count == kUnsyncedRecordCount)
            count = static_cast<std::uint32_t>(std::max<qint64>(0, (journal.size() - first) / recordSize));
        if (count == 0)
            break;
        for (std::uint32_t i = 0; i < count; ++i) {
            const qint64 record = first + i * recordSize;
            const auto page = bigEndian32(journal, record);
            if (!page || record + recordSize > journal.size())
                return pages;
            ++pages.records;
            if (*page == 1 && !pages.firstPageCounter)
                pages.firstPageCounter = bigEndian32(journal, record + 4 + kChangeCounterOffset);
        }
        const qint64 end = first + count * recordSize;
        header = (end + *sectorSize - 1) / *sectorSize * *sectorSize;
    }
    return pages;
}

} // namespace

JournalFinding inspectJournal(const QString& databasePath)
{
    const QByteArray journal = readAll(databasePath + QStringLiteral("-journal"));
    // SQLite passes over a journal that is empty, zeroed at its start or not one of its own.
    if (journal.isEmpty() || journal[0] == '\0' || !magicAt(journal, 0))
        return JournalFinding::None;
    if (superJournalGone(journal, databasePath))
        return JournalFinding::None;
    const auto pages = readPages(journal);
    if (!pages)
        return JournalFinding::None;

    const QByteArray header = readAll(databasePath, 100);
    const qint64 fileSize = QFileInfo(databasePath).size();
    if (pages->records == 0) {
        // Nothing to put back; only the file's length would be set to what it was.
        return fileSize == qint64(pages->originalPages) * pages->pageSize ? JournalFinding::None
                                                                          : JournalFinding::Foreign;
    }
    if (!pages->firstPageCounter) {
        // Pages written out before the first page was journalled: a save cut off early.
        return JournalFinding::Recovery;
    }
    const auto counter = bigEndian32(header, kChangeCounterOffset);
    const auto storedPageSize =
        header.size() >= 100 ? std::optional<std::uint32_t>((static_cast<unsigned char>(header[kPageSizeOffset]) << 8) |
                                                            static_cast<unsigned char>(header[kPageSizeOffset + 1]))
                             : std::nullopt;
    if (!counter || !storedPageSize)
        return JournalFinding::Foreign;
    const std::uint32_t filePageSize = *storedPageSize == 1 ? 65536 : *storedPageSize;
    // A save cut off after its commit began has moved the counter on by one; one cut off
    // before has not. Any other counter belongs to another state of the file.
    const std::uint32_t before = *pages->firstPageCounter;
    if (filePageSize == pages->pageSize && (*counter == before || *counter == before + 1))
        return JournalFinding::Recovery;
    return JournalFinding::Foreign;
}

} // namespace tv::data
