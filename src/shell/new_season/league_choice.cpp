/*
 * Builds a group box of two radio buttons, each with a wrapped explanation under it, and turns
 * whichever is checked into a league value when asked.
 */
#include "shell/new_season/league_choice.h"

#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tv::shell {
namespace {

// A choice with a line under it, set in from the button's text, that says what it holds.
QRadioButton* addOption(QVBoxLayout* column, const char* name, const QString& caption, const QString& detail)
{
    // Made without a parent: addWidget() below gives both widgets to the group box that owns the
    // column, and sharing that parent is what makes the radio buttons exclude each other.
    auto* option = new QRadioButton(caption);
    option->setObjectName(QLatin1String(name));
    auto* about = new QLabel(detail);
    about->setObjectName(QLatin1String(name) + QStringLiteral("Detail"));
    about->setWordWrap(true);
    // Measured from the button's own style: a 16-pixel indicator with a spacing of 6 sets the line
    // in by 22.
    const int indent = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                       option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
    about->setContentsMargins(indent, 0, 0, 0);
    column->addWidget(option);
    column->addWidget(about);
    return option;
}

} // namespace

LeagueChoice::LeagueChoice(QWidget* parent) : QGroupBox(QStringLiteral("League"), parent)
{
    setObjectName(QStringLiteral("LeagueChoice"));
    auto* column = new QVBoxLayout(this);
    m_current = addOption(column, "optCurrent", QStringLiteral("The &current league"),
                          QStringLiteral("32 teams in eight divisions of four: AFC and NFC, each East, North, South "
                                         "and West; up to sixteen games a week."));
    column->addSpacing(fontMetrics().height() / 2);
    m_1997 = addOption(column, "opt1997", QStringLiteral("The &1997 league"),
                       QStringLiteral("30 teams in six divisions: AFC and NFC, each East, Central and West; up to "
                                      "fifteen games a week."));
    m_current->setChecked(true);
}

// Reads the buttons afresh at each call; whatever is not the 1997 league counts as the current
// one.
common::League LeagueChoice::league() const
{
    return m_1997->isChecked() ? common::League::Y1997 : common::League::Current;
}

} // namespace tv::shell
