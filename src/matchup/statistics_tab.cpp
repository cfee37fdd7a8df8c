#include "matchup/statistics_tab.h"

#include "common/placement.h"
#include "matchup/panels.h"

#include <QHBoxLayout>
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
constexpr int kFigureStretch = 2;

} // namespace

StatisticsTab::StatisticsTab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::twips(90), ui::twips(60), ui::twips(90), ui::twips(90));
    layout->setSpacing(ui::twips(45));

    m_awayName = makeNameLabel(QStringLiteral("Label1(0)"), kAwayName, this);
    m_homeName = makeNameLabel(QStringLiteral("Label2(0)"), kHomeName, this);
    QFrame* names = makeRow(RowLook::Plain, this);
    addColumn(rowLayout(names), new QWidget(names), kCaptionStretch);
    for (QLabel* name : {m_awayName, m_homeName}) {
        name->setAlignment(Qt::AlignCenter);
        addColumn(rowLayout(names), name, kFigureStretch);
    }
    layout->addWidget(names);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame4"));
    auto* rows = new QVBoxLayout(frame);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (int i = 0; i < kStatisticsRowCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        QFrame* row = makeRow(alternatingLook(i), frame);
        row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        row->setMinimumHeight(ui::twips(330));
        addColumn(rowLayout(row), makeCaption(kStatisticsCaptions[index], row), kCaptionStretch);
        m_away[index] = makePanel(QString::fromLatin1(kPanelNames[index][0]), row);
        m_home[index] = makePanel(QString::fromLatin1(kPanelNames[index][1]), row);
        addColumn(rowLayout(row), m_away[index], kFigureStretch);
        addColumn(rowLayout(row), m_home[index], kFigureStretch);
        rows->addWidget(row);
    }
    layout->addWidget(frame, 1);
}

void StatisticsTab::setNames(const QString& away, const QString& home) {
    m_awayName->setText(away);
    m_homeName->setText(home);
}

void StatisticsTab::show(const Panels& panels, const StatisticsTexts& texts) {
    for (std::size_t i = 0; i < panels.size(); ++i)
        panels[i]->setText(texts[i]);
}

} // namespace tv::matchup
