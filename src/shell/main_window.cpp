/*
 * Builds the program's frame and routes each command to a screen, a report or a dialog. Menu
 * actions are made first and known by object name; toolbar buttons and report commands are then
 * tied to them through that name. Screens open by one of two paths, openChild for those inside the
 * MDI area and openWindow for separate windows, and both record the widget in m_open, so a second
 * request finds the first instance. Commits in the store and closing screens lead back to
 * refreshStatus, which reads the season anew. The destructor first detaches the commit listener
 * and then deletes what is still open.
 */
#include "shell/main_window.h"

#include "common/desktop.h"
#include "common/elided_label.h"
#include "common/lazy_icon.h"
#include "common/messenger.h"
#include "common/placement.h"
#include "common/text_style.h"
#include "data/bookmark_commit.h"
#include "data/season_store.h"
#include "entry/correction_session.h"
#include "entry/enter_statistics_screen.h"
#include "entry/next_game.h"
#include "entry/posted_games_screen.h"
#include "exchange/data_dialogs.h"
#include "exchange/data_menu.h"
#include "exchange/season_backup.h"
#include "forecast/season_forecast.h"
#include "maintenance/line_manager_screen.h"
#include "maintenance/reset_stats_screen.h"
#include "maintenance/schedule_entry_screen.h"
#include "maintenance/weather_manager_screen.h"
#include "matchup/matchup_screen.h"
#include "outlook/outlook_window.h"
#include "shell/about/about_box.h"
#include "shell/about/patch_notice.h"
#include "shell/exit_shortcut.h"
#include "shell/help/help_window.h"
#include "shell/new_season/new_season_folder_dialog.h"
#include "shell/season_status.h"
#include "shell/settings/placement_saver.h"
#include "views/standings_screen.h"
#include "views/weekly_scores_screen.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <utility>

namespace tv::shell {

// The build order matters: buildToolbar looks up actions that buildMenus has made, the height
// passed to placeCentred needs the finished status bar, and refreshStatus writes into its labels.
// The commit listener is set last, so a commit finds a complete window.
MainWindow::MainWindow(data::SeasonStore& store, const data::BookmarkFile& bookmark, ui::Messenger& messenger,
                       ui::Desktop& desktop, QSettings& settings, QWidget* parent)
    : QMainWindow(parent), m_store(store), m_bookmark(bookmark), m_messenger(messenger), m_desktop(desktop),
      m_settings(settings), m_reports(store, messenger, systemDefaultPrinter, &bookmark),
      m_forecaster(std::make_unique<forecast::WeekForecaster>())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tallyvane 2.0"));
    setWindowIcon(ui::lazyIcon(QStringLiteral(":/icons/tallyvane.png")));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(m_mdi);
    buildMenus();
    buildToolbar();
    buildStatusBar();
    // The status bar lies below the designed frame, so the workspace keeps its designed size.
    const QSize designed = ui::twipsSize(9360, 6444);
    ui::placeCentred(this, {designed.width(), designed.height() + statusBar()->sizeHint().height()});
    refreshStatus();
    // The listener holds a bare pointer to this window, which is why the destructor replaces it
    // with an empty one.
    m_store.setCommitListener([this] { readSeasonAgainSoon(); });
}

// The object name is a working key, not decoration: buildToolbar and connectReports find actions
// by it with findChild. Making the window the parent puts the action within reach of that search
// and ties its lifetime to the window.
QAction* MainWindow::command(const char* objectName, const QString& caption)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(objectName));
    return action;
}

void MainWindow::buildMenus()
{
    // A submenu's own action carries the menu object's name, so every menu object is a QAction.
    auto submenu = [this](QMenu* parentMenu, const char* objectName, const QString& caption) {
        // A null parent menu means a top-level menu in the menu bar; otherwise the new menu hangs
        // under the given one, as "Printer" does under "Print to:".
        QMenu* menu = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
        menu->menuAction()->setObjectName(QLatin1String(objectName));
        // The action now belongs to the window instead of its menu, like the actions made by
        // command().
        menu->menuAction()->setParent(this);
        return menu;
    };
    auto item = [this](QMenu* menu, const char* objectName, const QString& caption) {
        QAction* action = command(objectName, caption);
        menu->addAction(action);
        return action;
    };

    QMenu* file = submenu(nullptr, "file", QStringLiteral("&File"));
    connect(item(file, "mnuNewFolder", QStringLiteral("&New Season Folder...")), &QAction::triggered, this,
            &MainWindow::newSeasonFolder);
    file->addSeparator();
    QAction* reset = item(file, "reset", QStringLiteral("Reset Data for New Season"));
    connect(reset, &QAction::triggered, this, &MainWindow::confirmReset);
    auto* dataCommands =
        new exchange::DataMenu(m_store, m_bookmark, m_messenger, std::make_unique<exchange::SystemDataDialogs>(), this);
    dataCommands->addTo(file, reset);
    QAction* exit = item(file, "exit", QStringLiteral("&Exit"));
    // Ctrl+X is also the usual Cut key in text fields, so both meanings have to be kept in mind
    // when this shortcut is changed.
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(exit, &QAction::triggered, this, &MainWindow::exitProgram);
    new ExitShortcut(this, exit);

    QMenu* main = submenu(nullptr, "Menu", QStringLiteral("&Menu"));
    // Kept because its enabled state stands for all the main commands: setMainCommandsEnabled
    // switches it, and the posted-games list follows its changed signal.
    m_mainMenu = main->menuAction();
    connect(item(main, "EnterStats", QStringLiteral("Enter Statistics")), &QAction::triggered, this, [this] {
        openChild<entry::EnterStatisticsScreen>(Screen::EnterStatistics, [this] {
            return new entry::EnterStatisticsScreen(m_store, m_bookmark, m_messenger);
        });
    });
    // The matchup screen borrows the forecaster by reference. That holds because the destructor
    // deletes open screens in its body, before the members are destroyed.
    connect(item(main, "Matchups", QStringLiteral("View Team Matchups")), &QAction::triggered, this, [this] {
        openChild<matchup::MatchupScreen>(Screen::Matchup, [this] {
            return new matchup::MatchupScreen(m_store, m_bookmark, m_messenger, m_desktop, *m_forecaster);
        });
    });
    connect(item(main, "Records", QStringLiteral("View Records")), &QAction::triggered, this, [this] {
        // Runs on every use of the command, even when the screen is already open and is merely
        // brought to the front. The same holds for View Scores.
        reconcileBookmark();
        openWindow(Screen::Standings, [this] { return new views::StandingsScreen(m_store, m_messenger); });
    });
    connect(item(main, "Scores", QStringLiteral("View Scores")), &QAction::triggered, this, [this] {
        reconcileBookmark();
        openWindow(Screen::WeeklyScores, [this] { return new views::WeeklyScoresScreen(m_store, m_messenger); });
    });
    connect(item(main, "mnuOutlook", QStringLiteral("View Season &Outlook")), &QAction::triggered, this,
            [this] { openWindow(Screen::Outlook, [this] { return new outlook::OutlookWindow(m_store); }); });
    connect(item(main, "mnuCorrect", QStringLiteral("Correct a Posted Game...")), &QAction::triggered, this,
            &MainWindow::openPostedGames);

    QMenu* maintenance = submenu(nullptr, "Maintainance", QStringLiteral("M&aintainance"));
    connect(item(maintenance, "Schedule", QStringLiteral("Input Schedule")), &QAction::triggered, this, [this] {
        openWindow(Screen::ScheduleEntry,
                   [this] { return new maintenance::ScheduleEntryScreen(m_store, m_messenger); });
    });
    connect(item(maintenance, "Weather", QStringLiteral("Weather Manager")), &QAction::triggered, this, [this] {
        openWindow(Screen::WeatherManager,
                   [this] { return new maintenance::WeatherManagerScreen(m_store, m_messenger); });
    });
    connect(item(maintenance, "Line", QStringLiteral("Line Manager")), &QAction::triggered, this, [this] {
        openWindow(Screen::LineManager, [this] { return new maintenance::LineManagerScreen(m_store, m_messenger); });
    });

    // The items below are made without a handler. connectReports attaches them through the object
    // names in kReportCommands, so a name changed here must be changed in that table too.
    QMenu* print = submenu(nullptr, "print", QStringLiteral("&Print"));
    QMenu* printTo = submenu(print, "pt", QStringLiteral("Print to:"));
    QMenu* printer = submenu(printTo, "p", QStringLiteral("Printer"));
    item(printer, "treports", QStringLiteral("Team Reports"));
    item(printer, "Scheduledgames", QStringLiteral("Schedule"));
    item(printer, "mnuForecastsPrinter", QStringLiteral("Week Forecasts"));
    item(printer, "mnuOutlookPrinter", QStringLiteral("Season Outlook"));
    QMenu* printerTrends = submenu(printer, "Trends", QStringLiteral("NFL Trends"));
    item(printerTrends, "Pass", QStringLiteral("Passing"));
    item(printerTrends, "rush", QStringLiteral("Rushing"));
    item(printerTrends, "pto", QStringLiteral("Total Offense"));
    item(printerTrends, "ptd", QStringLiteral("Total Defense"));
    // The captions repeat those under Printer, but the object names must differ, because findChild
    // returns a single match: Passing is "Pass" for the printer and "ptow" for the window.
    QMenu* window = submenu(printTo, "w", QStringLiteral("Window"));
    item(window, "wteamreports", QStringLiteral("Team Reports"));
    item(window, "wschedule", QStringLiteral("Schedule"));
    item(window, "mnuForecastsWindow", QStringLiteral("Week Forecasts"));
    item(window, "mnuOutlookWindow", QStringLiteral("Season Outlook"));
    QMenu* windowTrends = submenu(window, "Wnfltrens", QStringLiteral("NFL Trends"));
    item(windowTrends, "ptow", QStringLiteral("Passing"));
    item(windowTrends, "rtow", QStringLiteral("Rushing"));
    item(windowTrends, "wto", QStringLiteral("Total Offense"));
    item(windowTrends, "wtd", QStringLiteral("Total Defense"));

    QMenu* help = submenu(nullptr, "help", QStringLiteral("&Help"));
    connect(item(help, "hlp", QStringLiteral("Help")), &QAction::triggered, this, &MainWindow::showHelp);
    connect(item(help, "checkforpatch", QStringLiteral("Check for Patch or Upgrade")), &QAction::triggered, this,
            [this] { showPatchNotice(m_messenger, m_settings, this); });
    connect(item(help, "About", QStringLiteral("About")), &QAction::triggered, this, [this] {
        // The league is handed over only when the box is made. An open box cannot go on showing a
        // former league, since followLeague closes it when the league changes.
        openWindow(Screen::About, [this] {
            auto* about = new AboutBox(m_settings, m_desktop, m_messenger);
            about->showLeague(m_store.layout());
            return about;
        });
    });
    // Comes last because it searches for actions that must already exist.
    connectReports();
}

void MainWindow::connectReports()
{
    // Each lambda takes its own copy of the table row, so it does not depend on the loop variable
    // after the loop ends. A row whose name matches no action yields a null sender, for which Qt
    // makes no connection and prints a warning.
    for (const ReportCommand& report : kReportCommands) {
        connect(findChild<QAction*>(QLatin1String(report.action)), &QAction::triggered, this,
                [this, report] { m_reports.runReport(report.kind, report.destination, this); });
    }
}

void MainWindow::showHelp()
{
    // When Help is already open this only brings it forward; the index is then shown in either
    // case. If it could not be opened, openScreen gives null and nothing more happens.
    openWindow(Screen::Help, [] { return new HelpWindow; });
    if (auto* help = qobject_cast<HelpWindow*>(openScreen(Screen::Help)))
        help->showIndex();
}

// The Enter Statistics form over another entry than the next game's: it is still the one
// Enter Statistics screen, opened once.
void MainWindow::openGameEntry(std::unique_ptr<entry::GameEntry> session)
{
    // Capturing the session by reference works because openChild calls the factory before it
    // returns, or not at all. When Enter Statistics is already open the factory is skipped, and
    // the unused session is destroyed as this function ends.
    openChild<entry::EnterStatisticsScreen>(Screen::EnterStatistics, [this, &session] {
        return new entry::EnterStatisticsScreen(std::move(session), m_messenger);
    });
    // The form comes in front of the list that asked for it; the list waits behind the frame.
    if (openScreen(Screen::EnterStatistics)) {
        // Reached also when the screen was open before this request, so the frame comes forward
        // either way. After a failed opening the list stays in front.
        raise();
        activateWindow();
    }
}

void MainWindow::openPostedGames()
{
    openWindow(Screen::PostedGames, [this] {
        auto* list = new entry::PostedGamesScreen(m_store, m_bookmark, m_messenger);
        // The list changes season data too: only while the main commands are usable.
        list->setChangesEnabled(m_mainMenu->isEnabled());
        // The list is the context object, so this connection ends with the list and cannot call
        // into a deleted one.
        connect(m_mainMenu, &QAction::changed, list,
                [list, menu = m_mainMenu] { list->setChangesEnabled(menu->isEnabled()); });
        // Both requests end in openGameEntry and differ only in the session: a correction is
        // identified by its scores row, a late entry by its week position and game.
        connect(list, &entry::PostedGamesScreen::correctionRequested, this, [this](std::int64_t scoresRow) {
            openGameEntry(std::make_unique<entry::CorrectionSession>(m_store, m_bookmark, scoresRow));
        });
        connect(list, &entry::PostedGamesScreen::entryRequested, this, [this](int weekPosition, int game) {
            openGameEntry(std::make_unique<entry::LateEntrySession>(m_store, m_bookmark, weekPosition, game));
        });
        return list;
    });
}

void MainWindow::buildToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("Toolbar1"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setIconSize(QSize(32, 32));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    // Qt offers this action in the frame's context menu for hiding toolbars; disabled, it leaves
    // the toolbar in view.
    m_toolbar->toggleViewAction()->setEnabled(false);
    // `sameAs` must name an action that buildMenus has already made, since the result of the
    // lookup is used directly. The icon name is completed to a resource path: "scores" becomes
    // ":/icons/scores.png".
    auto button = [this](const char* icon, const QString& text, const char* sameAs) {
        QAction* action =
            m_toolbar->addAction(ui::lazyIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(icon))), text);
        action->setToolTip(text);
        // A button does what its menu command does, and is usable exactly when that is.
        QAction* menuCommand = findChild<QAction*>(QLatin1String(sameAs));
        connect(action, &QAction::triggered, menuCommand, &QAction::trigger);
        // Sets the starting state, because the changed signal connected below reports later
        // changes only.
        action->setEnabled(menuCommand->isEnabled());
        connect(menuCommand, &QAction::changed, action,
                [action, menuCommand] { action->setEnabled(menuCommand->isEnabled()); });
    };
    button("enter_statistics", QStringLiteral("Enter Statistics"), "EnterStats");
    button("matchup", QStringLiteral("Head to Head Matchup"), "Matchups");
    button("standings", QStringLiteral("Standings"), "Records");
    button("scores", QStringLiteral("View Scores"), "Scores");
    m_toolbar->addSeparator();
    button("help", QStringLiteral("Help"), "hlp");
}

MainWindow::~MainWindow()
{
    // Comes before the screens are deleted, so a commit made during their end no longer queues a
    // re-read on a window being destroyed. Screens closed earlier have left null pointers in
    // m_open, and deleting null does nothing.
    m_store.setCommitListener({});
    // While this window is still whole: a frame child's end calls back into it, and no
    // separate window may outlive the store and services it was handed.
    for (const auto& entry : m_open)
        delete entry.second.data();
}

void MainWindow::buildStatusBar()
{
    m_statusNext = new ui::ElidedLabel(this);
    m_statusNext->setObjectName(QStringLiteral("StatusNext"));
    m_statusProgress = new QLabel(this);
    m_statusProgress->setObjectName(QStringLiteral("StatusProgress"));
    // Shown only while the files are open read-only; its tooltip says why.
    // Short, so that the next game keeps its room; the tooltip says it whole.
    m_statusLeague = new QLabel(this);
    m_statusLeague->setObjectName(QStringLiteral("StatusLeague"));
    // Also sets m_league, against which followLeague later compares.
    showLeague();
    m_statusReadOnly = new QLabel(QStringLiteral("Read-only"), this);
    m_statusReadOnly->setObjectName(QStringLiteral("StatusReadOnly"));
    ui::setBold(m_statusReadOnly);
    ui::setTextColour(m_statusReadOnly, QColor(192, 0, 0));
    for (QLabel* label : {static_cast<QLabel*>(m_statusNext), m_statusProgress, m_statusReadOnly, m_statusLeague})
        label->setContentsMargins(4, 0, 4, 0);
    // The stretch of 1 gives this label the width the permanent labels leave over.
    statusBar()->addWidget(m_statusNext, 1);
    // Put in the bar only when first shown, so that the start measures no bold text.
    m_statusReadOnly->hide();
    statusBar()->addPermanentWidget(m_statusProgress);
    statusBar()->addPermanentWidget(m_statusLeague);
    statusBar()->setSizeGripEnabled(false);
}

// The views do not read GTL.tv, but opening one is an opening like any other: a bookmark left
// behind by a stopped change is completed here too.
void MainWindow::reconcileBookmark()
{
    // A failed comparison is reported but not passed on, so the view that was asked for still
    // opens. An empty note shows no message.
    try {
        if (const QString note = data::reconcileBookmarkFile(m_store, m_bookmark); !note.isEmpty())
            m_messenger.show(ui::information(note), this);
    } catch (const std::exception& e) {
        m_messenger.show(ui::failure(QStringLiteral("The entry bookmark could not be compared with the data: %1"), e),
                         this);
    }
}

// Takes the cheap row count first and reads the scores only when that count cannot be right. With
// 240 scheduled games and 100 score rows the answer is 100; with the schedule cut to 90 games and
// 88 slots still matched, it is 88.
int MainWindow::postedGamesInSchedule(const std::vector<data::WeekRow>& weeks) const
{
    const int posted = m_store.scoreCount();
    // More rows than slots only when the schedule was edited over posted games: then only the
    // games that still hold a slot count, read game by game.
    if (posted <= scheduledGames(weeks))
        return posted;
    return static_cast<int>(entry::postedSlots(weeks, m_store.allScores()).size());
}

void MainWindow::refreshStatus()
{
    SeasonStatus status;
    // The status is assigned as a whole, so a failure in any of the three reads leaves the fresh
    // one, whose next-game text then carries the error. The labels below are set in both cases.
    try {
        const std::vector<data::WeekRow> weeks = m_store.weeks();
        status = seasonStatus(weeks, m_bookmark.read(), postedGamesInSchedule(weeks));
    } catch (const std::exception& e) {
        status.next = QStringLiteral("Next: not known, the season cannot be read: %1").arg(QString::fromUtf8(e.what()));
    }
    m_statusNext->setWholeText(status.next);
    m_statusProgress->setText(status.progress);
    // Whether the files are read-only waits for the opening checks, which wait for the first paint.
    if (!m_painted)
        return;
    // An empty text means the files can be written. Otherwise the same text both makes the label
    // visible and serves as its tooltip.
    const QString refusal = m_store.writeRefusal();
    // Inserting the label makes the status bar its parent, so the parent tells whether this was
    // done before and keeps it from being inserted twice.
    if (!refusal.isEmpty() && m_statusReadOnly->parent() != statusBar())
        statusBar()->insertPermanentWidget(1, m_statusReadOnly); // first after the next game
    m_statusReadOnly->setToolTip(refusal);
    m_statusReadOnly->setVisible(!refusal.isEmpty());
}

void MainWindow::showLeague()
{
    const common::LeagueLayout& layout = m_store.layout();
    // Stored together with the label text, so that m_league is the league now on display and
    // followLeague can detect a change.
    m_league = layout.league;
    m_statusLeague->setText(QStringLiteral("League: %1").arg(layout.key));
    m_statusLeague->setToolTip(QStringLiteral("This season follows %1.").arg(layout.title));
}

void MainWindow::followLeague()
{
    // An ordinary commit leaves the league as it was and ends here, with no screen disturbed.
    if (m_store.layout().league == m_league)
        return;
    showLeague();
    // Closing a screen does not remove its entry from m_open, so the loop may close while it
    // iterates. Help is passed over: it is made without the store or a layout.
    for (const auto& [screen, widget] : m_open) {
        if (!widget || screen == Screen::Help)
            continue;
        // A frame child is closed through its frame, which carries the delete-on-close attribute;
        // a separate window carries that attribute itself.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
            frame->close();
        else
            widget->close();
    }
}

void MainWindow::readSeasonAgainSoon()
{
    // Sets the flag and tests its former value in one step. Three commits before the event loop
    // runs again therefore queue one re-read, not three.
    if (std::exchange(m_readAgainAsked, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the reading starts, so a commit that arrives during it queues another
            // round instead of being lost.
            m_readAgainAsked = false;
            followLeague();
            refreshStatus();
            if (auto* list = qobject_cast<entry::PostedGamesScreen*>(openScreen(Screen::PostedGames)))
                list->refresh();
        },
        Qt::QueuedConnection);
}

// True when ending loses nothing or the user accepts the loss. With no Enter Statistics screen
// open the cast gives null and no question is asked; any answer other than Yes keeps the program
// running.
bool MainWindow::mayEnd()
{
    const auto* entry = qobject_cast<entry::EnterStatisticsScreen*>(openScreen(Screen::EnterStatistics));
    if (!entry || !entry->holdsUnsavedEntries())
        return true;
    const ui::Message question{ui::kMessageTitle,
                               QStringLiteral("The figures typed for this game are not saved. Exit anyway?"),
                               ui::MessageIcon::Warning, ui::MessageButtons::YesNo};
    return m_messenger.show(question, this) == ui::MessageAnswer::Yes;
}

void MainWindow::exitProgram()
{
    if (mayEnd())
        Q_EMIT exitRequested();
}

// Every early return leaves the present season open and running. Only after the new run has been
// started does this one ask to end.
void MainWindow::newSeasonFolder()
{
    NewSeasonFolderDialog dialog(m_messenger, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString made = QDir::toNativeSeparators(dialog.folder());
    const QString question =
        QStringLiteral("A new season of %1 has been made in %2.\n\nOpen it now? This window closes, and Tallyvane "
                       "starts again on the new season. This season stays as it is, in %3.")
            .arg(common::leagueLayout(dialog.league()).title, made, QDir::toNativeSeparators(m_store.folder()));
    if (m_messenger.show({ui::kMessageTitle, question, ui::MessageIcon::Information, ui::MessageButtons::YesNo},
                         this) != ui::MessageAnswer::Yes)
        return;
    // Another run of the program, as the user would start one: this one ends as Exit ends it, and
    // its lock on this folder goes with it.
    if (!mayEnd())
        return;
    // Must be done here, because exitRequested ends the program without closing steps and so
    // without the save in closeEvent.
    savePlacement(m_settings, *this);
    if (!m_desktop.startProgram(QCoreApplication::applicationFilePath(), {QStringLiteral("--data-dir"), made})) {
        m_messenger.show(ui::warning(QStringLiteral("Tallyvane could not be started on the new season. Start it "
                                                    "with: tallyvane --data-dir %1")
                                         .arg(made)),
                         this);
        return;
    }
    Q_EMIT exitRequested();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The native window behind windowHandle() does not exist yet in the constructor, so the filter
    // is installed on showing. Showing again before the first paint does no harm: Qt keeps one
    // installation per filter object.
    if (!m_painted && windowHandle())
        windowHandle()->installEventFilter(this);
}

// Serves two kinds of watched object: this window's native handle until the first expose, and the
// opened screens for their Close events.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The window paints itself while it handles its first expose; what follows waits for that.
    if (watched == windowHandle() && event->type() == QEvent::Expose && !m_painted && windowHandle()->isExposed()) {
        // Set at once, so that a second expose does not emit firstPainted again. It also lets
        // refreshStatus go on to the read-only label.
        m_painted = true;
        windowHandle()->removeEventFilter(this);
        // A zero timer runs after the current event has been handled, hence after the paint. The
        // signal goes first, so that the status reading after it sees what directly connected
        // handlers have done.
        QTimer::singleShot(0, this, [this] {
            Q_EMIT firstPainted();
            refreshStatus();
        });
    }
    // A screen may have written the season; read it again once the screen has finished closing.
    if (event->type() == QEvent::Close)
        QTimer::singleShot(0, this, &MainWindow::refreshStatus);
    // Events are only observed here; the base class decides whether they go on to the screen.
    return QMainWindow::eventFilter(watched, event);
}

QWidget* MainWindow::openScreen(Screen screen) const
{
    const auto open = m_open.find(screen);
    // Null covers both a screen not opened so far and one opened and since deleted, whose QPointer
    // has cleared itself.
    return open == m_open.end() ? nullptr : open->second.data();
}

// The toolbar is switched as a whole, so its Help button goes grey as well, while the Help menu
// stays usable.
void MainWindow::setMainCommandsEnabled(bool enabled)
{
    m_mainMenu->setEnabled(enabled);
    m_toolbar->setEnabled(enabled);
}

// The return type is spelled out because make() and nullptr have different types and could not be
// deduced together. Callers get the factory's own pointer type, null after a failure that has
// already been reported.
template <typename Make> auto MainWindow::opened(Make make) -> decltype(make())
{
    // A screen that cannot read what it shows says so here instead of ending the program.
    try {
        return make();
    } catch (const std::exception& e) {
        m_messenger.show(ui::failure(QStringLiteral("The screen could not be opened: %1"), e), this);
        return nullptr;
    }
}

template <typename ScreenWidget, typename Make> void MainWindow::openChild(Screen screen, Make make)
{
    if (QWidget* open = openScreen(screen)) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(open->parentWidget()))
            m_mdi->setActiveSubWindow(frame);
        return;
    }
    // Switched off before the screen is made, and back on at one of two points: below when opening
    // fails, or on the destroyed signal once the screen is gone.
    setMainCommandsEnabled(false);
    ScreenWidget* widget = opened(make);
    // The widget is not yet in a frame or in m_open, so a refusal by open() is undone by deleting
    // it here. The destroyed signal is not connected yet either, hence the explicit re-enabling.
    // After a failed make() the pointer is null and the delete does nothing.
    if (!widget || !widget->open()) {
        delete widget;
        setMainCommandsEnabled(true);
        return;
    }
    QMdiSubWindow* frame = m_mdi->addSubWindow(widget);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(widget->windowTitle());
    // Customised hints replace the default set, so only the listed buttons appear: maximise and
    // close, but no minimise.
    if (screen == Screen::Matchup) {
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    }
    connect(widget, &ScreenWidget::closeRequested, frame, &QWidget::close);
    // Bound to destruction, not to closing: Qt clears QPointers before it emits destroyed, so once
    // the commands are usable again openScreen no longer finds the old screen.
    connect(widget, &QObject::destroyed, this, [this] { setMainCommandsEnabled(true); });
    m_open[screen] = widget;
    widget->installEventFilter(this);
    frame->showMaximized();
    widget->setFocus();
}

template <typename Make> void MainWindow::openWindow(Screen screen, Make make)
{
    if (QWidget* open = openScreen(screen)) {
        // Raising alone does not restore a minimised window.
        if (open->isMinimized())
            open->showNormal();
        open->raise();
        open->activateWindow();
        return;
    }
    QWidget* window = opened(make);
    if (!window)
        return;
    // Deletion on closing clears the entry in m_open, so the next request makes a fresh window.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_open[screen] = window;
    window->installEventFilter(this);
    window->show();
    window->activateWindow();
}

// Nothing is reset here: Yes only opens the ResetStats screen, or brings forward the one already
// open.
void MainWindow::confirmReset()
{
    const QString question = QStringLiteral("Are You Sure you want to reset all Data for a new Season!\n\nA backup "
                                            "of the season is made first, in %1.")
                                 .arg(QDir::toNativeSeparators(exchange::ownBackupFolder(m_store)));
    const auto answer =
        m_messenger.show({ui::kMessageTitle, question, ui::MessageIcon::Warning, ui::MessageButtons::YesNo}, this);
    if (answer != ui::MessageAnswer::Yes)
        return;
    openWindow(Screen::ResetStats,
               [this] { return new maintenance::ResetStatsScreen(m_store, m_bookmark, m_messenger); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The frame children close first, each running its own closing steps.
    m_mdi->closeAllSubWindows();
    // A child that refused to close is still in the list. The frame then stays open too, and its
    // placement is not saved. Separate windows are not closed here; those still open are deleted
    // by the destructor.
    if (!m_mdi->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    savePlacement(m_settings, *this);
    event->accept();
}

} // namespace tv::shell
