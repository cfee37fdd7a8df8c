#pragma once

#include "common/league_layout.h"

#include <QDialog>

#include <optional>

namespace tv::shell {

class LeagueChoice;

// FirstStartDialog: the desktop entry's first start asks which league the new season in the
// user's own data folder follows. "Start" (the default) makes it; "Quit" (or Escape) ends the
// program without making anything, and the next start asks again.
class FirstStartDialog final : public QDialog {
    Q_OBJECT
public:
    explicit FirstStartDialog(const QString& folder, QWidget* parent = nullptr);

    common::League league() const;

private:
    LeagueChoice* m_choice = nullptr;
};

// The league a start makes its season of, when the folder holds none: `asked` (--league) when
// given; otherwise the user's answer to FirstStartDialog when the program was started on the
// user's own data folder (as the desktop entry starts it) and that folder holds no season yet;
// otherwise none, the 1997 league, exactly as a plain first start always made.
struct StartLeague {
    std::optional<common::League> league;
    bool quit = false; // the question was cancelled: end without making anything
};
StartLeague leagueForStart(const QString& folder, std::optional<common::League> asked, bool onUserDataFolder);

} // namespace tv::shell
