/*
 * Runs one data action for the command line, answering its question from the options, and turns
 * the result into an exit code and texts to print.
 */
#include "exchange/data_commands.h"

#include "exchange/data_actions.h"

namespace tv::exchange {

CommandOutcome runDataCommand(data::SeasonStore& store, const data::BookmarkFile& bookmark, const DataCommand& command)
{
    // Without `yes`, a schedule for weeks without games still goes ahead, while a restore, which
    // always counts as replacing, is declined.
    const Confirm confirm = [&command](const QString&, bool replaces) { return command.yes || !replaces; };
    ActionResult result;
    switch (command.kind) {
    case DataCommand::Kind::ImportSchedule:
        result = importScheduleFile(store, bookmark, command.path, confirm, command.season);
        break;
    case DataCommand::Kind::ImportResults:
        result =
            importResultsFile(store, bookmark, command.path, {command.blankAsZero, command.season}, [](int, int) {});
        break;
    case DataCommand::Kind::ExportCsv:
        result = exportSeasonTo(store, command.path);
        break;
    case DataCommand::Kind::Backup:
        result = backUpSeasonTo(store, command.path);
        break;
    case DataCommand::Kind::Restore:
        result = restoreSeasonFrom(store, command.path, confirm);
        break;
    }

    switch (result.status) {
    case ActionResult::Status::Done:
        return {0, result.report, result.notes};
    case ActionResult::Status::Declined:
        // The declined question goes out as an error, and simplified() folds the paragraph break
        // that a restore from another league puts in it, keeping it on one line.
        return {kRefusedExitCode,
                {},
                {result.report.simplified(), QStringLiteral("Nothing has been changed; add --yes to go ahead.")}};
    case ActionResult::Status::Refused:
        break;
    }
    return {kRefusedExitCode, {}, result.problems};
}

} // namespace tv::exchange
