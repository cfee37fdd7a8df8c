#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace tv::test {

// Every top-level widget and its children, for finding by object name.
QObject* findObjectAnywhere(const QString& name);
[[noreturn]] void failMissing(const QString& name, const char* type);

// The child of `root` (or of any window, when root is null) with that object name and type;
// the test stops with the missing name when there is none.
template <typename T>
T* find(QObject* root, const QString& name)
{
    QObject* found = root ? (root->objectName() == name ? root : root->findChild<QObject*>(name))
                          : findObjectAnywhere(name);
    T* typed = qobject_cast<T*>(found);
    if (!typed)
        failMissing(name, T::staticMetaObject.className());
    return typed;
}

// Shows a window and waits until it is active, so that focus moves as for a user.
void showActive(QWidget* window);

} // namespace tv::test
