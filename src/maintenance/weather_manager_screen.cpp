/*
 * Edits one stored web address per team, moving through the teams with two arrows. The team names
 * are read once on opening, and an address is read afresh when its row is shown. m_storedUrl keeps
 * the text last read or stored; comparing the box with it tells the arrows and the close whether
 * there is anything to write, while the Update button writes without comparing. A failed write
 * keeps the arrows on the same team, so the typed text stays in the box.
 */
#include "maintenance/weather_manager_screen.h"

#include "common/messenger.h"
#include "common/placement.h"
#include "data/season_store.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>
#include <initializer_list>

namespace tv::maintenance {
namespace {

constexpr double kWidthTwips = 5712;
constexpr double kHeightTwips = 1440;

} // namespace

WeatherManagerScreen::WeatherManagerScreen(data::SeasonStore& store, ui::Messenger& messenger, QWidget* parent)
    : BlueBandsWindow(parent), m_store(store), m_messenger(messenger)
{
    setObjectName(QStringLiteral("Weather_Manager"));
    setWindowTitle(QStringLiteral("Weather Manager"));
    buildControls();
    ui::placeCentred(this, kWidthTwips, kHeightTwips);
    ui::makeFixedDialog(this);
    // A failed read leaves the list empty, and the controls are then disabled just as for a store
    // with no teams.
    try {
        for (const data::TeamUrl& row : m_store.teamUrls())
            m_teams << row.team;
    } catch (const std::exception& e) {
        m_messenger.show(ui::failure(QStringLiteral("The weather addresses could not be read: %1"), e), this);
    }
    const bool any = !m_teams.isEmpty();
    for (QWidget* control : std::initializer_list<QWidget*>{m_url, m_previous, m_next, m_update})
        control->setEnabled(any);
    if (any)
        showRow(0);
}

void WeatherManagerScreen::buildControls()
{
    auto* caption = new QLabel(QStringLiteral("You can change the current URL by Pasting a new one below!!!!!"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    styleBandLabel(caption, Qt::white);
    fitCaption(caption, kWidthTwips);

    m_team = new QLabel(this);
    m_team->setObjectName(QStringLiteral("Label2"));
    m_team->setAlignment(Qt::AlignCenter);
    styleBandLabel(m_team, QColor(0, 128, 0));
    QFont large = m_team->font();
    large.setPointSize(12);
    m_team->setFont(large);

    m_url = new QLineEdit(this);
    m_url->setObjectName(QStringLiteral("Text1"));

    m_previous = new QPushButton(QStringLiteral("<"), this);
    m_previous->setObjectName(QStringLiteral("SSCommand1"));
    connect(m_previous, &QPushButton::clicked, this, &WeatherManagerScreen::previous);
    m_next = new QPushButton(QStringLiteral(">"), this);
    m_next->setObjectName(QStringLiteral("SSCommand2"));
    connect(m_next, &QPushButton::clicked, this, &WeatherManagerScreen::next);
    for (QPushButton* arrow : {m_previous, m_next})
        arrow->setFixedWidth(ui::twips(492));
    m_update = new QPushButton(QStringLiteral("Update"), this);
    m_update->setObjectName(QStringLiteral("SSCommand3"));
    connect(m_update, &QPushButton::clicked, this, &WeatherManagerScreen::storeRow);

    auto* teamRow = new QHBoxLayout;
    teamRow->addWidget(m_previous);
    teamRow->addWidget(m_team, 1);
    teamRow->addWidget(m_next);
    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(m_url, 1);
    addressRow->addWidget(m_update);
    auto* column = makeEditorColumn(this);
    column->addWidget(caption);
    column->addLayout(teamRow);
    column->addLayout(addressRow);
}

void WeatherManagerScreen::showRow(int row)
{
    // Set before the read, because report takes the team's name from m_row.
    m_row = row;
    const QString& team = m_teams[row];
    m_team->setText(team);
    try {
        m_storedUrl = m_store.weatherUrl(team).value_or(QString());
    } catch (const std::exception& e) {
        // With both the box and m_storedUrl empty the row counts as unchanged, so moving on does
        // not write an empty address over the one that could not be read.
        m_storedUrl.clear();
        report(QStringLiteral("The weather address of %1 could not be read"), e);
    }
    m_url->setText(m_storedUrl);
    m_url->setCursorPosition(0);
}

bool WeatherManagerScreen::storeRow()
{
    // Without teams there is no row for m_row to point to.
    if (m_teams.isEmpty())
        return true;
    const QString url = m_url->text();
    try {
        m_store.setWeatherUrl(m_teams[m_row], url);
    } catch (const std::exception& e) {
        report(QStringLiteral("The weather address of %1 could not be stored"), e);
        return false;
    }
    // Updated only after the write succeeded, so a refused address still counts as changed and is
    // tried again on the next move or close.
    m_storedUrl = url;
    return true;
}

bool WeatherManagerScreen::storeIfChanged()
{
    return m_url->text() == m_storedUrl || storeRow();
}

void WeatherManagerScreen::previous()
{
    if (!storeIfChanged())
        return;
    // The arrow is disabled by the press that finds no earlier team, not on arrival: from the
    // second team one press shows the first, and another disables the arrow.
    if (m_row == 0)
        m_previous->setEnabled(false);
    else
        showRow(m_row - 1);
    m_next->setEnabled(true);
}

void WeatherManagerScreen::next()
{
    if (!storeIfChanged())
        return;
    // The last row is size() - 1, so with three teams a press at row 2 disables the arrow.
    if (m_row == m_teams.size() - 1)
        m_next->setEnabled(false);
    else
        showRow(m_row + 1);
    m_previous->setEnabled(true);
}

// An address pasted in and not yet stored is kept rather than lost with the window.
void WeatherManagerScreen::closeEvent(QCloseEvent* event)
{
    // The result is not used: a failed write is reported and the window closes all the same.
    storeIfChanged();
    event->accept();
}

void WeatherManagerScreen::report(const QString& whatFailed, const std::exception& error)
{
    // The error text is joined on after arg has run, so a % in it is not taken for a placeholder.
    m_messenger.show(
        ui::warning(whatFailed.arg(m_teams[m_row]) + QStringLiteral(": ") + QString::fromUtf8(error.what())), this);
}

} // namespace tv::maintenance
