#pragma once

#include <QLabel>

namespace tv::ui {

// A one-line label that never asks for more width than it is given: a text too long for it is
// shown cut with "…", and whole in its tooltip. text() is always the whole text.
class ElidedLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // Sets the text and, whole, the tooltip.
    void setWholeText(const QString& text);
    // What the label shows at its present width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tv::ui
