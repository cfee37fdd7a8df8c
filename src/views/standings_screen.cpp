#include "views/standings_screen.h"

#include "common/lazy_icon.h"
#include "common/league_layout.h"
#include "common/messenger.h"
#include "common/placement.h"
#include "data/season_store.h"
#include "views/cell_grid.h"
#include "views/cell_lines_delegate.h"
#include "views/division_table.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <exception>

namespace tv::views {
namespace {

// Grid n shows division n: the NFC's divisions first, each conference's in the layout's order.
// The 1997 layout keeps its places: East at the top (a little lower for the AFC), West at the
// bottom. A layout of four divisions a conference stacks them one panel's step apart.
constexpr double kPanelStep = 1728;
constexpr double kPanelHeight = 1596;

std::vector<PanelPlace> panelPlaces(const common::LeagueLayout& layout)
{
    if (layout.league == common::League::Y1997) {
        return {{"NFC East", 504}, {"NFC Central", 2232}, {"NFC West", 3960},
                {"AFC East", 528}, {"AFC Central", 2256}, {"AFC West", 3960}};
    }
    std::vector<PanelPlace> places;
    for (const QString& conference : {QStringLiteral("NFC"), QStringLiteral("AFC")}) {
        int stacked = 0;
        for (const QString& division : layout.divisions) {
            if (common::LeagueLayout::conference(division) == conference)
                places.push_back({division, 504 + kPanelStep * stacked++});
        }
    }
    return places;
}

constexpr double kTeamColumnTwips = 1900;
constexpr double kGridPointSize = 7.8;
constexpr int kCellPadding = 6;

// The width of the layout's longest team name in `font`, measured once a font: shaping the
// thirty-two names cost half as much as making a grid, at every opening.
int widestName(const common::LeagueLayout& layout, const QFont& font)
{
    static QHash<QString, int> measured;
    const QString key = layout.key + QLatin1Char('/') + font.key();
    if (const auto found = measured.constFind(key); found != measured.cend())
        return *found;
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const common::LayoutTeam& team : layout.teams)
        widest = std::max(widest, metrics.horizontalAdvance(team.name));
    measured.insert(key, widest);
    return widest;
}

// The panel is white; its grid takes the grid's font and colours from it, set before the grid
// and its parts are made. Dark grey shows only where the grid runs past its cells.
void stylePanel(QLabel* panel)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, QColor(128, 128, 128));
    panel->setPalette(palette);
    QFont font = panel->font();
    font.setPointSizeF(kGridPointSize);
    panel->setFont(font);
}

// The cells paint their own colours, which keeps them readable in the disabled panel; the
// lines are black round the header cells and light grey between the others.
void styleGrid(QTableWidget* grid)
{
    grid->setShowGrid(false);
    grid->setItemDelegate(new CellLinesDelegate(Qt::black, QColor(192, 192, 192), grid));
}

QTableWidgetItem* makeCell(const DivisionTable& table, int row, int column)
{
    const QPalette system;
    const bool header = row == 0;
    auto* cell = new QTableWidgetItem(table[row][column]);
    cell->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    cell->setBackground(system.brush(header ? QPalette::Button : QPalette::Base));
    cell->setForeground(system.brush(header ? QPalette::ButtonText : QPalette::Text));
    return cell;
}

// Column 0 has its fixed width; the six figure columns share the rest, so the grid shows no
// empty area and needs no scroll bar.
void sizeColumns(QTableWidget* grid, int width, int teamWidth)
{
    grid->setColumnWidth(0, teamWidth);
    const int figures = grid->columnCount() - 1;
    const int rest = width - teamWidth;
    for (int i = 0; i < figures; ++i)
        grid->setColumnWidth(i + 1, rest * (i + 1) / figures - rest * i / figures);
}

} // namespace

StandingsScreen::StandingsScreen(data::SeasonStore& store, ui::Messenger& messenger, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Standings"));
    setWindowTitle(QStringLiteral("Standings"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 64, 0));
    setPalette(palette);
    setAutoFillBackground(true);
    const common::LeagueLayout& layout = store.layout();
    m_places = panelPlaces(layout);
    m_teamRows = layout.teamCount() / layout.divisionCount();
    m_teamColumn = ui::twips(kTeamColumnTwips);
    // Today's names run longer ("Washington Commanders"): their column grows to hold them.
    if (layout.league != common::League::Y1997) {
        QFont font = this->font();
        font.setPointSizeF(kGridPointSize);
        m_teamColumn = std::max(m_teamColumn, widestName(layout, font) + 2 * kCellPadding);
    }
    // Tall enough for the panels of one conference: the 1997 window has three of them.
    const auto stacked = static_cast<int>(m_places.size() / 2);
    ui::placeCentred(this, 7800, 5748 + kPanelStep * (stacked - 3));
    ui::makeFixedDialog(this);

    buildControls(readTables(store, messenger));
    showConference(Conference::Nfc);
}

void StandingsScreen::buildControls(const DivisionTables& tables)
{
    m_nfcButton = new QPushButton(this);
    m_nfcButton->setObjectName(QStringLiteral("SSCommand1"));
    m_nfcButton->setIcon(ui::lazyIcon(QStringLiteral(":/views/nfc.png")));
    m_nfcButton->setAccessibleName(QStringLiteral("NFC"));
    placeInTwips(m_nfcButton, 3072, 24, 828, 468);

    m_afcButton = new QPushButton(this);
    m_afcButton->setObjectName(QStringLiteral("SSCommand2"));
    m_afcButton->setIcon(ui::lazyIcon(QStringLiteral(":/views/afc.png")));
    m_afcButton->setAccessibleName(QStringLiteral("AFC"));
    placeInTwips(m_afcButton, 3888, 24, 828, 468);

    for (QPushButton* button : {m_nfcButton, m_afcButton})
        button->setIconSize(ui::twipsSize(720, 390));
    connect(m_nfcButton, &QPushButton::clicked, this, [this] { showConference(Conference::Nfc); });
    connect(m_afcButton, &QPushButton::clicked, this, [this] { showConference(Conference::Afc); });

    for (std::size_t i = 0; i < m_places.size(); ++i) {
        const QString number = QString::number(i + 1);
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("Grid") + number);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        stylePanel(panel);
        panel->setAutoFillBackground(true);
        placeInTwips(panel, 168, m_places[i].top, 7500, kPanelHeight);
        // A disabled panel keeps every mouse and key away from its grid.
        panel->setEnabled(false);

        auto* grid = new QTableWidget(panel);
        grid->setObjectName(QStringLiteral("MSFlexGrid") + number);
        styleGrid(grid);
        setUpCellGrid(grid, 1 + m_teamRows, kDivisionTableColumns,
                      [&table = tables[i]](int row, int column) { return makeCell(table, row, column); });
        grid->setGeometry(panel->contentsRect());
        fillRowsToHeight(grid, grid->height());
        sizeColumns(grid, grid->width(), m_teamColumn);

        m_panels.push_back(panel);
    }
}

StandingsScreen::DivisionTables StandingsScreen::readTables(data::SeasonStore& store, ui::Messenger& messenger)
{
    DivisionTables tables(m_places.size(), divisionTable({}));
    try {
        for (std::size_t i = 0; i < tables.size(); ++i)
            tables[i] = divisionTable(store.standings(m_places[i].division));
    } catch (const std::exception& e) {
        messenger.show(ui::failure(QStringLiteral("The standings could not be read: %1"), e), this);
    }
    return tables;
}

void StandingsScreen::showConference(Conference conference)
{
    const bool nfc = conference == Conference::Nfc;
    for (std::size_t i = 0; i < m_panels.size(); ++i)
        m_panels[i]->setVisible((i < m_places.size() / 2) == nfc);
    m_nfcButton->setEnabled(!nfc);
    m_afcButton->setEnabled(nfc);
    // The focus goes to the button that switches back.
    (nfc ? m_afcButton : m_nfcButton)->setFocus();
}

} // namespace tv::views
