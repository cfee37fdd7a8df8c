/*
 * Lays out the Prediction tab and fills it with texts handed in by its callers. Each public setter
 * stores its texts first and touches the widgets only once the page is built; build() creates the
 * widgets and then shows what was stored, so a setter may run before or after it. The private show
 * functions serve both cases. They use widget pointers that build() sets, so they must not run
 * before those widgets exist.
 */
#include "matchup/prediction_tab.h"

#include "common/placement.h"
#include "matchup/forecast_frame.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace tv::matchup {
namespace {

using Names = std::array<const char*, 3>;

// Panel names of the four record rows: away triple, home triple.
constexpr std::array<std::array<Names, 2>, kRecordRowCount> kRecordPanels = {{
    {{{"SSPanel41", "SSPanel42", "SSPanel43"}, {"SSPanel46", "SSPanel47", "SSPanel48"}}},
    {{{"SSPanel49", "SSPanel50", "SSPanel51"}, {"SSPanel52", "SSPanel53", "SSPanel54"}}},
    {{{"SSPanel45", "SSPanel55", "SSPanel44"}, {"SSPanel56", "SSPanel57", "SSPanel58"}}},
    {{{"SSPanel60", "SSPanel61", "SSPanel59"}, {"SSPanel62", "SSPanel63", "SSPanel64"}}},
}};
constexpr Names kAwayVersusPanels = {"SSPanel68", "SSPanel69", "SSPanel67"};
constexpr Names kHomeVersusPanels = {"SSPanel71", "SSPanel72", "SSPanel70"};

// Caption, away triple, the away team's division (in the "Versus" row), home triple.
constexpr std::array<int, 4> kStretch = {7, 6, 4, 6};

const QColor kScoreText{128, 0, 0};

// Starts from the label's own font, so that attributes such as bold survive the change of family
// and size.
QFont outcomeFont(const QFont& base)
{
    QFont font = base;
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(9);
    return font;
}

} // namespace

void PredictionTab::build()
{
    QVBoxLayout* layout = makeTabLayout(this);
    m_awayName = makeNameLabel(QStringLiteral("Label1(2)"), kAwayName, this);
    m_homeName = makeNameLabel(QStringLiteral("Label2(2)"), kHomeName, this);
    m_awayName->setAlignment(Qt::AlignCenter);
    m_homeName->setAlignment(Qt::AlignCenter);
    // An empty widget instead of an empty column, because the minimum width set further down must
    // also apply to the heading; otherwise the team names would shift away from the triples below
    // them.
    auto* headingLead = new QWidget(this);
    layout->addWidget(makeHeadingRow(
        {{headingLead, kStretch[0]}, {m_awayName, kStretch[1]}, {nullptr, kStretch[2]}, {m_homeName, kStretch[3]}},
        this));

    QFrame* frame = makeStack(QStringLiteral("Frame5"), this);
    // The first column is as wide as the widest caption in every row, so that each caption
    // stands on one line and the columns of all rows stay in line.
    std::vector<QWidget*> leads{headingLead};
    int leadWidth = 0;
    for (int i = 0; i < kRecordRowCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // A TriplePanels object holds only pointers to its widgets, so the vector may move its
        // elements as it grows without disturbing rows already laid out.
        m_awayRecords.emplace_back(kRecordPanels[index][0], frame);
        m_homeRecords.emplace_back(kRecordPanels[index][1], frame);
        QLabel* caption = makeCaption(kRecordCaptions[index], frame);
        // The final width is known only after the last caption has been measured, so it is
        // collected here and applied after the loop.
        leadWidth = std::max(leadWidth, caption->sizeHint().width());
        leads.push_back(caption);
        makeFigureRow(i,
                      {{caption, kStretch[0]},
                       {m_awayRecords.back().widget(), kStretch[1]},
                       {nullptr, kStretch[2]},
                       {m_homeRecords.back().widget(), kStretch[3]}},
                      frame);
    }

    // "Versus" and the home team's division on the left, the away team's in the gap.
    auto* lead = new QWidget(frame);
    auto* leadLayout = new QHBoxLayout(lead);
    // Without this the layout's default margins would indent "Versus" against the captions above
    // it.
    leadLayout->setContentsMargins(0, 0, 0, 0);
    leadLayout->addWidget(makeCaption(kVersusCaption, lead));
    m_homeDivision = makePanel(QStringLiteral("SSPanel65"), lead);
    // The stretch gives the division panel all the width that the caption leaves over.
    leadLayout->addWidget(m_homeDivision, 1);
    m_awayDivision = makePanel(QStringLiteral("SSPanel66"), frame);
    // The triples need the frame as parent, which exists only now; that is why the members are
    // optional and filled in place.
    m_awayVersus.emplace(kAwayVersusPanels, frame);
    m_homeVersus.emplace(kHomeVersusPanels, frame);
    // Index 4 continues the count after record rows 0 to 3, so this fifth row is outlined like the
    // first and third.
    makeFigureRow(kRecordRowCount,
                  {{lead, kStretch[0]},
                   {m_awayVersus->widget(), kStretch[1]},
                   {m_awayDivision, kStretch[2]},
                   {m_homeVersus->widget(), kStretch[3]}},
                  frame);
    // The "Versus" cell takes the common minimum width but was not measured for it: the four
    // record captions alone set that width.
    leads.push_back(lead);
    for (QWidget* first : leads)
        first->setMinimumWidth(leadWidth);
    // The stack is the one item added with a stretch, so spare height goes to the rows and not to
    // the two frames below.
    layout->addWidget(frame, 1);
    layout->addWidget(buildOutcome());
    layout->addWidget(m_forecast = new ForecastFrame(this));

    // Shows whatever arrived before the page was built. This has to come last, since these
    // functions use the labels, triples and frames created above. They are called directly, so
    // nothing here depends on isBuilt().
    showNames();
    show(m_awayRecords, m_awayRecordTexts);
    show(m_homeRecords, m_homeRecordTexts);
    showDivisions();
    showVersus();
    showOutcome();
    showForecast();
}

// Creates the four outcome labels as well as their group box, so it must run before showOutcome().
QWidget* PredictionTab::buildOutcome()
{
    auto* outcome = new QGroupBox(QStringLiteral("Predicted Outcome"), this);
    outcome->setObjectName(QStringLiteral("SSFrame7"));
    auto* layout = new QHBoxLayout(outcome);
    layout->setContentsMargins(ui::twips(120), ui::twips(45), ui::twips(120), ui::twips(60));
    layout->setSpacing(ui::twips(240));
    // `name` and `score` are references to the tab's pointer members: each call creates one team's
    // labels and stores them there for showOutcome().
    const auto side = [outcome, layout](const char* frameName, const char* nameLabel, const QColor& nameColour,
                                        const char* scoreLabel, QLabel*& name, QLabel*& score) {
        auto* frame = new QFrame(outcome);
        frame->setObjectName(QString::fromLatin1(frameName));
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        auto* column = new QHBoxLayout(frame);
        name = makeNameLabel(QString::fromLatin1(nameLabel), nameColour, frame);
        name->setFont(outcomeFont(name->font()));
        score = makePanel(QString::fromLatin1(scoreLabel), frame);
        QFont scoreFont = outcomeFont(score->font());
        scoreFont.setBold(true);
        score->setFont(scoreFont);
        // The colours are set on a copy of the panel's palette, so its other roles stay as they
        // were.
        QPalette palette = score->palette();
        palette.setColor(QPalette::Window, kLightBand);
        palette.setColor(QPalette::WindowText, kScoreText);
        score->setPalette(palette);
        // Wider only for "No box figures".
        score->setMinimumWidth(ui::twips(900));
        column->addWidget(name, 1);
        column->addWidget(score);
        layout->addWidget(frame, 1);
    };
    // The away name is a brighter red here than kAwayName in the heading, while the home name
    // keeps its heading colour.
    side("Frame7", "Label54", QColor(255, 0, 0), "Label56", m_outcomeAwayName, m_awayScore);
    side("Frame8", "Label55", kHomeName, "Label57", m_outcomeHomeName, m_homeScore);
    return outcome;
}

void PredictionTab::setNames(const QString& away, const QString& home)
{
    m_awayNameText = away;
    m_homeNameText = home;
    if (isBuilt())
        showNames();
}

void PredictionTab::showAwayRecords(const RecordTexts& texts)
{
    m_awayRecordTexts = texts;
    if (isBuilt())
        show(m_awayRecords, m_awayRecordTexts);
}

void PredictionTab::showHomeRecords(const RecordTexts& texts)
{
    m_homeRecordTexts = texts;
    if (isBuilt())
        show(m_homeRecords, m_homeRecordTexts);
}

// The home team comes first here, unlike in the other setters, and the stored pair keeps that
// order. Both arguments are strings, so the compiler would not notice a swap.
void PredictionTab::showDivisions(const QString& homeDivision, const QString& awayDivision)
{
    m_divisionTexts.emplace(homeDivision, awayDivision);
    if (isBuilt())
        showDivisions();
}

void PredictionTab::showVersus(const std::optional<TripleText>& away, const std::optional<TripleText>& home)
{
    // An empty triple leaves the stored one alone too, so a page built later still shows the last
    // known record.
    if (away)
        m_awayVersusTexts = away;
    if (home)
        m_homeVersusTexts = home;
    if (isBuilt())
        showVersus();
}

void PredictionTab::showPrediction(const QString& awayName, const QString& homeName, const QString& awayScore,
                                   const QString& homeScore)
{
    m_outcome = Outcome{awayName, homeName, awayScore, homeScore};
    if (isBuilt())
        showOutcome();
}

void PredictionTab::showForecast(const QString& awayName, const QString& homeName,
                                 const std::optional<forecast::ForecastTexts>& texts)
{
    // The two levels of optional differ: an empty m_forecastTexts means that no forecast was
    // handed in yet, while empty texts inside it are a result that is passed on to the frame.
    m_forecastTexts = Forecast{awayName, homeName, texts};
    if (isBuilt())
        showForecast();
}

// Panels and texts are matched by row index. build() adds exactly kRecordRowCount triples, which
// keeps the index within the texts.
void PredictionTab::show(std::vector<TriplePanels>& panels, const std::optional<RecordTexts>& texts)
{
    if (!texts)
        return;
    for (std::size_t i = 0; i < panels.size(); ++i)
        panels[i].show((*texts)[i]);
}

void PredictionTab::showNames()
{
    m_awayName->setText(m_awayNameText);
    m_homeName->setText(m_homeNameText);
}

void PredictionTab::showDivisions()
{
    if (!m_divisionTexts)
        return;
    m_homeDivision->setText(m_divisionTexts->first);
    m_awayDivision->setText(m_divisionTexts->second);
}

// The halves are tested separately, because one team's record may have arrived without the
// other's.
void PredictionTab::showVersus()
{
    if (m_awayVersusTexts)
        m_awayVersus->show(*m_awayVersusTexts);
    if (m_homeVersusTexts)
        m_homeVersus->show(*m_homeVersusTexts);
}

void PredictionTab::showOutcome()
{
    // Until a first prediction arrives the labels stay as build() made them.
    if (!m_outcome)
        return;
    m_outcomeAwayName->setText(m_outcome->awayName);
    m_outcomeHomeName->setText(m_outcome->homeName);
    m_awayScore->setText(m_outcome->awayScore);
    m_homeScore->setText(m_outcome->homeScore);
}

void PredictionTab::showForecast()
{
    if (m_forecastTexts)
        m_forecast->showForecast(m_forecastTexts->awayName, m_forecastTexts->homeName, m_forecastTexts->texts);
}

} // namespace tv::matchup
