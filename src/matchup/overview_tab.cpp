/*
 * Lays out a header, a middle column of captions and one column of figures for each team, and
 * writes ready-made texts into them. The setters store names and texts in every case but touch
 * labels only once isBuilt says they exist. build creates the widgets and then replays what was
 * stored, so a setter may be called before or after it with the same result. Captions, object
 * names and figures are matched by position alone, so a change to one order has to be made in the
 * others.
 */
#include "matchup/overview_tab.h"

#include "common/placement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <optional>

namespace tv::matchup {

// Pointers to one team's labels, which their Qt parents own. `series` is optional because
// TriplePanels needs its parent column at construction, and that column does not exist before
// build.
struct OverviewTab::Side {
    std::array<QLabel*, 3> season{}; // in the header
    std::optional<TriplePanels> series;
    // Home record, away record, margin, points scored, against, scored home, scored away.
    std::array<QLabel*, 7> figures{};
};

namespace {

constexpr int kRowCount = 8;

// Row 0 is the series, so caption i + 1 stands beside figures[i]: caption 3, the margin of
// victory, goes with figures[2].
const std::array<QString, kRowCount> kRowCaptions = {
    QStringLiteral("Series Record"),
    QStringLiteral("Home Record"),
    QStringLiteral("Away Record"),
    QStringLiteral("Average Margin Of Victory"),
    QStringLiteral("Average Points Scored"),
    QStringLiteral("Average Points Scored Against"),
    QStringLiteral("Average Points Scored Home"),
    QStringLiteral("Average Points Scored Away"),
};

const QColor& bandColour(int row)
{
    return row % 2 == 0 ? kLightBand : kDarkBand;
}

// A column of rows on alternating bands. The columns' rows share their heights, so they read
// as rows across; the bands are painted behind the rows, not widgets of their own.
class BandedColumn final : public QFrame {
public:
    BandedColumn(const QString& objectName, QWidget* parent) : QFrame(parent), m_rows(new QGridLayout(this))
    {
        setObjectName(objectName);
        // Each band keeps its rows' content a little apart from the next band.
        m_rows->setContentsMargins(ui::twips(120), padding(), ui::twips(120), padding());
        // The gap between two rows holds the lower padding of one band and the upper padding of
        // the next, so the painted bands meet without a seam.
        m_rows->setVerticalSpacing(2 * padding());
    }

    void addRow(QWidget* content)
    {
        m_rows->addWidget(content, m_count, 0);
        // A band is at least 390 twips high. The padding above and below is painted around the
        // cell, so the cell itself gets 390 - 2 * 30 = 330.
        m_rows->setRowMinimumHeight(m_count, ui::twips(390) - 2 * padding());
        // Equal stretch shares spare height evenly. The three columns stay level as long as each
        // has the same number of rows.
        m_rows->setRowStretch(m_count, 1);
        ++m_count;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int row = 0; row < m_count; ++row) {
            const QRect cell = m_rows->cellRect(row, 0);
            // Widens the cell to the full column width and by the padding at top and bottom, which
            // covers the margins too. QFrame's own painting is not called, so a frame style set on
            // this column would not appear.
            painter.fillRect(QRect(0, cell.top() - padding(), width(), cell.height() + 2 * padding()), bandColour(row));
        }
    }

private:
    static int padding() { return ui::twips(30); }

    QGridLayout* m_rows;
    int m_count = 0;
};

QLabel* makeRecordLabel(const QString& objectName, QWidget* parent)
{
    auto* label = makeCaption(QString(), parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(ui::twips(360));
    return label;
}

} // namespace

// Both sides exist from the start, but their label pointers stay null until build; that is why
// showAway and showHome ask isBuilt first.
OverviewTab::OverviewTab(QWidget* parent)
    : LazyPage(parent), m_away(std::make_unique<Side>()), m_home(std::make_unique<Side>())
{
}

OverviewTab::~OverviewTab() = default;

void OverviewTab::build()
{
    QVBoxLayout* layout = makeTabLayout(this);
    layout->addWidget(buildHeader());

    auto* columns = new QHBoxLayout;
    // Without a gap the bands of neighbouring columns touch and read as one stripe across the tab.
    columns->setSpacing(0);
    auto* captions = new BandedColumn(QStringLiteral("Frame1(0)"), this);
    for (int row = 0; row < kRowCount; ++row) {
        QLabel* caption = makeCaption(kRowCaptions[static_cast<std::size_t>(row)], captions);
        caption->setAlignment(Qt::AlignCenter);
        captions->addRow(caption);
    }
    // The order of the addColumn calls, not of creation, decides the places: away, captions, home.
    // Stretches 2, 3 and 2 divide a width of 700 into 200, 300 and 200.
    addColumn(
        columns,
        buildFigureColumn(QStringLiteral("Frame2(0)"), *m_away, {"SSPanel1", "SSPanel2", "SSPanel3"},
                          {"SSPanel5", "SSPanel8", "SSPanel10", "SSPanel11", "SSPanel12", "SSPanel13", "SSPanel14"}),
        2);
    addColumn(columns, captions, 3);
    addColumn(
        columns,
        buildFigureColumn(QStringLiteral("Frame3"), *m_home, {"SSPanel15", "SSPanel16", "SSPanel17"},
                          {"SSPanel19", "SSPanel22", "SSPanel24", "SSPanel25", "SSPanel26", "SSPanel27", "SSPanel28"}),
        2);
    layout->addLayout(columns, 1);
    // From here on the labels exist, so whatever the setters stored earlier can be written. A side
    // that has received no texts yet is skipped by show.
    showNames();
    show(*m_away, m_awayTexts);
    show(*m_home, m_homeTexts);
}

QWidget* OverviewTab::buildHeader()
{
    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("Frame6"));
    header->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(ui::twips(120), ui::twips(45), ui::twips(120), ui::twips(45));
    grid->setVerticalSpacing(ui::twips(30));

    m_awayName = makeNameLabel(QStringLiteral("Label1(1)"), kAwayName, header);
    m_homeName = makeNameLabel(QStringLiteral("Label2(1)"), kHomeName, header);
    m_awayName->setAlignment(Qt::AlignCenter);
    m_homeName->setAlignment(Qt::AlignCenter);
    auto* at = makeNameLabel(QStringLiteral("Label9(1)"), kHomeName, header);
    at->setText(QStringLiteral("At"));
    QFont atFont = at->font();
    atFont.setPointSize(12);
    at->setFont(atFont);
    at->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_awayName, 0, 0);
    // Spans both grid rows, so "At" is centred against the names and the records together.
    grid->addWidget(at, 0, 1, 2, 1);
    grid->addWidget(m_homeName, 0, 2);

    // Fills side.season as it goes and returns a layout without a parent, which the grid takes
    // over in addLayout. The stretches at both ends keep the group centred, and a dash precedes
    // each label but the first: three labels, two dashes.
    const auto records = [header](Side& side, const std::array<const char*, 3>& names) {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0)
                row->addWidget(makeCaption(QStringLiteral("-"), header));
            side.season[i] = makeRecordLabel(QString::fromLatin1(names[i]), header);
            row->addWidget(side.season[i]);
        }
        row->addStretch(1);
        return row;
    };
    grid->addLayout(records(*m_away, {"Label3(1)", "Label4(1)", "Label5(1)"}), 1, 0);
    grid->addLayout(records(*m_home, {"Label6(1)", "Label7(1)", "Label8(1)"}), 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 3);
    return header;
}

QWidget* OverviewTab::buildFigureColumn(const QString& objectName, Side& side,
                                        const std::array<const char*, 3>& seriesNames,
                                        const std::array<const char*, 7>& figureNames)
{
    auto* column = new BandedColumn(objectName, this);
    // The column has to exist first, as it becomes the parent of the panels. The series takes row
    // 0 and the seven figures follow, in step with kRowCaptions.
    side.series.emplace(seriesNames, column);
    column->addRow(side.series->widget());
    for (std::size_t i = 0; i < figureNames.size(); ++i) {
        side.figures[i] = makePanel(QString::fromLatin1(figureNames[i]), column);
        column->addRow(side.figures[i]);
    }
    return column;
}

void OverviewTab::setNames(const QString& away, const QString& home)
{
    m_awayNameText = away;
    m_homeNameText = home;
    if (isBuilt())
        showNames();
}

void OverviewTab::showNames()
{
    m_awayName->setText(m_awayNameText);
    m_homeName->setText(m_homeNameText);
}

QString OverviewTab::homeName() const
{
    return m_homeNameText;
}

// Requires built labels; both the setters and build see to that. An empty optional means no texts
// have arrived, and the labels are left as they are.
void OverviewTab::show(Side& side, const std::optional<OverviewTexts>& shown)
{
    if (!shown)
        return;
    const OverviewTexts& texts = *shown;
    side.season[0]->setText(texts.season.first);
    side.season[1]->setText(texts.season.second);
    side.season[2]->setText(texts.season.third);
    side.series->show(texts.series);
    // Must follow the order of the names given to buildFigureColumn. The pointers refer into
    // `shown` and are used within this call only.
    const std::array<const QString*, 7> figures = {&texts.homeRecord,   &texts.awayRecord,    &texts.margin,
                                                   &texts.pointsScored, &texts.pointsAgainst, &texts.scoredHome,
                                                   &texts.scoredAway};
    for (std::size_t i = 0; i < figures.size(); ++i)
        side.figures[i]->setText(*figures[i]);
}

void OverviewTab::showAway(const OverviewTexts& texts)
{
    m_awayTexts = texts;
    if (isBuilt())
        show(*m_away, m_awayTexts);
}

void OverviewTab::showHome(const OverviewTexts& texts)
{
    m_homeTexts = texts;
    if (isBuilt())
        show(*m_home, m_homeTexts);
}

} // namespace tv::matchup
