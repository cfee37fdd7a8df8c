#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace tv::shell {

// Lets Ctrl+X reach the "&Exit" action from anywhere inside the main window. A line edit
// claims Ctrl+X for Cut before shortcuts are looked up; this filter, installed once on the
// application, refuses that claim for widgets of the main window only.
class ExitShortcut final : public QObject {
public:
    ExitShortcut(QWidget* mainWindow, QAction* exitAction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_mainWindow;
    QAction* m_exit;
};

} // namespace tv::shell
