#pragma once

#include "app/outlook_command.h"
#include "common/league_layout.h"
#include "exchange/data_commands.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tv::app {

// What the command line asks of this start.
struct CommandLine {
    // The folder the season lives in; empty for the working directory.
    QString dataFolder;
    // The folder is the user's own data folder (--user-data-dir, as the desktop entry starts the
    // program): a first start there asks which league to follow.
    bool onUserDataFolder = false;
    // One of the data commands, run without a window instead of the program's screens.
    std::optional<exchange::DataCommand> dataCommand;
    // The season outlook written as CSV, also without a window.
    std::optional<OutlookCommand> outlook;
    // The league a season created in a folder that holds none follows (--league); a folder
    // that holds a season of another league is refused.
    std::optional<common::League> league;
};

struct ParsedCommandLine {
    CommandLine options;
    // Set when the program is to end at once: after --help or --version, or a mistake.
    std::optional<int> exitStatus;
    // What to print before ending: help and version to standard output, a mistake to standard error.
    QString output;
};

// Reads the arguments (the program's name first). Options other commands understand are added
// to the parser here, so --help lists every one of them.
ParsedCommandLine parseCommandLine(const QStringList& arguments);

// The user's own data folder, $XDG_DATA_HOME/Tallyvane (~/.local/share/Tallyvane by default).
QString userDataFolder();

} // namespace tv::app
