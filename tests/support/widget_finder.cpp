/*
 * Does the untemplated work behind the tests' object lookup, and helps them show and delete
 * windows. The lookup searches again as long as buildOnDemand returns true, so that must turn
 * false once nothing is left to build.
 */
#include "support/widget_finder.h"

#include <QApplication>
#include <QMetaProperty>
#include <QTest>

#include <stdexcept>

namespace tv::test {

void failMissing(const QString& name, const char* type)
{
    ADD_FAILURE() << "no " << type << " named \"" << name.toStdString() << "\"";
    // ADD_FAILURE only records the failure; the exception is what ends the test body.
    throw std::runtime_error("missing widget " + name.toStdString());
}

bool buildOnDemand(QObject* root)
{
    // The list is complete before building starts, so parts created by ensureBuilt are reached in
    // the caller's next round.
    QList<QObject*> parts;
    if (root) {
        parts = root->findChildren<QObject*>();
        parts.prepend(root);
    } else {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            parts << window;
            parts << window->findChildren<QObject*>();
        }
    }
    bool built = false;
    for (QObject* part : parts) {
        const QMetaObject* meta = part->metaObject();
        const int isBuilt = meta->indexOfProperty("built");
        // Parts are recognised by name through the meta-object, so their classes need not be known
        // here.
        if (meta->indexOfMethod("ensureBuilt()") < 0 || isBuilt < 0 || meta->property(isBuilt).read(part).toBool())
            continue;
        QMetaObject::invokeMethod(part, "ensureBuilt");
        built = true;
    }
    return built;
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
