/*
 * Writes the season into a folder as CSV files: the stored tables, a readable list of results and
 * the team history. exportSeason first builds each file in memory as a CsvOut and only then hands
 * them all to writeAll, so trouble in reading the store comes before any file is written. The
 * schedule table is replaced by a list of its games, while the stored games are written as they
 * are and, where possible, again as results.
 */
#include "exchange/season_export.h"

#include "common/checked_files.h"
#include "common/league.h"
#include "common/slots.h"
#include "data/season_store.h"
#include "entry/box_score.h"
#include "exchange/csv_file.h"

#include <QDir>
#include <QFile>

#include <optional>
#include <stdexcept>
#include <vector>

namespace tv::exchange {
namespace {

// These must match the store's table names, letter case included; a table that matches neither is
// written just as stored.
constexpr const char* kScheduleTable = "Schedule";
constexpr const char* kStoredGamesTable = "GameBox";

struct CsvOut {
    QString name;
    QByteArray bytes;

    void add(const QStringList& fields) { bytes += csvLine(fields); }
};

[[noreturn]] void fail(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

// Every file is first written new under a name of its own beside its place, and renamed over
// it only once all are complete: a link or a file already named like one is replaced, never
// written through, and a failure part-way leaves the folder as it was.
void writeAll(const QString& folder, const std::vector<CsvOut>& files)
{
    const QDir dir(folder);
    QStringList staged;
    // Also used once renaming has begun: a part already renamed is gone from its staged name, so
    // removing it does nothing and the file in place stays.
    const auto dropStaged = [&] {
        for (const QString& path : staged)
            QFile::remove(path);
    };
    for (const CsvOut& file : files) {
        const QString part = dir.filePath(file.name + QStringLiteral(".part"));
        QFile::remove(part); // a link of that name goes, never what it points to
        if (const QString failure = common::writeNewFile(part, file.bytes); !failure.isEmpty()) {
            dropStaged();
            fail(QStringLiteral("%1. Nothing has been written to %2.").arg(failure, QDir::toNativeSeparators(folder)));
        }
        staged << part;
    }
    QStringList placed;
    // staged and files run in step, since the loop above either adds one part for each file or
    // throws.
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString failure = common::renameFile(staged[static_cast<qsizetype>(i)], dir.filePath(files[i].name));
        if (!failure.isEmpty()) {
            dropStaged();
            fail(QStringLiteral("%1. %2").arg(
                failure, placed.isEmpty()
                             ? QStringLiteral("Nothing has been written.")
                             : QStringLiteral("Only %1 have been written.").arg(placed.join(QStringLiteral(", ")))));
        }
        placed << files[i].name;
    }
    common::syncFolder(folder);
}

CsvOut asStored(const data::StoredTable& table)
{
    CsvOut file{table.name + QStringLiteral(".csv"), {}};
    file.add(table.columns);
    for (const QStringList& row : table.rows)
        file.add(row);
    return file;
}

CsvOut scheduleGames(const data::SeasonStore& store)
{
    CsvOut file{QString::fromLatin1(kScheduleTable) + QStringLiteral(".csv"), {}};
    // Has the headings week, away and home that a schedule import looks for; it ignores the game
    // column.
    file.add({QStringLiteral("week"), QStringLiteral("game"), QStringLiteral("away"), QStringLiteral("home")});
    for (const data::WeekRow& row : store.weeks()) {
        // A week ends at its first game without an away team, which fits the way importSchedule
        // fills one: games from 1 upward, empty slots after them. A week of 13 games in 15 slots
        // gives 13 rows.
        for (int game = 1; game <= row.games && !common::isNoGame(row.away(game)); ++game)
            file.add({QString::number(row.week), QString::number(game), row.away(game), row.home(game)});
    }
    return file;
}

// Gives the first match and ignores letter case, so "TeamAway" is found as "Teamaway".
std::optional<int> columnOf(const data::StoredTable& table, const QString& name)
{
    for (int i = 0; i < table.columns.size(); ++i) {
        if (table.columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

// The stored entries in the columns a results import reads back; none without every column.
std::optional<CsvOut> results(const data::StoredTable& games)
{
    // stored and headings must grow in step, for the column found for each stored name is written
    // under the heading at the same place. The order of the columns in the table itself does not
    // matter.
    QStringList stored = {QStringLiteral("Week"), QStringLiteral("Game"), QStringLiteral("Teamaway"),
                          QStringLiteral("Teamhome")};
    QStringList headings = {QStringLiteral("week"), QStringLiteral("game"), QStringLiteral("away"),
                            QStringLiteral("home")};
    for (int box = 0; box < entry::kBoxCount; ++box) {
        stored << entry::boxName(box);
        headings << entry::boxName(box);
    }
    stored << QStringLiteral("Covered");
    headings << QStringLiteral("covered");
    std::vector<int> columns;
    for (const QString& name : stored) {
        const auto column = columnOf(games, name);
        // One column short gives up the whole file, not just that column; exportSeason has already
        // added the table as stored, so its data is still exported.
        if (!column)
            return std::nullopt;
        columns.push_back(*column);
    }
    CsvOut file{QStringLiteral("results.csv"), {}};
    file.add(headings);
    for (const QStringList& row : games.rows) {
        QStringList fields;
        // value() gives an empty text where a row is too short, so each line keeps as many fields
        // as the header.
        for (const int column : columns)
            fields << row.value(column);
        file.add(fields);
    }
    return file;
}

CsvOut history(const data::SeasonStore& store)
{
    CsvOut file{QStringLiteral("history.csv"), {}};
    file.add({QStringLiteral("team"), QStringLiteral("opponent"), QStringLiteral("wins"), QStringLiteral("losses"),
              QStringLiteral("ties")});
    for (const data::HistoryEntry& entry : store.historyEntries()) {
        file.add({entry.team, entry.opponent, QString::number(entry.record.wins), QString::number(entry.record.losses),
                  QString::number(entry.record.ties)});
    }
    return file;
}

} // namespace

QStringList exportSeason(const data::SeasonStore& store, const QString& folder)
{
    // mkpath also succeeds on a folder that exists, so an export may go over an earlier one: files
    // of the same names are replaced and others stay.
    if (!QDir().mkpath(folder))
        throw std::runtime_error(
            QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder)).toStdString());
    std::vector<CsvOut> files;
    for (const data::StoredTable& table : store.seasonTables()) {
        if (table.name == QLatin1String(kScheduleTable)) {
            files.push_back(scheduleGames(store));
            continue;
        }
        files.push_back(asStored(table));
        if (table.name == QLatin1String(kStoredGamesTable)) {
            if (auto readable = results(table))
                files.push_back(std::move(*readable));
        }
    }
    files.push_back(history(store));

    // Throws when a file cannot be written or renamed, so names are given back only when all the
    // files are in place.
    writeAll(folder, files);
    QStringList names;
    for (const CsvOut& file : files)
        names << file.name;
    return names;
}

} // namespace tv::exchange
