/*
 * Makes the building blocks the tabs share: sunken figure panels, bold labels, banded rows and the
 * three-panel record. Each widget made here gets the parent passed in, which then owns it.
 * makeFigureRow goes further and adds its row to the parent's layout, so that parent needs a
 * layout first, such as the one makeStack installs. Rows place their columns through addColumn, so
 * widths follow the stretch factors and line up from row to row.
 */
#include "matchup/panels.h"

#include "common/placement.h"
#include "common/text_style.h"

#include <QBoxLayout>
#include <QLabel>

namespace tv::matchup {
namespace {

const QColor kPanelFace{236, 236, 236};
constexpr double kSmallPanelWidthTwips = 540;
constexpr double kPanelHeightTwips = 300;
constexpr double kPanelMaximumHeightTwips = 420;
constexpr double kFigureRowHeightTwips = 390;

QLabel* makeDash(QWidget* parent)
{
    auto* dash = new QLabel(QStringLiteral("-"), parent);
    QFont font = dash->font();
    font.setBold(true);
    // Half as large again as the label's own font: 10 points become 15.
    font.setPointSizeF(font.pointSizeF() * 1.5);
    dash->setFont(font);
    dash->setAlignment(Qt::AlignCenter);
    return dash;
}

} // namespace

QLabel* makePanel(const QString& objectName, QWidget* parent)
{
    auto* panel = new QLabel(parent);
    panel->setObjectName(objectName);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setAlignment(Qt::AlignCenter);
    // In a tall window the bands grow; the panels stay a line high, centred in them.
    panel->setMinimumHeight(ui::twips(kPanelHeightTwips));
    panel->setMaximumHeight(ui::twips(kPanelMaximumHeightTwips));
    // The face colour is painted only with this on; a label otherwise lets its parent's background
    // show through.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, kPanelFace);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);
    return panel;
}

QLabel* makeNameLabel(const QString& objectName, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    ui::setBold(label);
    ui::setTextColour(label, colour);
    return label;
}

QLabel* makeCaption(const QString& text, QWidget* parent)
{
    auto* caption = new QLabel(text, parent);
    ui::setBold(caption);
    return caption;
}

void fillBand(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// Ignoring the width hint leaves the stretch factors to decide the width. If hints counted, a long
// text would widen its column in one row and put it out of line with the rows above and below. The
// vertical policy is kept as it was.
void addColumn(QBoxLayout* row, QWidget* widget, int stretch)
{
    widget->setSizePolicy(QSizePolicy::Ignored, widget->sizePolicy().verticalPolicy());
    row->addWidget(widget, stretch);
}

// Installs the layout on the tab as well as returning it, so the tab must not have a layout
// already.
QVBoxLayout* makeTabLayout(QWidget* tab)
{
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(ui::twips(90), ui::twips(60), ui::twips(90), ui::twips(90));
    layout->setSpacing(ui::twips(45));
    return layout;
}

QFrame* makeStack(const QString& objectName, QWidget* parent)
{
    auto* stack = new QFrame(parent);
    stack->setObjectName(objectName);
    auto* layout = new QVBoxLayout(stack);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return stack;
}

namespace {

enum class RowLook { Heading, Outlined, DarkBand };

QFrame* makeRow(RowLook look, const std::vector<Column>& columns, QWidget* parent)
{
    auto* row = new QFrame(parent);
    row->setFrameStyle(look == RowLook::Outlined ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    row->setLineWidth(1);
    if (look == RowLook::DarkBand)
        fillBand(row, kDarkBand);
    auto* layout = new QHBoxLayout(row);
    // The outline takes one pixel inside the row; the other rows make up for it.
    const int outline = look == RowLook::Outlined ? 0 : 1;
    // The content starts at the same place either way: an outlined row has 1 pixel of line plus
    // the margin, the others no line and the margin plus 1.
    layout->setContentsMargins(ui::twips(90) + outline, ui::twips(30) + outline, ui::twips(90) + outline,
                               ui::twips(30) + outline);
    layout->setSpacing(ui::twips(90));
    // A column without a widget gets an empty one, which keeps its share of the width so that the
    // columns after it stay in place.
    for (const Column& column : columns)
        addColumn(layout, column.widget ? column.widget : new QWidget(row), column.stretch);
    return row;
}

} // namespace

QFrame* makeHeadingRow(const std::vector<Column>& columns, QWidget* parent)
{
    return makeRow(RowLook::Heading, columns, parent);
}

// Rows alternate by index: 0 and 2 are outlined, 1 and 3 are dark bands.
QFrame* makeFigureRow(int index, const std::vector<Column>& columns, QWidget* parent)
{
    QFrame* row = makeRow(index % 2 == 0 ? RowLook::Outlined : RowLook::DarkBand, columns, parent);
    // With the height hint ignored, the minimum below is the floor for each row and spare height
    // is shared without regard to content.
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    row->setMinimumHeight(ui::twips(kFigureRowHeightTwips));
    parent->layout()->addWidget(row);
    return row;
}

// The parent owns the widget and, through it, the panels; this object keeps plain pointers and
// must not be used after the parent is gone.
TriplePanels::TriplePanels(const std::array<const char*, 3>& objectNames, QWidget* parent)
    : m_widget(new QWidget(parent))
{
    auto* layout = new QHBoxLayout(m_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::twips(60));
    // Together with the stretch after the loop, this keeps the fixed-width panels and their two
    // dashes centred.
    layout->addStretch(1);
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        if (i > 0)
            layout->addWidget(makeDash(m_widget));
        m_panels[i] = makePanel(QString::fromLatin1(objectNames[i]), m_widget);
        m_panels[i]->setFixedWidth(ui::twips(kSmallPanelWidthTwips));
        layout->addWidget(m_panels[i]);
    }
    layout->addStretch(1);
}

void TriplePanels::show(const TripleText& texts)
{
    m_panels[0]->setText(texts.first);
    m_panels[1]->setText(texts.second);
    m_panels[2]->setText(texts.third);
}

} // namespace tv::matchup
