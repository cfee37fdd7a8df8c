/*
 * Fills a season with computed figures and turns reports into text that tests can compare. A
 * report is saved as a PDF, read back through the external pdftotext program and split into pages,
 * from which the line and cell helpers pick single rows. Failures on that path are recorded as
 * test failures and yield an empty list, so callers should check the page count before indexing.
 */
#include "report_fixture.h"

#include "common/rounding.h"
#include "shell/reports/report_printer.h"

#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>

namespace tv::test {
namespace {

// Only the first match counts. QStringList::value gives an empty text past the end, so asking for
// the line after the last one looks the same as finding no match.
QString lineAt(const QString& text, const QString& needle, int offset)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(needle))
            return lines.value(i + offset);
    }
    return {};
}

} // namespace

ReportSeasonTest::ReportSeasonTest()
{
    std::int64_t i = 0;
    for (data::TeamRow team : store().teams()) {
        // Indexes 0, 1, 2, 3 get 2, 3, 3, 2 games, and index 29 gets none, to cover a team yet to
        // play.
        const std::int64_t g = i == 29 ? 0 : (i % 3 == 0 ? 2 : 3);
        team.gamesPlayed = g;
        team.totalGames = g + 10;
        // Wins are capped at the games played: index 3 has 2 games, so min(2, 3) gives 2 wins and
        // no losses.
        team.season.wins = std::min(g, i % 4);
        team.season.losses = g - team.season.wins;
        team.perc = g == 0 ? 0 : common::roundHalfAwayFromZero(double(team.season.wins) / double(g), 3);
        // Odd indexes get one home win. Those that have played have at least one win overall, so
        // the away wins on the next line never fall below zero.
        team.home = {std::min(g, std::int64_t{1}) * (i % 2), 0, 0};
        team.away = {team.season.wins - team.home.wins, team.season.losses, 0};
        team.passing = g * (180 + 5 * (i % 13)); // teams 13 apart are level per game
        team.completions = g * 18 + i % 4;
        team.attempts = g == 0 ? 0 : g * 30 + i % 5;
        team.interceptions = i % 4;
        team.offensiveRushes = g == 0 ? 0 : g * 25 + i;
        // Since 7 and 30 share no factor, thirty successive indexes give thirty different
        // averages, in an order unlike the store's: indexes 0, 1 and 5 get 90, 111 and 105 yards a
        // game.
        team.offensiveRushingYards = g * (90 + 3 * ((i * 7) % 30));
        team.passingAgainst = g * (200 - 2 * i);
        team.defensiveRushes = g * 24;
        team.defensiveRushingYards = g * (100 + (i * 11) % 17);
        team.pointsFor = g * (14 + i % 10);
        team.pointsAgainst = g * (24 - i % 9);
        team.firstDowns = g * 18 + i;
        team.sacks = i % 5;
        team.punts = g * 4;
        team.fumbles = i % 3;
        team.yardsPenalized = g * 45 + i;
        // The floor matters at index 29, where 0 - 2 would make the losses negative.
        team.spreadSeason = {i % 3, g - i % 3 < 0 ? 0 : g - i % 3, 0};
        team.spreadAllSeasons = {7 + i, 5, 1};
        team.grass = {2 + i % 3, 1, 0};
        team.turf = {1, 2 + i % 2, 1};
        for (std::size_t d = 0; d < team.vsDivision.size(); ++d)
            team.vsDivision[d] = {std::int64_t(d), i % 2, 0};
        // The loop variable is a copy, so the figures reach the store only through this call.
        store().saveTeam(team);
        ++i;
    }

    scheduleWeek(1, weekOneGames());
    scheduleWeek(2, {{"Chicago Bears", "Green Bay Packers"}, {"Miami Dolphins", "Buffalo Bills"}});
    scheduleWeek(3, {{"Seattle Seahawks", "Denver Broncos"}});
    scheduleWeek(5, {{"Tennessee Oilers", "Baltimore Ravens"}});
    // The scores include a tie and wins for either side of the record: 21-17 for the first team,
    // 3-28 for the second.
    store().appendScore({1, "Dallas Cowboys", 21, "New York Giants", 17});
    store().appendScore({1, "Detroit Lions", 10, "Minnesota Vikings", 10});
    store().appendScore({1, "Oakland Raiders", 3, "Kansas City Chiefs", 28});
    store().appendScore({2, "Miami Dolphins", 24, "Buffalo Bills", 27});
}

const std::vector<std::pair<QString, QString>>& ReportSeasonTest::weekOneGames()
{
    static const std::vector<std::pair<QString, QString>> games{{"Dallas Cowboys", "New York Giants"},
                                                                {"Detroit Lions", "Minnesota Vikings"},
                                                                {"Oakland Raiders", "Kansas City Chiefs"}};
    return games;
}

QStringList ReportSeasonTest::pdfPages(const QString& pdfPath)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    // waitForFinished also returns false when the program could not be started, so a missing
    // pdftotext ends up here as well as a run over 60 seconds.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdfPath.toStdString() << ": "
                      << pdftotext.readAllStandardError().toStdString();
        return {};
    }
    // NFKC replaces ligatures such as the single "fi" character with plain letters, so searches
    // for ordinary words match.
    QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    QStringList pages = text.split(QLatin1Char('\f'));
    // Each page ends in a form feed, so two pages split into three pieces. Only the last piece is
    // dropped, which keeps a blank final page in the count.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QStringList ReportSeasonTest::renderedPages(const shell::Report& report, QPageSize::PageSizeId paper)
{
    // The paper's number is part of the file name, so one test can render on several papers
    // without overwriting.
    return reportPages(report, paper, path(QStringLiteral("report-%1.pdf").arg(int(paper))));
}

QStringList reportPages(const shell::Report& report, QPageSize::PageSizeId paper, const QString& pdfPath)
{
    const QPageLayout layout(QPageSize(paper), QPageLayout::Portrait, QMarginsF());
    if (const QString failure = shell::saveReportPdf(report, pdfPath, shell::reportPageLayout(layout));
        !failure.isEmpty()) {
        ADD_FAILURE() << "the report could not be written to " << pdfPath.toStdString();
        return {};
    }
    return ReportSeasonTest::pdfPages(pdfPath);
}

QStringList cells(const QString& line)
{
    // Single spaces stay inside a cell: "Buffalo Bills   2  1" gives three cells. A blank column
    // leaves no cell, so those after it move up.
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    return line.trimmed().split(gap, Qt::SkipEmptyParts);
}

std::string row(const QString& text, const QString& needle)
{
    return cells(lineWith(text, needle)).join(QStringLiteral(" | ")).toStdString();
}

QString lineWith(const QString& text, const QString& needle)
{
    return lineAt(text, needle, 0);
}

QString lineAfter(const QString& text, const QString& needle)
{
    return lineAt(text, needle, 1);
}

} // namespace tv::test
