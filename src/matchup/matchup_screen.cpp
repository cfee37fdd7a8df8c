/*
 * Steps through the games of one week and shows each on four tabs. Clicks that need the store run
 * inside guarded, which turns an exception into a message. For a step, readStep first gathers the
 * whole game into a Step, and showStep then stores its navigation and writes to the tabs, so a
 * failing read leaves the shown game alone. m_navigation is the shared position: it is empty until
 * open shows the first step, and previous and next dereference it, so open has to succeed before
 * the arrows are used.
 */
#include "matchup/matchup_screen.h"

#include "common/messenger.h"
#include "common/placement.h"
#include "common/text_style.h"
#include "data/bookmark_commit.h"
#include "data/season_store.h"
#include "forecast/season_forecast.h"
#include "matchup/browser_opener.h"
#include "matchup/graph_tab.h"
#include "matchup/matchup_figures.h"
#include "matchup/overview_tab.h"
#include "matchup/prediction_tab.h"
#include "matchup/statistics_tab.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tv::matchup {
namespace {

const QString kNoGamesScheduled = QStringLiteral("No games scheduled please edit schedule to fix!");
const QString kFinalGame = QStringLiteral("That Was the Final Game Scheduled For this Week!");
const QString kCannotGraph = QStringLiteral("Data can not be graphed not enough Information!");
// guarded fills %1. For a failed read it receives the subject and the reason together, so the
// sentence must still read well with a whole clause in that place.
const QString kStepFailed =
    QStringLiteral("The game could not be shown: %1. The screen still shows the game it showed before.");

QPushButton* makeButton(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    // Keeps the button from reacting to Enter if the screen is ever placed in a dialog, where push
    // buttons are auto-default.
    button->setAutoDefault(false);
    return button;
}

// A tab page in a frameless scroll area. The area keeps the relayout that a changed figure
// asks for inside the page: without it every step would repaint the whole tab widget.
QWidget* scrolling(QWidget* page)
{
    // Created without a parent because addTab takes the area over, just as setWidget gives the
    // page to the area.
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // Lets the page grow with the tab; otherwise it would stay at its own size and the stretching
    // rows would gain nothing from a larger window.
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

QLabel* makeBoldLabel(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    ui::setBold(label);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// Everything one step puts on the screen, gathered before a widget changes. An empty slot leaves
// all three optionals empty. For a real game figures is set, while yardsPerPlay can still be empty
// when graphValues has nothing to give.
struct MatchupScreen::Step {
    GameNavigation navigation;
    GameSlots slots;
    std::optional<MatchupFigures> figures; // a real game only
    std::optional<GraphValues> yardsPerPlay;
    std::optional<forecast::ForecastTexts> forecast;
};

// Builds widgets and connections without reading the store; the first read happens in open. The
// store, bookmark, messenger, desktop and forecaster are kept as references, so they must outlive
// the screen.
MatchupScreen::MatchupScreen(data::SeasonStore& store, const data::BookmarkFile& bookmark, ui::Messenger& messenger,
                             ui::Desktop& desktop, forecast::WeekForecaster& forecaster, QWidget* parent)
    : QWidget(parent), m_store(store), m_bookmark(bookmark), m_messenger(messenger), m_desktop(desktop),
      m_forecaster(forecaster)
{
    setObjectName(QStringLiteral("Matchup"));
    setWindowTitle(QStringLiteral("Team Matchup"));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setDocumentMode(true);
    m_overview = new OverviewTab;
    m_statistics = new StatisticsTab;
    m_prediction = new PredictionTab;
    m_graph = new GraphTab;
    m_tabs->addTab(scrolling(m_overview), QStringLiteral("Overview"));
    m_tabs->addTab(scrolling(m_statistics), QStringLiteral("Current Statistics"));
    m_tabs->addTab(scrolling(m_prediction), QStringLiteral("Prediction"));
    m_tabs->addTab(scrolling(m_graph), QStringLiteral("Graph Matchup"));
    connect(m_graph, &GraphTab::optionChosen, this, [this](GraphMeasure measure) {
        guarded(QStringLiteral("The graph could not be drawn: %1."), [this, measure] { drawGraph(measure); });
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::twips(60), ui::twips(60), ui::twips(60), ui::twips(60));
    layout->setSpacing(ui::twips(60));
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buildButtonBar());
}

MatchupScreen::~MatchupScreen() = default;

QSize MatchupScreen::sizeHint() const
{
    return ui::twipsSize(9330, 5250);
}

QWidget* MatchupScreen::buildButtonBar()
{
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::twips(90));

    m_previous = makeButton(QStringLiteral("SSCommand1"), QStringLiteral("<"), bar);
    m_counter = makeBoldLabel(QStringLiteral("Label39"), QStringLiteral("1"), bar);
    m_next = makeButton(QStringLiteral("SSCommand2"), QStringLiteral(">"), bar);
    for (QWidget* arrow : {static_cast<QWidget*>(m_previous), static_cast<QWidget*>(m_next)})
        arrow->setFixedSize(ui::twipsSize(480, 324));
    m_counter->setMinimumWidth(ui::twips(360));
    // Holds until the first showStep, where showCounter takes over the state of both arrows.
    m_previous->setEnabled(false);
    layout->addWidget(m_previous);
    layout->addWidget(m_counter);
    layout->addWidget(m_next);

    auto* weekFrame = new QFrame(bar);
    weekFrame->setObjectName(QStringLiteral("Frame9"));
    weekFrame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* weekLayout = new QHBoxLayout(weekFrame);
    weekLayout->setContentsMargins(ui::twips(90), ui::twips(15), ui::twips(90), ui::twips(15));
    auto* weekCaption = new QLabel(QStringLiteral("Week"), weekFrame);
    weekCaption->setObjectName(QStringLiteral("Label41"));
    m_week = makeBoldLabel(QStringLiteral("Label40"), QString(), weekFrame);
    m_week->setMinimumWidth(ui::twips(300));
    weekLayout->addWidget(weekCaption);
    weekLayout->addWidget(m_week);
    layout->addWidget(weekFrame);
    layout->addStretch(1);

    m_checkLines = makeButton(QStringLiteral("SSCommand3"), QStringLiteral("&Check Lines"), bar);
    m_weather = makeButton(QStringLiteral("SSCommand5"), QStringLiteral("&Weather"), bar);
    auto* exit = makeButton(QStringLiteral("SSCommand4"), QStringLiteral("&Exit"), bar);
    for (QPushButton* button : {m_checkLines, m_weather, exit}) {
        // 2004 by 324 twips is the smallest size; a caption or font that needs more room enlarges
        // the button instead of being cut off.
        button->setFixedSize(ui::twipsSize(2004, 324).expandedTo(button->sizeHint()));
        layout->addWidget(button);
    }

    connect(m_previous, &QPushButton::clicked, this, [this] { guarded(kStepFailed, [this] { previous(); }); });
    connect(m_next, &QPushButton::clicked, this, [this] { guarded(kStepFailed, [this] { next(); }); });
    connect(m_checkLines, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("The betting-line address could not be read: %1."), [this] { checkLines(); });
    });
    connect(m_weather, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("The weather address could not be read: %1."), [this] { weather(); }); });
    connect(exit, &QPushButton::clicked, this, &MatchupScreen::closeRequested);
    return bar;
}

bool MatchupScreen::open()
{
    // Set to true as the last step, so an exception at an earlier point, or a week the store does
    // not return, makes open report false. A week without games still counts as opened: it shows
    // its message, loses its options and look-ups, and returns true.
    bool opened = false;
    guarded(QStringLiteral("Team Matchup could not open: %1."), [this, &opened] {
        m_tabs->setCurrentIndex(0);
        // Comes before m_bookmark.read() so that the opening week is chosen from the file as the
        // reconciling leaves it.
        if (const QString note = data::reconcileBookmarkFile(m_store, m_bookmark); !note.isEmpty())
            tell(note, ui::kMessageTitle);
        const OpeningWeek opening = openingWeek(m_bookmark.read(), m_store.weekCount());
        if (!opening.note.isEmpty())
            tell(opening.note, ui::kMessageTitle);
        const auto week = m_store.week(opening.position);
        if (!week)
            return;
        // Read ahead of the week label: if this throws, m_week and m_navigation keep what they
        // had.
        const Step first = readStep(GameNavigation(*week), Move::First);
        m_week->setText(QString::number(week->week));
        showStep(first);
        if (first.slots.empty()) {
            tell(kNoGamesScheduled, ui::kMessageTitle);
            disableAfterEmptyOpening();
        }
        opened = true;
    });
    return opened;
}

// `from` is a copy, so counting and moving it changes nothing on the screen until showStep stores
// the result. First differs from Next only in leaving the counter alone; both then move by
// kNextStep.
MatchupScreen::Step MatchupScreen::readStep(GameNavigation from, Move move) const
{
    if (move == Move::Next)
        from.countUp();
    else if (move == Move::Previous)
        from.countDown();
    const GameSlots slots = from.move(move == Move::Previous ? kPreviousStep : kNextStep);
    Step read{from, slots, std::nullopt, std::nullopt, std::nullopt};
    // With no teams to look up, the step ends here, but it still carries the moved navigation, so
    // showStep can display the new counter.
    if (read.slots.empty())
        return read;
    // One read of the teams serves both the figures and the graph, so the two cannot disagree
    // within a step. The forecaster is handed the store itself.
    const MatchupTeams teams = readMatchupTeams(m_store, read.slots.away, read.slots.home);
    read.figures = matchupFigures(teams);
    read.yardsPerPlay = graphValues(teams.away, teams.home, GraphMeasure::YardsPerPlay);
    read.forecast = m_forecaster.texts(m_store, from.week(), read.slots.away, read.slots.home);
    return read;
}

// An empty slot changes only the names: every figure keeps what the last game shown left there.
void MatchupScreen::showStep(const Step& step)
{
    // Must come first, since showCounter takes the counter and the arrow states from m_navigation.
    m_navigation = step.navigation;
    showCounter();
    const GameSlots& slots = step.slots;
    m_overview->setNames(slots.away, slots.home);
    m_statistics->setNames(slots.away, slots.home);
    m_prediction->setNames(slots.away, slots.home);
    if (!step.figures)
        return;
    const MatchupFigures& figures = *step.figures;
    m_overview->showAway(figures.away.overview);
    m_overview->showHome(figures.home.overview);
    m_statistics->showAway(figures.away.statistics);
    m_statistics->showHome(figures.home.statistics);
    m_prediction->showAwayRecords(figures.away.records);
    m_prediction->showHomeRecords(figures.home.records);
    // Home comes first here, against the order of the other calls, because each division belongs
    // beside the other team's caption.
    m_prediction->showDivisions(figures.home.division, figures.away.division);
    m_prediction->showVersus(figures.away.versus, figures.home.versus);
    m_prediction->showPrediction(slots.away, slots.home, figures.awayPredicted, figures.homePredicted);
    m_prediction->showForecast(slots.away, slots.home, step.forecast);
    // Reached for a real game only. After an empty slot the graph tab therefore keeps the last
    // real teams, and drawGraph, which takes its names from that tab, goes on drawing those.
    m_graph->setNames(slots.away, slots.home);
}

// Unlike next, this stays on an empty slot when it meets one: the names change, the figures remain
// and the message follows.
void MatchupScreen::previous()
{
    const Step step = readStep(*m_navigation, Move::Previous);
    showStep(step);
    if (step.slots.empty())
        tell(kFinalGame, ui::kMessageTitle);
    else
        showYardsPerPlay(step);
}

void MatchupScreen::next()
{
    const Step step = readStep(*m_navigation, Move::Next);
    if (!step.slots.empty()) {
        showStep(step);
        showYardsPerPlay(step);
        return;
    }
    // Past the week's last game the screen goes back to the game before; that game is read
    // before anything moves, like every step.
    const Step back = readStep(step.navigation, Move::Previous);
    // The empty step is on the screen while the message is given, and only then does `back`
    // replace it. Both steps were read by now, so no store failure can come between the two.
    showStep(step);
    tell(kFinalGame, ui::kMessageTitle);
    showStep(back);
    // If the slot before is empty as well, the screen stays there and the message is given a
    // second time.
    if (back.slots.empty())
        tell(kFinalGame, ui::kMessageTitle);
    else
        showYardsPerPlay(back);
}

void MatchupScreen::showCounter()
{
    m_counter->setText(QString::number(m_navigation->counter()));
    m_next->setEnabled(m_navigation->nextEnabled());
    m_previous->setEnabled(m_navigation->previousEnabled());
}

// Leaves the arrows out, as showCounter has already set them from the navigation.
void MatchupScreen::disableAfterEmptyOpening()
{
    m_graph->disableOptions();
    m_checkLines->setEnabled(false);
    m_weather->setEnabled(false);
}

// Reads both teams again at the click, whereas showYardsPerPlay uses values that came with the
// step. When there is nothing to graph, the message appears and the values drawn before stay.
void MatchupScreen::drawGraph(GraphMeasure measure)
{
    const auto values =
        graphValues(readTeam(m_store, m_graph->awayName()), readTeam(m_store, m_graph->homeName()), measure);
    if (!values) {
        tell(kCannotGraph, QString());
        return;
    }
    m_graph->showValues(measure, values->away, values->home);
}

// A new game is always shown first as its yards per play, whichever option was chosen before.
void MatchupScreen::showYardsPerPlay(const Step& step)
{
    // Checked before it is known whether values exist, so the chosen option is yards per play even
    // when only the message follows. The callers run showStep first, which gives the graph tab the
    // names that belong to these values.
    m_graph->check(GraphMeasure::YardsPerPlay);
    if (step.yardsPerPlay)
        m_graph->showValues(GraphMeasure::YardsPerPlay, step.yardsPerPlay->away, step.yardsPerPlay->home);
    else
        tell(kCannotGraph, QString());
}

void MatchupScreen::checkLines()
{
    // Read at the click: the address may have been changed since the screen opened.
    openInBrowser(m_desktop, m_messenger, m_store.lineUrl(), this);
}

void MatchupScreen::weather()
{
    // The home name comes from the text the Overview tab keeps, not from its label, so it is
    // available even if that tab has not built its widgets.
    openInBrowser(m_desktop, m_messenger, m_store.weatherUrl(m_overview->homeName()), this);
}

void MatchupScreen::tell(const QString& text, const QString& title)
{
    m_messenger.show(ui::information(text, title), this);
}

// The handler for MatchupReadError has to precede the general one: it is a std::exception too, and
// the wider handler would catch it first and lose the subject.
bool MatchupScreen::guarded(const QString& failure, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const MatchupReadError& e) {
        // With the subject "the season figures of X" and the reason "disk error", %1 becomes "the
        // season figures of X could not be read (disk error)". The inner text is completed first
        // and then placed in the failure sentence.
        m_messenger.show(
            ui::warning(failure.arg(QStringLiteral("%1 could not be read (%2)").arg(e.subject(), e.what()))), this);
    } catch (const std::exception& e) {
        m_messenger.show(ui::failure(failure, e), this);
    }
    return false;
}

} // namespace tv::matchup
