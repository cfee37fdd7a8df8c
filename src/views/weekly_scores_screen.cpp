/*
 * Shows one week's scores at a time in a grid that is built once and refilled at each step. The
 * constructor sizes the window, builds the controls and shows the first week; after that both
 * buttons go through step(). setWeek() stores the week and showWeek() reads the scores of that
 * stored week, so setWeek() must come first. The result of showWeek() tells step() whether to
 * close the window.
 */
#include "views/weekly_scores_screen.h"

#include "common/messenger.h"
#include "common/placement.h"
#include "data/season_store.h"
#include "views/cell_grid.h"
#include "views/score_sheet.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <array>
#include <exception>

namespace tv::views {
namespace {

// Together 4650 twips, which fits the grid's 4836, so the columns need no scroll bar.
constexpr std::array<double, kScoreSheetColumns> kColumnTwips = {2000, 250, 150, 2000, 250};

// The team and spacer columns sit at the top left; the others take the grid's general alignment.
Qt::Alignment cellAlignment(int column, const QString& text)
{
    if (column == 0 || column == 2)
        return Qt::AlignLeft | Qt::AlignTop;
    return generalAlignment(text);
}

// Rewrites every row below row 0, also those without a game, so a week with fewer games leaves
// nothing of the week before. The grid's row number indexes the sheet, so the grid must not have
// more rows than the sheet.
void showSheet(QTableWidget* grid, const ScoreSheet& sheet)
{
    for (int row = 1; row < grid->rowCount(); ++row) {
        for (int column = 0; column < kScoreSheetColumns; ++column)
            setCellText(grid, row, column, sheet[row][column], cellAlignment(column, sheet[row][column]));
    }
}

} // namespace

WeeklyScoresScreen::WeeklyScoresScreen(data::SeasonStore& store, ui::Messenger& messenger, QWidget* parent)
    : QWidget(parent), m_store(store), m_messenger(messenger)
{
    setObjectName(QStringLiteral("Scoresweekly"));
    setWindowTitle(QStringLiteral("Weekly Scores"));
    // The 1997 grid holds fifteen games; each further game of the layout adds its row.
    m_games = m_store.layout().gamesPerWeek;
    // Needs m_games already set, since the extra height is worked out from it.
    ui::placeCentred(this, 4896, 4152 + extraRowsTwips());
    ui::makeFixedDialog(this);
    // A tool window keeps the view off the task bar, but like any separate window it keeps
    // the program running while it is open, which Qt does not assume for tool windows.
    setWindowFlag(Qt::Tool);
    setAttribute(Qt::WA_QuitOnClose);

    buildControls();
    setWeek(kFirstScoresWeek);
    showWeek();
}

double WeeklyScoresScreen::extraRowsTwips() const
{
    // One row of the 1997 grid is 3708 / 16 = 231.75 twips high. Sixteen games a week add one such
    // row, fifteen add nothing.
    return 3708.0 / kScoreSheetRows * (m_games - common::kGamesPerWeek);
}

void WeeklyScoresScreen::buildControls()
{
    m_previous = new QPushButton(QStringLiteral("<"), this);
    m_previous->setObjectName(QStringLiteral("SSCommand1"));
    placeInTwips(m_previous, 1632, 0, 492, 372);
    connect(m_previous, &QPushButton::clicked, this, [this] { step(-1); });

    m_weekLabel = new QLabel(this);
    m_weekLabel->setObjectName(QStringLiteral("Label1"));
    m_weekLabel->setAlignment(Qt::AlignCenter);
    QFont large = m_weekLabel->font();
    large.setPointSize(12);
    m_weekLabel->setFont(large);
    placeInTwips(m_weekLabel, 2160, 24, 348, 336);

    m_next = new QPushButton(QStringLiteral(">"), this);
    m_next->setObjectName(QStringLiteral("SSCommand2"));
    placeInTwips(m_next, 2568, 0, 492, 372);
    connect(m_next, &QPushButton::clicked, this, [this] { step(+1); });

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    setUpCellGrid(m_grid, 1 + m_games, kScoreSheetColumns);
    m_grid->setShowGrid(false);
    QFont font = m_grid->font();
    font.setPointSizeF(7.8);
    m_grid->setFont(font);
    QPalette white = m_grid->palette();
    white.setColor(QPalette::Base, Qt::white);
    m_grid->setPalette(white);
    placeInTwips(m_grid, 24, 408, 4836, 3708 + extraRowsTwips());
    // Shares out the grid's final pixel height, so it has to follow the placing above.
    fillRowsToHeight(m_grid, m_grid->height());
    for (int column = 0; column < kScoreSheetColumns; ++column)
        m_grid->setColumnWidth(column, ui::twips(kColumnTwips[static_cast<std::size_t>(column)]));
}

// step() checks no range itself: disabling "<" at week 1 and ">" at week 23 is what keeps the week
// within bounds.
void WeeklyScoresScreen::setWeek(int week)
{
    m_week = week;
    m_weekLabel->setText(QString::number(week));
    m_previous->setEnabled(canStepBack(week));
    m_next->setEnabled(canStepForward(week));
}

bool WeeklyScoresScreen::showWeek()
{
    std::vector<data::ScoreRow> scores;
    try {
        scores = m_store.scoresOfWeek(m_week);
    } catch (const std::exception& e) {
        // Blanked before the message appears, so the failed week's number does not stand above
        // another week's scores.
        showSheet(m_grid, scoreSheet({}));
        m_messenger.show(ui::failure(QStringLiteral("The scores of week %1 could not be read: %2").arg(m_week), e),
                         this);
        // True although nothing was read: the window then stays open after a step, and the user
        // can go on to another week.
        return true;
    }
    if (scores.empty()) {
        m_messenger.show(ui::information(QStringLiteral("No games recorded for this week!")), this);
        return false;
    }
    showSheet(m_grid, scoreSheet(scores, m_games));
    return true;
}

void WeeklyScoresScreen::step(int by)
{
    setWeek(m_week + by);
    if (!showWeek())
        close();
}

} // namespace tv::views
