/*
 * Turns the argument list into a ParsedCommandLine and leaves printing and ending the program to
 * the caller. Every option is registered before the parse, since the parser refuses one it does
 * not know. After that a fixed order of checks runs, and the first one that ends the run sets
 * exitStatus and output and returns. Only arguments that pass them all reach the end, where the
 * data folder is filled in and exitStatus stays unset.
 */
#include "app/command_line.h"

#include "app/data_commands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <utility>

namespace tv::app {
namespace {

// Shown by --help above the list of options, so it has to keep naming the same files and options
// as the code.
const QString kDescription =
    QStringLiteral("Follows one season of professional American football: the schedule, every game's box score, "
                   "standings, scores, matchups with a predicted score, and eight reports.\n"
                   "\n"
                   "The season lives in one data folder: the season database tv.db, the head-to-head history "
                   "Teamhist.db and the bookmark GTL.tv. Started plainly, the program uses the folder it is "
                   "started in; the desktop's menu entry starts it with --user-data-dir. --backup and --restore "
                   "back the season up and put a backup back; like the other data commands below they run without "
                   "a window.");

// How the program names itself in a message about its command line.
const QString kProgram = QStringLiteral("tallyvane");

} // namespace

// Only builds the path and creates nothing. GenericDataLocation carries no application name, so
// the folder's own name is added here.
QString userDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Tallyvane"));
}

// Options set before an early return stay in the result, so a caller has to look at exitStatus
// before using them.
ParsedCommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Keep the season in <folder>, created when missing."),
                                     QStringLiteral("folder"));
    const QCommandLineOption userDataDir(
        QStringLiteral("user-data-dir"),
        QStringLiteral("Keep the season in the user's own data folder, %1.").arg(userDataFolder()));
    const QCommandLineOption league(
        QStringLiteral("league"),
        QStringLiteral("Create the season in a folder that holds none for <league>: 1997 (thirty teams in six "
                       "divisions, the default) or current (today's 32 teams in eight divisions)."),
        QStringLiteral("league"));
    parser.addOption(dataDir);
    parser.addOption(userDataDir);
    parser.addOption(league);
    addDataCommandOptions(parser);
    addOutlookOptions(parser);
    // Qt's own window options (-style, -platform ...) are left for the QApplication to take.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The flag tells whether the option takes a value, and it must be right: were platform marked
    // false, "offscreen" in "-platform offscreen" would count as a positional argument and be
    // refused below.
    const std::pair<const char*, bool> qtOptions[] = {
        {"platform", true},      {"platformpluginpath", true},
        {"platformtheme", true}, {"plugin", true},
        {"display", true},       {"style", true},
        {"stylesheet", true},    {"qwindowgeometry", true},
        {"qwindowicon", true},   {"qwindowtitle", true},
        {"session", true},       {"reverse", false},
        {"widgetcount", false},  {"nograb", false},
        {"dograb", false},       {"sync", false},
    };
    for (const auto& [name, takesValue] : qtOptions) {
        // An empty value name makes the option a plain switch; any other name makes the parser
        // take a value for it.
        QCommandLineOption qtOption{QLatin1String(name), QString(), takesValue ? QStringLiteral("value") : QString()};
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }

    ParsedCommandLine parsed;
    // parse() only reports failure, whereas process() would print and end the program itself.
    if (!parser.parse(arguments)) {
        parsed.exitStatus = 1;
        parsed.output = QStringLiteral("%1: %2\nTry '%1 --help'.").arg(kProgram, parser.errorText());
        return parsed;
    }
    // Help is looked at before the options are checked against each other, so --help beside two
    // folder options still prints the help with status 0. help-all is asked for by name because
    // addHelpOption returns only the help option.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        parsed.exitStatus = 0;
        parsed.output = parser.helpText();
        return parsed;
    }
    if (parser.isSet(version)) {
        parsed.exitStatus = 0;
        parsed.output = QStringLiteral("Tallyvane %1").arg(QCoreApplication::applicationVersion());
        return parsed;
    }
    if (parser.isSet(dataDir) && parser.isSet(userDataDir)) {
        parsed.exitStatus = 1;
        parsed.output =
            QStringLiteral("%1: --data-dir and --user-data-dir name two folders; give one of them.").arg(kProgram);
        return parsed;
    }
    // The parser takes the next argument as the value even when it is an option: "--data-dir
    // --backup x" gives the folder "--backup" and leaves x over. This stands before the check for
    // positional arguments so that the message names the real cause, not x.
    if (parser.isSet(dataDir) &&
        (parser.value(dataDir).isEmpty() || parser.value(dataDir).startsWith(QLatin1Char('-')))) {
        parsed.exitStatus = 1;
        parsed.output = parser.value(dataDir).isEmpty()
                            ? QStringLiteral("%1: --data-dir needs a folder; it was given an empty one.").arg(kProgram)
                            : QStringLiteral("%1: --data-dir needs a folder, but was given the option %2 (a folder "
                                             "whose name begins with - is given as ./%2).")
                                  .arg(kProgram, parser.value(dataDir));
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty()) {
        parsed.exitStatus = 1;
        parsed.output = QStringLiteral("%1: unexpected argument '%2'.\nTry '%1 --help'.")
                            .arg(kProgram, parser.positionalArguments().first());
        return parsed;
    }
    // The league stays unset when the option is absent, which keeps "not asked for" apart from an
    // explicit 1997.
    if (parser.isSet(league)) {
        parsed.options.league = common::leagueFromKey(parser.value(league));
        if (!parsed.options.league) {
            parsed.exitStatus = 1;
            parsed.output =
                QStringLiteral("%1: --league takes 1997 or current, not '%2'.").arg(kProgram, parser.value(league));
            return parsed;
        }
    }
    // dataCommandOf returns nothing both when no command was given and when one was given wrongly;
    // only the text in mistake tells the two apart.
    QString mistake;
    parsed.options.dataCommand = dataCommandOf(parser, mistake);
    if (!mistake.isEmpty()) {
        parsed.exitStatus = 1;
        parsed.output = QStringLiteral("%1: %2").arg(kProgram, mistake);
        return parsed;
    }
    parsed.options.outlook = outlookCommandOf(parser, mistake);
    // Covers a mistake in the outlook options as well as an outlook beside a data command. Both
    // end with kRefusedExitCode, unlike the status 1 of the checks above.
    if (!mistake.isEmpty() || (parsed.options.outlook && parsed.options.dataCommand)) {
        parsed.exitStatus = exchange::kRefusedExitCode;
        parsed.output = QStringLiteral("%1: %2").arg(
            kProgram, mistake.isEmpty() ? QStringLiteral("--outlook goes alone, without a data command.") : mistake);
        return parsed;
    }
    // Both options together were refused above, so the order of these branches decides nothing.
    // With neither, dataFolder stays empty.
    if (parser.isSet(dataDir))
        parsed.options.dataFolder = parser.value(dataDir);
    else if (parser.isSet(userDataDir))
        parsed.options.dataFolder = userDataFolder();
    parsed.options.onUserDataFolder = parser.isSet(userDataDir);
    return parsed;
}

} // namespace tv::app
