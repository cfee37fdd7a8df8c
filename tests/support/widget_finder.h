#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace tv::test {

[[noreturn]] void failMissing(const QString& name, const char* type);

template <typename T> T* findIn(QObject* root, const QString& name)
{
    if (root->objectName() == name)
        if (T* self = qobject_cast<T*>(root))
            return self;
    return root->findChild<T*>(name);
}

// The object of `root` (or of any top-level window, when root is null) with that object name
// and type; the test stops, naming what is missing, when there is none.
template <typename T> T* find(QObject* root, const QString& name)
{
    T* found = nullptr;
    if (root) {
        found = findIn<T>(root, name);
    } else {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if ((found = findIn<T>(window, name)))
                break;
        }
    }
    if (!found)
        failMissing(name, T::staticMetaObject.className());
    return found;
}

// Runs the deletions that closing a WA_DeleteOnClose window asked for.
void processDeferredDeletes();

// Shows a window and waits until it is active, so that focus moves as for a user.
void showActive(QWidget* window);

} // namespace tv::test
