#include "exchange/season_export.h"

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

constexpr const char* kScheduleTable = "Schedule";
constexpr const char* kStoredGamesTable = "GameBox";

struct CsvOut {
    QString name;
    QByteArray bytes;

    void add(const QStringList& fields) { bytes += csvLine(fields); }
};

// A plain write: an export is a copy for other programs, not the season itself, so it is not
// synced to the disk file by file.
void write(const QString& folder, const CsvOut& file)
{
    QFile out(QDir(folder).filePath(file.name));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file.bytes) != file.bytes.size() ||
        !out.flush()) {
        throw std::runtime_error(QStringLiteral("%1 could not be written: %2")
                                     .arg(QDir::toNativeSeparators(out.fileName()), out.errorString())
                                     .toStdString());
    }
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
    file.add({QStringLiteral("week"), QStringLiteral("game"), QStringLiteral("away"), QStringLiteral("home")});
    for (const data::WeekRow& row : store.weeks()) {
        for (int game = 1; game <= row.games && !common::isNoGame(row.away(game)); ++game)
            file.add({QString::number(row.week), QString::number(game), row.away(game), row.home(game)});
    }
    return file;
}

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
        if (!column)
            return std::nullopt;
        columns.push_back(*column);
    }
    CsvOut file{QStringLiteral("results.csv"), {}};
    file.add(headings);
    for (const QStringList& row : games.rows) {
        QStringList fields;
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

    QStringList names;
    for (const CsvOut& file : files) {
        write(folder, file);
        names << file.name;
    }
    return names;
}

} // namespace tv::exchange
