#pragma once

#include "matchup/figure_text.h"

#include <QColor>
#include <QString>

#include <array>
#include <vector>

class QBoxLayout;
class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace tv::matchup {

// Colours of the matchup tabs.
inline const QColor kLightBand{192, 192, 192};
inline const QColor kDarkBand{128, 128, 128};
inline const QColor kAwayName{192, 0, 0};
inline const QColor kHomeName{0, 128, 0};

// A 3-D sunken panel showing one figure, centred.
QLabel* makePanel(const QString& objectName, QWidget* parent);
// A team's name: bold, in the team's colour.
QLabel* makeNameLabel(const QString& objectName, const QColor& colour, QWidget* parent);
// A bold row caption.
QLabel* makeCaption(const QString& text, QWidget* parent);

// Paints `widget` in a band colour behind its children.
void fillBand(QWidget* widget, const QColor& colour);

// Adds `widget` to a row whose columns line up with the rows above and below it: its width
// follows the stretch alone, never its contents.
void addColumn(QBoxLayout* row, QWidget* widget, int stretch);

// The layout of a tab page: its rows from top to bottom.
QVBoxLayout* makeTabLayout(QWidget* tab);
// A named frame stacking rows or bands without gaps.
QFrame* makeStack(const QString& objectName, QWidget* parent);

// A column of a row: its widget (none for an empty column) and its share of the width.
struct Column {
    QWidget* widget = nullptr;
    int stretch = 1;
};

// A heading row: no outline, no band, but the margins of the figure rows, so that its columns
// line up with theirs.
QFrame* makeHeadingRow(const std::vector<Column>& columns, QWidget* parent);
// Figure row `index` of a stack: the first, third, ... outlined, the others on dark grey
// bands; all rows of a stack share its height.
QFrame* makeFigureRow(int index, const std::vector<Column>& columns, QWidget* parent);

// Three small panels separated by large bold "-" labels: win - loss - tie.
class TriplePanels {
public:
    TriplePanels(const std::array<const char*, 3>& objectNames, QWidget* parent);

    QWidget* widget() const { return m_widget; }
    void show(const TripleText& texts);

private:
    QWidget* m_widget = nullptr;
    std::array<QLabel*, 3> m_panels{};
};

} // namespace tv::matchup
