#pragma once

#include "common/league_layout.h"
#include "exchange/data_commands.h"

#include <QString>

#include <optional>

class QCommandLineParser;

namespace tv::app {

// Adds the options of the five data commands (--import-schedule, --import-results,
// --export-csv, --backup, --restore, with --blank-as-zero and --yes) to the program's parser.
void addDataCommandOptions(QCommandLineParser& parser);

// The data command the parsed command line asks for; none when it asks for none, or when it
// is given wrongly (two commands, or --blank-as-zero or --yes without one), which `mistake` says.
std::optional<exchange::DataCommand> dataCommandOf(const QCommandLineParser& parser, QString& mistake);

// Runs the command on the season in `folder` with no window, so that it works without a
// display: one line on standard output when done, every problem on standard error otherwise.
// Gives the exit status. A season created for it follows `league` (1997 when none is given).
int runDataCommand(const QString& folder, const exchange::DataCommand& command,
                   std::optional<common::League> league = std::nullopt);

} // namespace tv::app
