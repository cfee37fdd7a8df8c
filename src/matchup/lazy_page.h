#pragma once

#include <QWidget>

namespace tv::matchup {

// A tab page that makes its widgets the first time it is shown, or when asked to, so that
// opening the screen pays only for the tab in view. Until then a page keeps what it is given to
// show, and shows it once built: subclasses hold that, make their widgets in build(), and fill
// them there and in each setter once built.
class LazyPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool built READ isBuilt)

public:
    // Makes the page's widgets now, if they are not made yet.
    Q_INVOKABLE void ensureBuilt();
    bool isBuilt() const { return m_built; }

protected:
    explicit LazyPage(QWidget* parent = nullptr);

    // Makes the widgets, laid out in this page, and shows in them what the page holds.
    virtual void build() = 0;
    void showEvent(QShowEvent* event) override;

private:
    bool m_built = false;
};

} // namespace tv::matchup
