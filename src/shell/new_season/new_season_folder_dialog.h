#pragma once

#include "common/league_layout.h"

#include <QDialog>

class QLineEdit;

namespace tv::ui {
class Messenger;
}

namespace tv::shell {

class LeagueChoice;

// NewSeasonFolderDialog (File > New Season Folder...): a league and a folder, typed or browsed
// to. "Create" (the default) makes a season of that league there and closes the dialog; a folder
// that holds anything, or cannot be used, is refused with a message and nothing written, and
// the dialog stays for another choice. Escape or Cancel makes nothing.
class NewSeasonFolderDialog final : public QDialog {
    Q_OBJECT
public:
    explicit NewSeasonFolderDialog(ui::Messenger& messenger, QWidget* parent = nullptr);

    // The new season's folder and league, once it has been made.
    const QString& folder() const { return m_made; }
    common::League league() const;

private:
    void browse();
    void create();

    ui::Messenger& m_messenger;
    LeagueChoice* m_choice = nullptr;
    QLineEdit* m_folder = nullptr;
    QString m_made;
};

} // namespace tv::shell
