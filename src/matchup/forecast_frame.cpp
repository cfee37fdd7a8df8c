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
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(ui::twips(120), ui::twips(45), ui::twips(120), ui::twips(60));
    layout->setSpacing(ui::twips(120));
    const auto score = [this](const char* objectName) {
        QLabel* panel = makePanel(QString::fromLatin1(objectName), this);
        panel->setFixedWidth(ui::twips(900));
        return panel;
    };
    m_awayName = makeNameLabel(QString(), kAwayName, this);
    m_awayScore = score("LabelForecastAway");
    m_homeName = makeNameLabel(QString(), kHomeName, this);
    m_homeScore = score("LabelForecastHome");
    m_margin = makePanel(QStringLiteral("LabelForecastMargin"), this);
    m_chance = score("LabelForecastChance");
    m_chance->setToolTip(QStringLiteral("The favoured team's chance of winning"));

    layout->addWidget(m_awayName, 2);
    layout->addWidget(m_awayScore);
    layout->addWidget(m_homeName, 2);
    layout->addWidget(m_homeScore);
    layout->addWidget(m_margin, 3);
    layout->addWidget(makeCaption(QStringLiteral("Chance"), this));
    layout->addWidget(m_chance);
}

void ForecastFrame::showForecast(const QString& away, const QString& home,
                                 const std::optional<forecast::ForecastTexts>& texts)
{
    m_awayName->setText(away);
    m_homeName->setText(home);
    m_awayScore->setText(texts ? texts->away : kNoData);
    m_homeScore->setText(texts ? texts->home : kNoData);
    m_margin->setText(texts ? texts->margin : kNoData);
    m_chance->setText(texts ? texts->chance : kNoData);
}

} // namespace tv::matchup
