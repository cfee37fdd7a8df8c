#include "app/data_commands.h"

#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "exchange/data_commands.h"
#include "shell/season_data.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <array>
#include <cstring>
#include <utility>

namespace tv::app {
namespace {

using Kind = exchange::DataCommand::Kind;

const std::array<std::pair<const char*, Kind>, 5> kCommands = {{
    {"import-schedule", Kind::ImportSchedule},
    {"import-results", Kind::ImportResults},
    {"export-csv", Kind::ExportCsv},
    {"backup", Kind::Backup},
    {"restore", Kind::Restore},
}};

void print(FILE* stream, const QString& line)
{
    std::fputs(line.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

int refuse(const QString& line)
{
    print(stderr, line);
    return exchange::kRefusedExitCode;
}

} // namespace

bool asksForDataCommand(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const auto& command : kCommands) {
            const std::string option = std::string("--") + command.first;
            if (std::strncmp(argv[i], option.c_str(), option.size()) == 0 &&
                (argv[i][option.size()] == '\0' || argv[i][option.size()] == '='))
                return true;
        }
    }
    return false;
}

int runDataCommandLine(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    for (const auto& command : kCommands)
        parser.addOption({QString::fromLatin1(command.first), QString(), QStringLiteral("path")});
    const QCommandLineOption blankAsZero(QStringLiteral("blank-as-zero"));
    const QCommandLineOption yes(QStringLiteral("yes"));
    parser.addOption(blankAsZero);
    parser.addOption(yes);
    if (!parser.parse(QCoreApplication::arguments()))
        return refuse(parser.errorText());

    std::vector<exchange::DataCommand> asked;
    for (const auto& [name, kind] : kCommands) {
        if (parser.isSet(QString::fromLatin1(name)))
            asked.push_back(
                {kind, parser.value(QString::fromLatin1(name)), parser.isSet(blankAsZero), parser.isSet(yes)});
    }
    if (asked.size() != 1)
        return refuse(QStringLiteral("Give one of --import-schedule, --import-results, --export-csv, --backup and "
                                     "--restore at a time."));

    const QString folder = QDir::currentPath();
    shell::SeasonData data = shell::openSeasonData(folder);
    if (!data.store)
        return refuse(data.error);
    const data::BookmarkFile bookmark(QDir(folder).filePath(QLatin1String(data::BookmarkFile::kFileName)));
    const exchange::CommandOutcome outcome = exchange::runDataCommand(*data.store, bookmark, asked.front());
    if (!outcome.output.isEmpty())
        print(stdout, outcome.output);
    for (const QString& error : outcome.errors)
        print(stderr, error);
    return outcome.exitCode;
}

} // namespace tv::app
