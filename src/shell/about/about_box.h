#pragma once

#include "common/league_layout.h"

#include <QDialog>

class QLabel;
class QSettings;

namespace tv::ui {
class Desktop;
class Messenger;
} // namespace tv::ui

namespace tv::shell {

// The about box `frmAbout`: title, version, where updates are found, OK (Enter and Esc) and
// "&System Info...", which starts a system-information program. A separate fixed window;
// the main window shows it and keeps it to one.
class AboutBox final : public QDialog {
    Q_OBJECT
public:
    AboutBox(const QSettings& settings, ui::Desktop& desktop, ui::Messenger& messenger, QWidget* parent = nullptr);

    // Says which league the open season follows.
    void showLeague(const common::LeagueLayout& layout);

private:
    void startSystemInfo();

    const QSettings& m_settings;
    ui::Desktop& m_desktop;
    ui::Messenger& m_messenger;
    QLabel* m_league = nullptr;
};

} // namespace tv::shell
