/*
 * Turns the 1997 season file into inputs for the exchange tests and reads a stored season back as
 * text to compare. season1997 parses the file, boxOf gives each game a box score with the cover
 * from coveredBy, and both results1997 and keyIn draw their entries from boxOf. A season imported
 * and a season keyed in therefore carry the same figures, provided each game has the same index in
 * both, since the index feeds the made-up ones.
 */
#include "exchange_test_support.h"

#include "entry/entry_session.h"
#include "entry_test_support.h"
#include "exchange/csv_file.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace tv::exchange::test {

QString season1997Path()
{
    return QDir(QStringLiteral(TV_EXCHANGE_DATA)).filePath(QStringLiteral("nfl-1997-regular-season.csv"));
}

std::vector<Game1997> season1997()
{
    const auto parsed = readCsvFile(season1997Path());
    // Throws if readCsvFile gave anything but a CsvFile, so an unreadable data file stops the
    // caller here.
    const auto& file = std::get<CsvFile>(parsed);
    std::vector<Game1997> games;
    for (const CsvRecord& record : file.records) {
        games.push_back({record.field(0).toInt(), record.field(2), record.field(3), record.field(4).toLongLong(),
                         record.field(5).toLongLong(), record.field(6), record.field(7).toDouble()});
    }
    return games;
}

entry::Spread coveredBy(const Game1997& game)
{
    // With no favourite named, the away side stands in for it; at a line of 0 the plain winner
    // then covers.
    const bool awayFavoured = game.favourite.isEmpty() || game.favourite == game.away;
    const double favouriteMargin =
        static_cast<double>(awayFavoured ? game.awayScore - game.homeScore : game.homeScore - game.awayScore) -
        std::abs(game.line);
    if (favouriteMargin == 0)
        return entry::Spread::Push;
    // A home favourite by 7 that wins 24 to 20 has a margin of 4 - 7 = -3; it did not cover and
    // the away side is not favoured, so the two sides are equal and the away team covered.
    return (favouriteMargin > 0) == awayFavoured ? entry::Spread::AwayCovered : entry::Spread::HomeCovered;
}

entry::BoxScore boxOf(const Game1997& game, int index)
{
    entry::BoxScore box = entry::test::generatedBox(game.week, index);
    box.away.score = game.awayScore;
    box.home.score = game.homeScore;
    box.spread = coveredBy(game);
    return box;
}

QByteArray results1997()
{
    QFile file(season1997Path());
    file.open(QIODevice::ReadOnly);
    const QList<QByteArray> lines = file.readAll().split('\n');
    QByteArray out = lines.front().trimmed();
    for (int box = 0; box < entry::kBoxCount; ++box)
        out += ',' + entry::boxName(box).toLatin1();
    out += "\r\n";
    const std::vector<Game1997> games = season1997();
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Record i is taken to be raw line i + 1, after the header, which holds only while the
        // file has no blank lines and no line breaks inside quotes. Trimming takes off the old
        // line ending so the new columns join the same row.
        out += lines[static_cast<qsizetype>(i) + 1].trimmed();
        const entry::BoxEntries entries = entry::test::entriesFor(boxOf(games[i], static_cast<int>(i)));
        for (const QString& text : entries.texts)
            out += ',' + text.toLatin1();
        out += "\r\n";
    }
    return out;
}

QByteArray resultsOfWeek(int week)
{
    const QList<QByteArray> lines = results1997().split('\n');
    QByteArray out = lines.front() + '\n';
    for (const QByteArray& line : lines.mid(1)) {
        // The comma keeps week 1 from also matching weeks 10 to 17. Each line still ends in its
        // carriage return, so adding the newline restores the ending.
        if (line.startsWith(QByteArray::number(week) + ','))
            out += line + '\n';
    }
    return out;
}

void keyIn(data::SeasonStore& store, const data::BookmarkFile& bookmark, const std::vector<Game1997>& games)
{
    auto session = std::make_unique<entry::EntrySession>(store, bookmark);
    if (session->open().close)
        throw std::runtime_error("Enter Statistics does not open on the first game to key in");
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Checked before each save, so a game is never posted under another pairing of teams.
        if (session->awayName() != games[i].away || session->homeName() != games[i].home)
            throw std::runtime_error("the keyed season lost its place in the schedule");
        const entry::EntryStep step = session->save(entry::test::entriesFor(boxOf(games[i], static_cast<int>(i))));
        if (!step.posted)
            throw std::runtime_error(step.messages.front().text.toStdString());
        // A step can post the game and also end the session; the games left then need a new one,
        // opened before its team names are read.
        if (step.close && i + 1 < games.size()) {
            session = std::make_unique<entry::EntrySession>(store, bookmark);
            session->open();
        }
    }
}

QString contentsOf(const data::SeasonStore& store)
{
    QString text;
    for (const data::StoredTable& table : store.seasonTables()) {
        if (table.name == QLatin1String("EntryBookmark"))
            continue;
        text += QStringLiteral("== %1\n%2\n").arg(table.name, table.columns.join(QLatin1Char(',')));
        for (const QStringList& row : table.rows)
            text += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    text += QStringLiteral("== history\n");
    for (const data::HistoryEntry& entry : store.historyEntries()) {
        text += QStringLiteral("%1,%2,%3,%4,%5\n")
                    .arg(entry.team, entry.opponent)
                    .arg(entry.record.wins)
                    .arg(entry.record.losses)
                    .arg(entry.record.ties);
    }
    return text;
}

QProcessEnvironment tracedEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Appended after the options already set, because the sanitizer takes the last value given for
    // an option.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    return environment;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure, as does a file that cannot be opened.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace tv::exchange::test
