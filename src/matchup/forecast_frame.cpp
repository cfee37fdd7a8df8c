#include "matchup/forecast_frame.h"

#include "common/placement.h"
#include "matchup/figure_text.h"
#include "matchup/panels.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tv::matchup {

ForecastFrame::ForecastFrame(QWidget* parent) : QGroupBox(QStringLiteral("Rating Forecast"), parent)
{
    setObjectName(QStringLiteral("FrameForecast"));
    // One line that never widens the tab: the scores under the sides' own colours (the teams
    // are named in "Predicted Outcome" just above), then the margin naming the favoured team.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(ui::twips(120), ui::twips(45), ui::twips(120), ui::twips(60));
    layout->setSpacing(ui::twips(90));
    const auto score = [this](const char* objectName) {
        QLabel* panel = makePanel(QString::fromLatin1(objectName), this);
        panel->setFixedWidth(ui::twips(900));
        return panel;
    };
    const auto side = [this](const QString& text, const QColor& colour) {
        QLabel* label = makeNameLabel(QString(), colour, this);
        label->setText(text);
        return label;
    };
    m_awayScore = score("LabelForecastAway");
    m_homeScore = score("LabelForecastHome");
    m_margin = makePanel(QStringLiteral("LabelForecastMargin"), this);
    m_margin->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_chance = score("LabelForecastChance");
    m_chance->setToolTip(QStringLiteral("The favoured team's chance of winning"));

    layout->addWidget(m_awayName = side(QStringLiteral("Away"), kAwayName));
    layout->addWidget(m_awayScore);
    layout->addWidget(m_homeName = side(QStringLiteral("Home"), kHomeName));
    layout->addWidget(m_homeScore);
    layout->addWidget(m_margin, 1);
    layout->addWidget(makeCaption(QStringLiteral("Chance"), this));
    layout->addWidget(m_chance);
}

void ForecastFrame::showForecast(const QString& away, const QString& home,
                                 const std::optional<forecast::ForecastTexts>& texts)
{
    m_awayName->setToolTip(away);
    m_homeName->setToolTip(home);
    m_awayScore->setText(texts ? texts->away : kNoData);
    m_homeScore->setText(texts ? texts->home : kNoData);
    m_margin->setText(texts ? texts->margin : kNoData);
    m_chance->setText(texts ? texts->chance : kNoData);
}

} // namespace tv::matchup
