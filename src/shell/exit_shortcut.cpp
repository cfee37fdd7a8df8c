#include "shell/exit_shortcut.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tv::shell {

ExitShortcut::ExitShortcut(QWidget* mainWindow, QAction* exitAction)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_exit(exitAction)
{
    qApp->installEventFilter(this);
}

bool ExitShortcut::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_mainWindow || key->keyCombination() != m_exit->shortcut()[0])
        return false;
    // Swallowed and left unaccepted: the key is then looked up as a shortcut.
    return true;
}

} // namespace tv::shell
