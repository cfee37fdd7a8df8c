#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tv::data {
class BookmarkFile;
class SeasonStore;
} // namespace tv::data

namespace tv::exchange {

// One of the five data actions as the command line asks for it.
struct DataCommand {
    enum class Kind { ImportSchedule, ImportResults, ExportCsv, Backup, Restore };
    Kind kind = Kind::ExportCsv;
    QString path;                  // the file or folder the option names
    bool blankAsZero = false;      // --blank-as-zero
    bool yes = false;              // --yes: go ahead where the menu command would ask
    std::optional<QString> season; // --season: the season to import from a file of several
};

// What a run prints and how it ends: one line on standard output and exit code 0 when done;
// every problem on standard error and exit code 2 when refused. Nothing is ever asked: where
// the menu command would ask before replacing something, the run needs `yes`.
struct CommandOutcome {
    int exitCode = 0;
    QString output;
    QStringList errors;
};

inline constexpr int kRefusedExitCode = 2;

CommandOutcome runDataCommand(data::SeasonStore& store, const data::BookmarkFile& bookmark, const DataCommand& command);

} // namespace tv::exchange
