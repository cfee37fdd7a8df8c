#include "matchup/lazy_page.h"

#include <QLayout>

namespace tv::matchup {

LazyPage::LazyPage(QWidget* parent) : QWidget(parent)
{
}

void LazyPage::ensureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    build();
    if (!isVisible())
        return;
    // Built while the page is being shown: its new children are shown with it, laid out at
    // once, so that they stand in place for the first click as for the first paint.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    }
    if (layout())
        layout()->activate();
}

void LazyPage::showEvent(QShowEvent* event)
{
    ensureBuilt();
    QWidget::showEvent(event);
}

} // namespace tv::matchup
