#include "support/widget_finder.h"

#include <QApplication>
#include <QTest>

#include <stdexcept>

namespace tv::test {

void failMissing(const QString& name, const char* type)
{
    ADD_FAILURE() << "no " << type << " named \"" << name.toStdString() << "\"";
    throw std::runtime_error("missing widget " + name.toStdString());
}

void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void showActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        ADD_FAILURE() << "window " << window->objectName().toStdString() << " did not become active";
}

} // namespace tv::test
