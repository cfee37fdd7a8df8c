/*
 * Builds the Current Statistics page, a caption column beside one figure panel per team, and shows
 * texts prepared elsewhere. The setters store what they are given and update the panels only once
 * the page is built; build() ends by showing what was stored, so either may come first. Panels,
 * captions and texts share one row index.
 */
#include "matchup/statistics_tab.h"

#include "common/placement.h"
#include "matchup/panels.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tv::matchup {
namespace {

// Panel names of each row: away, home.
constexpr std::array<std::array<const char*, 2>, kStatisticsRowCount> kPanelNames = {{
    {"SSPanel4", "SSPanel31"},
    {"SSPanel6", "SSPanel32"},
    {"SSPanel7", "SSPanel33"},
    {"SSPanel9", "SSPanel34"},
    {"SSPanel18", "SSPanel35"},
    {"SSPanel20", "SSPanel36"},
    {"SSPanel21", "SSPanel37"},
    {"SSPanel23", "SSPanel38"},
    {"SSPanel29", "SSPanel39"},
    {"SSPanel30", "SSPanel40"},
}};

// Caption, away and home columns.
constexpr int kCaptionStretch = 3;
// With stretches 3, 2 and 2 the captions get three sevenths of the width that the columns share.
constexpr int kFigureStretch = 2;

} // namespace

void StatisticsTab::build()
{
    QVBoxLayout* layout = makeTabLayout(this);
    m_awayName = makeNameLabel(QStringLiteral("Label1(0)"), kAwayName, this);
    m_homeName = makeNameLabel(QStringLiteral("Label2(0)"), kHomeName, this);
    m_awayName->setAlignment(Qt::AlignCenter);
    m_homeName->setAlignment(Qt::AlignCenter);
    // The empty first column has the captions' stretch, which keeps each name above its own
    // figures.
    layout->addWidget(
        makeHeadingRow({{nullptr, kCaptionStretch}, {m_awayName, kFigureStretch}, {m_homeName, kFigureStretch}}, this));

    QFrame* frame = makeStack(QStringLiteral("Frame4"), this);
    for (int i = 0; i < kStatisticsRowCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        m_away[index] = makePanel(QString::fromLatin1(kPanelNames[index][0]), frame);
        m_home[index] = makePanel(QString::fromLatin1(kPanelNames[index][1]), frame);
        makeFigureRow(i,
                      {{makeCaption(kStatisticsCaptions[index], frame), kCaptionStretch},
                       {m_away[index], kFigureStretch},
                       {m_home[index], kFigureStretch}},
                      frame);
    }
    layout->addWidget(frame, 1);
    // Has to follow the loop: showNames() and show() use the labels and panels without a null
    // test.
    showNames();
    show(m_away, m_awayTexts);
    show(m_home, m_homeTexts);
}

void StatisticsTab::setNames(const QString& away, const QString& home)
{
    m_awayNameText = away;
    m_homeNameText = home;
    if (isBuilt())
        showNames();
}

// The texts are stored even when the page is built, so the member matches what the panels show.
void StatisticsTab::showAway(const StatisticsTexts& texts)
{
    m_awayTexts = texts;
    if (isBuilt())
        show(m_away, m_awayTexts);
}

void StatisticsTab::showHome(const StatisticsTexts& texts)
{
    m_homeTexts = texts;
    if (isBuilt())
        show(m_home, m_homeTexts);
}

void StatisticsTab::showNames()
{
    m_awayName->setText(m_awayNameText);
    m_homeName->setText(m_homeNameText);
}

// Without texts the panels are left untouched; otherwise each panel takes the text of its own row,
// and both arrays have kStatisticsRowCount entries.
void StatisticsTab::show(const Panels& panels, const std::optional<StatisticsTexts>& texts)
{
    if (!texts)
        return;
    for (std::size_t i = 0; i < panels.size(); ++i)
        panels[i]->setText((*texts)[i]);
}

} // namespace tv::matchup
