/*
 * Finds which seasons a file holds, words them for messages and cuts the file down to one.
 * seasonsOfFile supplies the distinct, ordered list that keepOneSeason tests the choice against
 * and that seasonList shortens for its refusals. A file without the season column passes untouched
 * as long as no season is picked.
 */
#include "exchange/file_seasons.h"

#include <algorithm>

namespace tv::exchange {
namespace {

const QString kSeasonColumn = QStringLiteral("season");

std::optional<int> yearOf(const QString& season)
{
    bool ok = false;
    const int year = season.toInt(&ok);
    return ok ? std::optional(year) : std::nullopt;
}

} // namespace

QStringList seasonsOfFile(const CsvFile& file)
{
    const auto column = file.column(kSeasonColumn);
    if (!column)
        return {};
    QStringList seasons;
    for (const CsvRecord& record : file.records) {
        const QString season = record.field(*column).trimmed();
        if (!seasons.contains(season))
            seasons << season;
    }
    // Years in order, anything else after them as written.
    std::stable_sort(seasons.begin(), seasons.end(), [](const QString& a, const QString& b) {
        const auto yearA = yearOf(a);
        const auto yearB = yearOf(b);
        if (yearA && yearB)
            return *yearA < *yearB;
        // A year sorts before a text that is none; two such texts compare equal, and the stable
        // sort leaves them in file order.
        return yearA.has_value() && !yearB.has_value();
    });
    return seasons;
}

QString seasonList(const QStringList& seasons)
{
    QStringList parts;
    for (qsizetype i = 0; i < seasons.size();) {
        qsizetype end = i;
        // Extends end over consecutive years: 2002, 2003, 2004, 2006 becomes "2002 to 2004 and
        // 2006", while 2002, 2003 stays "2002 and 2003".
        while (end + 1 < seasons.size() && yearOf(seasons[end]) && yearOf(seasons[end + 1]) &&
               *yearOf(seasons[end + 1]) == *yearOf(seasons[end]) + 1)
            ++end;
        const auto name = [&](qsizetype at) {
            return seasons[at].isEmpty() ? QStringLiteral("a blank one") : seasons[at];
        };
        // Two years in a row read better named apart.
        if (end - i >= 2) {
            parts << QStringLiteral("%1 to %2").arg(name(i), name(end));
            i = end + 1;
        } else {
            parts << name(i);
            ++i;
        }
    }
    // value(0) gives empty text for an empty list.
    if (parts.size() <= 1)
        return parts.value(0);
    const QString last = parts.takeLast();
    return QStringLiteral("%1 and %2").arg(parts.join(QStringLiteral(", ")), last);
}

std::optional<FileProblem> keepOneSeason(CsvFile& file, const std::optional<QString>& season)
{
    const auto column = file.column(kSeasonColumn);
    if (!column) {
        if (!season)
            return std::nullopt;
        return FileProblem{
            1, 0, QStringLiteral("the header row has no column \"season\" to pick the season %1 from.").arg(*season)};
    }
    const QStringList seasons = seasonsOfFile(file);
    // Only a missing value means nothing was picked; empty text is a choice too, that of the rows
    // with a blank season.
    if (!season) {
        if (seasons.size() <= 1)
            return std::nullopt;
        return FileProblem{0, 0,
                           QStringLiteral("The file holds the games of %1 seasons, %2 (its column \"season\"): "
                                          "import one season at a time, picking it with --season YEAR.")
                               .arg(seasons.size())
                               .arg(seasonList(seasons))};
    }
    const QString picked = season->trimmed();
    // A file with no rows names no season, so it is let through rather than refused for lacking
    // the picked one.
    if (!seasons.isEmpty() && !seasons.contains(picked)) {
        return FileProblem{0, 0,
                           QStringLiteral("The file holds no games of the season %1: its column \"season\" holds %2.")
                               .arg(picked, seasonList(seasons))};
    }
    // Both sides are trimmed as in seasonsOfFile, so a name from its list matches exactly the rows
    // it came from.
    std::erase_if(file.records, [&](const CsvRecord& record) { return record.field(*column).trimmed() != picked; });
    return std::nullopt;
}

} // namespace tv::exchange
