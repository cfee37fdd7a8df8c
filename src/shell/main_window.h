#pragma once

#include "common/league_layout.h"
#include "shell/reports/report_runner.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QSettings;
class QToolBar;

namespace tv::entry {
class GameEntry;
}
namespace tv::forecast {
class WeekForecaster;
}
namespace tv::data {
class BookmarkFile;
class SeasonStore;
struct WeekRow;
} // namespace tv::data
namespace tv::ui {
class Desktop;
class ElidedLabel;
class Messenger;
} // namespace tv::ui

namespace tv::shell {

// frmMain: the frame and the only way in to every screen. Owns the menus and toolbar, opens
// each screen once (bringing an open one to the front), keeps Enter Statistics and Team
// Matchup inside the frame and every other screen a separate window, and disables the main
// commands while one of the two frame children is open. Every screen it opened goes when it
// goes, never after. Holds no season data of its own.
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    enum class Screen {
        EnterStatistics,
        Matchup,
        Standings,
        WeeklyScores,
        ScheduleEntry,
        WeatherManager,
        LineManager,
        ResetStats,
        About,
        Help,
        PostedGames,
        Outlook,
    };

    MainWindow(data::SeasonStore& store, const data::BookmarkFile& bookmark, ui::Messenger& messenger,
               ui::Desktop& desktop, QSettings& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The open instance of a screen, if any (the frame children's own widgets, not their frames).
    QWidget* openScreen(Screen screen) const;

Q_SIGNALS:
    // Once, just after the window first reached the screen: the start's remaining work goes
    // here, and the status bar is read again after it.
    void firstPainted();

    // "&Exit", or a new season folder opened in this one's place: the program is to end at once,
    // without any closing steps.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    // The next game to enter and the season's progress, read afresh.
    void refreshStatus();
    int postedGamesInSchedule(const std::vector<data::WeekRow>& weeks) const;
    // Once the action that committed has ended (and written GTL.tv after its commit), the status
    // bar and the posted-games list read the season again.
    void readSeasonAgainSoon();
    // A restore may bring a season of the other league: the status bar says which one the
    // season follows, and the screens laid out for the former one are closed.
    void followLeague();
    void showLeague();
    // "&Exit": asks first only when Enter Statistics holds figures typed and not saved.
    void exitProgram();
    bool mayEnd();
    // File > New Season Folder: makes the season and, when the user wants it, opens it in place of this one.
    void newSeasonFolder();
    void reconcileBookmark();
    QAction* command(const char* objectName, const QString& caption);
    void setMainCommandsEnabled(bool enabled);
    void confirmReset();
    void connectReports();
    void showHelp();
    void openPostedGames();
    void openGameEntry(std::unique_ptr<entry::GameEntry> session);

    template <typename Make> auto opened(Make make) -> decltype(make());
    template <typename ScreenWidget, typename Make> void openChild(Screen screen, Make make);
    template <typename Make> void openWindow(Screen screen, Make make);

    data::SeasonStore& m_store;
    const data::BookmarkFile& m_bookmark;
    ui::Messenger& m_messenger;
    ui::Desktop& m_desktop;
    QSettings& m_settings;
    ReportRunner m_reports;
    QMdiArea* m_mdi = nullptr;
    QToolBar* m_toolbar = nullptr;
    QAction* m_mainMenu = nullptr;
    ui::ElidedLabel* m_statusNext = nullptr;
    bool m_readAgainAsked = false;
    QLabel* m_statusProgress = nullptr;
    QLabel* m_statusReadOnly = nullptr;
    QLabel* m_statusLeague = nullptr; // the league the season follows
    common::League m_league = common::League::Y1997;
    std::map<Screen, QPointer<QWidget>> m_open;
    // Keeps Team Matchup's forecast fitted from one opening to the next while tv.db is unchanged.
    std::unique_ptr<forecast::WeekForecaster> m_forecaster;
    bool m_painted = false;
};

} // namespace tv::shell
