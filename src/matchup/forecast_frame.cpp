/*
 * Lays out a game's rating forecast as one row of labels and fills them from ready-made texts. The
 * constructor makes the labels once, so showForecast uses its pointers without checks. It can be
 * called again for another game, as each call overwrites both names and all four figures.
 */
#include "matchup/forecast_frame.h"

#include "common/league.h"
#include "common/placement.h"
#include "matchup/figure_text.h"
#include "matchup/panels.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tv::matchup {

ForecastFrame::ForecastFrame(QWidget* parent) : QGroupBox(QStringLiteral("Rating Forecast"), parent)
{
    setObjectName(QStringLiteral("FrameForecast"));
    // Says what the rating is, and so why it may differ from "Predicted Outcome" above.
    const QString explanation = QStringLiteral("A points rating from this season's scores and last season's final "
                                               "ratings; the chance is how often a margin like this is won.");
    setToolTip(explanation);
    setWhatsThis(explanation);
    // One line that never widens the tab: each side's nickname in its colour and its score,
    // then the margin naming the favoured team.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(ui::twips(120), ui::twips(45), ui::twips(120), ui::twips(60));
    layout->setSpacing(ui::twips(90));
    // The two scores and the chance share one fixed width, so the row does not shift when a figure
    // changes length.
    const auto score = [this](const char* objectName) {
        QLabel* panel = makePanel(QString::fromLatin1(objectName), this);
        panel->setFixedWidth(ui::twips(900));
        return panel;
    };
    const auto side = [this](const char* objectName, const QColor& colour) {
        return makeNameLabel(QString::fromLatin1(objectName), colour, this);
    };
    m_awayScore = score("LabelForecastAway");
    m_homeScore = score("LabelForecastHome");
    m_margin = makePanel(QStringLiteral("LabelForecastMargin"), this);
    // Ignoring the width hint keeps a long margin text from widening the tab; the stretch of 1
    // given to this label below hands it the width the others leave.
    m_margin->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_chance = score("LabelForecastChance");
    m_chance->setToolTip(QStringLiteral("The favoured team's chance of winning"));

    // The name labels are created while they are added, so the order of these calls is the order
    // on screen, left to right.
    layout->addWidget(m_awayName = side("LabelForecastAwayName", kAwayName));
    layout->addWidget(m_awayScore);
    layout->addWidget(m_homeName = side("LabelForecastHomeName", kHomeName));
    layout->addWidget(m_homeScore);
    layout->addWidget(m_margin, 1);
    layout->addWidget(makeCaption(QStringLiteral("Chance"), this));
    layout->addWidget(m_chance);
}

void ForecastFrame::showForecast(const QString& away, const QString& home,
                                 const std::optional<forecast::ForecastTexts>& texts)
{
    // The short name keeps the row narrow, and the tool tip still gives the name as it was passed
    // in.
    m_awayName->setText(common::nickname(away));
    m_awayName->setToolTip(away);
    m_homeName->setText(common::nickname(home));
    m_homeName->setToolTip(home);
    // Missing texts turn all four figures to "No Data" together, while the names above are still
    // shown.
    m_awayScore->setText(texts ? texts->away : kNoData);
    m_homeScore->setText(texts ? texts->home : kNoData);
    m_margin->setText(texts ? texts->margin : kNoData);
    m_chance->setText(texts ? texts->chance : kNoData);
}

} // namespace tv::matchup
