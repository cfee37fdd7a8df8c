#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace tv::test {

[[noreturn]] void failMissing(const QString& name, const char* type);

// Asks every part under `root` (or under every top-level window, when root is null) that makes
// its widgets on first show to make them now; true when one did.
bool buildOnDemand(QObject* root);

template <typename T> T* findIn(QObject* root, const QString& name)
{
    if (root->objectName() == name)
        if (T* self = qobject_cast<T*>(root))
            return self;
    return root->findChild<T*>(name);
}

// The object of `root` (or of any top-level window, when root is null) with that object name
// and type; the test stops, naming what is missing, when there is none.
// A control on a page not shown yet (a tab not chosen) is made for the test to reach.
template <typename T> T* find(QObject* root, const QString& name)
{
    const auto look = [&]() -> T* {
        if (root)
            return findIn<T>(root, name);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (T* found = findIn<T>(window, name))
                return found;
        }
        return nullptr;
    };
    T* found = look();
    while (!found && buildOnDemand(root))
        found = look();
    if (!found)
        failMissing(name, T::staticMetaObject.className());
    return found;
}

// Runs the deletions that closing a WA_DeleteOnClose window asked for.
void processDeferredDeletes();

// Shows a window and waits until it is active, so that focus moves as for a user.
void showActive(QWidget* window);

} // namespace tv::test
