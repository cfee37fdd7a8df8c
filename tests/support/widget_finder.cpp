#include "support/widget_finder.h"

#include <QApplication>
#include <QTest>

#include <stdexcept>

namespace tv::test {

QObject* findObjectAnywhere(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            return window;
        if (QObject* child = window->findChild<QObject*>(name))
            return child;
    }
    return nullptr;
}

void failMissing(const QString& name, const char* type)
{
    ADD_FAILURE() << "no " << type << " named \"" << name.toStdString() << "\"";
    throw std::runtime_error("missing widget " + name.toStdString());
}

void showActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        ADD_FAILURE() << "window " << window->objectName().toStdString() << " did not become active";
}

} // namespace tv::test
