#pragma once

#include "common/league_layout.h"

#include <QString>

#include <optional>

class QCommandLineParser;

namespace tv::app {

// --outlook FILE [--simulations N]: the season outlook written as CSV, without a window.
struct OutlookCommand {
    QString path;
    int simulations = 0;
};

void addOutlookOptions(QCommandLineParser& parser);

// The outlook the parsed command line asks for; none when it asks for none, or when it is
// given wrongly (--simulations without --outlook, or not a whole number from 1 to 1,000,000),
// which `mistake` says.
std::optional<OutlookCommand> outlookCommandOf(const QCommandLineParser& parser, QString& mistake);

// Writes the outlook of the season in `folder` to the command's file: one line on standard
// output and status 0 when done, the reason on standard error and status 2 when not (1 when the
// folder holds a season of another league than `league`, as for the data commands).
int runOutlookCommand(const QString& folder, const OutlookCommand& command,
                      std::optional<common::League> league = std::nullopt);

} // namespace tv::app
