/*
 * Shows the measure options, a colour legend with the two team names, and the chart. Each setter
 * first stores what it is given, and touches widgets only once the page is built; build() then
 * replays the stored state through the same private show functions. A click on an option travels
 * out as optionChosen, and the numbers come back through showValues, which passes them to the
 * chart. A new piece of state needs both halves, or it is lost when set before the first showing.
 */
#include "matchup/graph_tab.h"

#include "common/placement.h"
#include "matchup/matchup_chart.h"
#include "matchup/panels.h"
#include "matchup/push_pin.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tv::matchup {
namespace {

// These match the bar colours set in MatchupChart::build, which is what makes the pins a legend;
// change both together.
const QColor kAwayPin{255, 0, 0};
const QColor kHomePin{0, 192, 0};

QLabel* makePin(const QString& objectName, const QColor& colour, QWidget* parent)
{
    auto* pin = new QLabel(parent);
    pin->setObjectName(objectName);
    pin->setPixmap(pushPin(colour, ui::twips(300)));
    return pin;
}

QLabel* makeHeading(QWidget* parent)
{
    auto* heading = new QLabel(QStringLiteral("Points Per 100 yds"), parent);
    heading->setObjectName(QStringLiteral("Label1(3)"));
    heading->setAlignment(Qt::AlignCenter);
    QFont font = heading->font();
    font.setPointSizeF(7.8);
    font.setBold(true);
    font.setUnderline(true);
    heading->setFont(font);
    return heading;
}

} // namespace

void GraphTab::build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1(1)"));
    outer->addWidget(frame);

    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(ui::twips(72), ui::twips(120), ui::twips(120), ui::twips(120));
    layout->setSpacing(ui::twips(108));
    layout->addWidget(buildOptions(frame));
    m_chart = new MatchupChart(frame);
    layout->addWidget(m_chart, 1);

    // The widgets must all exist by this point, because the show functions use their pointers
    // unchecked.
    showNames();
    showChecked();
    // This relies on ensureBuilt marking the page as built before it calls build(): otherwise
    // disableOptions would return early and leave the buttons enabled.
    if (!m_optionsEnabled)
        disableOptions();
    showValues();
}

QWidget* GraphTab::buildOptions(QWidget* parent)
{
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("Frame2(1)"));
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    box->setMinimumWidth(ui::twips(2292));
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(ui::twips(90), ui::twips(90), ui::twips(60), ui::twips(90));
    column->setSpacing(ui::twips(30));
    // Button i belongs to kGraphOptions[i], a pairing that showChecked relies on. The heading goes
    // in just before index 3, the first per-100 measure.
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        if (i == kPerGameOptionCount) {
            column->addSpacing(ui::twips(60));
            column->addWidget(makeHeading(box));
        }
        const GraphOption& option = kGraphOptions[i];
        m_options[i] = new QRadioButton(QString::fromLatin1(option.caption), box);
        m_options[i]->setObjectName(QString::fromLatin1(option.objectName));
        // Options in one parent form one group: choosing one clears the others.
        connect(m_options[i], &QRadioButton::clicked, this, [this, measure = option.measure] {
            m_checked = measure;
            Q_EMIT optionChosen(measure);
        });
        column->addWidget(m_options[i]);
    }
    column->addSpacing(ui::twips(180));

    m_awayName = makeNameLabel(QStringLiteral("matchaway(3)"), kAwayName, box);
    m_homeName = makeNameLabel(QStringLiteral("matchhome(0)"), kHomeName, box);
    const auto legendLine = [column](QLabel* pin, QLabel* name) {
        auto* line = new QHBoxLayout;
        line->addWidget(pin);
        name->setWordWrap(true);
        line->addWidget(name, 1);
        column->addLayout(line);
    };
    legendLine(makePin(QStringLiteral("Image2"), kAwayPin, box), m_awayName);
    legendLine(makePin(QStringLiteral("Image1"), kHomePin, box), m_homeName);
    column->addStretch(1);
    return box;
}

void GraphTab::setNames(const QString& away, const QString& home)
{
    m_awayNameText = away;
    m_homeNameText = home;
    if (isBuilt())
        showNames();
}

// Answers from the stored text rather than the label, so it works before the page is built.
QString GraphTab::awayName() const
{
    return m_awayNameText;
}

QString GraphTab::homeName() const
{
    return m_homeNameText;
}

void GraphTab::check(GraphMeasure measure)
{
    m_checked = measure;
    if (isBuilt())
        showChecked();
}

void GraphTab::disableOptions()
{
    // The flag is kept so that options disabled before the first showing come up disabled; nothing
    // in this class sets it back.
    m_optionsEnabled = false;
    if (!isBuilt())
        return;
    for (QRadioButton* option : m_options)
        option->setEnabled(false);
}

void GraphTab::showValues(GraphMeasure measure, double away, double home)
{
    // Only the latest values are kept, so several calls before the page is built draw just the
    // last.
    m_drawn = Drawn{measure, away, home};
    if (isBuilt())
        showValues();
}

void GraphTab::showNames()
{
    m_awayName->setText(m_awayNameText);
    m_homeName->setText(m_homeNameText);
}

void GraphTab::showChecked()
{
    // With no measure stored, no button is touched. Checking one clears the previous choice, since
    // the buttons share a parent.
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        if (m_checked && kGraphOptions[i].measure == *m_checked)
            m_options[i]->setChecked(true);
    }
}

void GraphTab::showValues()
{
    if (!m_drawn)
        return;
    // The caption serves as the chart's title, so it is looked up here from the measure.
    for (const GraphOption& option : kGraphOptions) {
        if (option.measure == m_drawn->measure)
            m_chart->setValues(QString::fromLatin1(option.caption), m_drawn->away, m_drawn->home);
    }
}

} // namespace tv::matchup
