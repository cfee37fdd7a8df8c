#pragma once

#include <QWidget>

class QColor;
class QLabel;
class QVBoxLayout;

namespace tv::maintenance {

// A window painted with 256 horizontal bands of equal height, from black at the top to pure
// blue at the bottom, behind its transparent labels. The address editors share it.
class BlueBandsWindow : public QWidget {
    Q_OBJECT
public:
    explicit BlueBandsWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Styles a label to stand on the bands: bold italic text in `colour`, no background.
void styleBandLabel(QLabel* label, const QColor& colour);

// The column the address editors lay their rows out in, with their common margins.
QVBoxLayout* makeEditorColumn(QWidget* window);

// Shrinks a one-line caption's font, if need be, until it fits inside the editor column of a
// window `windowWidthTwips` wide.
void fitCaption(QLabel* caption, double windowWidthTwips);

} // namespace tv::maintenance
