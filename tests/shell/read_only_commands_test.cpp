/*
 * Gives five writing commands, through the buttons of their own screens, to a season that can only
 * be read. Each must bring up one warning that carries the store's own reason and leave the files
 * as they were. The fixture prepares the data and reopens the store read-only, a parameter's
 * function builds and drives the screen, and the test compares file snapshots from before and
 * after.
 */
#include "entry/enter_statistics_screen.h"
#include "maintenance/line_manager_screen.h"
#include "maintenance/reset_stats_screen.h"
#include "maintenance/schedule_entry_screen.h"
#include "maintenance/weather_manager_screen.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

// A season whose tv.db is marked read-only, opened again: it opens read-only.
class ReadOnlySeason : public test::DataFolderTest {
protected:
    // The order matters: the schedule and bookmark are written while the store still accepts
    // writes, and the store is closed before the permissions change because a file already open
    // keeps the access it was opened with.
    ReadOnlySeason()
    {
        scheduleWeek(1, {{"Buffalo Bills", "Miami Dolphins"}});
        bookmark().write({1, 1});
        closeStore();
        QFile::setPermissions(path(data::SeasonStore::kSeasonFile), QFile::ReadOwner | QFile::ReadGroup);
        reopenStore();
    }
    // Runs before the base fixture's destructor, so the base gets the file back with write
    // permission.
    ~ReadOnlySeason() override
    {
        QFile::setPermissions(path(data::SeasonStore::kSeasonFile), QFile::ReadOwner | QFile::WriteOwner);
    }

    test::RecordingMessenger messenger;
};

// A writing command: opens its screen over the store and gives the command as a user would.
struct WritingCommand {
    const char* name;
    // The caller receives ownership of the screen. Every command gets the same three arguments,
    // though some have no use for the bookmark.
    std::function<std::unique_ptr<QWidget>(data::SeasonStore&, const data::BookmarkFile&, ui::Messenger&)> give;
};

void PrintTo(const WritingCommand& c, std::ostream* os)
{
    *os << c.name;
}

// A disabled button ignores mouse clicks, so a command that must produce a message also shows that
// its button stays enabled on a read-only season.
void click(QWidget* screen, const char* button)
{
    test::showActive(screen);
    QTest::mouseClick(test::find<QPushButton>(screen, QLatin1String(button)), Qt::LeftButton);
}

class RefusedCommand : public ReadOnlySeason, public ::testing::WithParamInterface<WritingCommand> {};

TEST_P(RefusedCommand, SaysWhyAndWritesNothing)
{
    // Had the store opened for writing after all, the case would stop here, before the command
    // could change anything.
    const QString refusal = store().writeRefusal();
    ASSERT_TRUE(refusal.contains("are open read-only: tv.db is read-only.")) << refusal.toStdString();
    // Taken after the store was reopened, so whatever opening does to the files is already
    // included and only the command can cause a difference.
    const QByteArray before = snapshotFiles();

    const auto screen = GetParam().give(store(), bookmark(), messenger);

    // Exactly one message is allowed, so a question or a success notice beside the refusal fails
    // the case. The assertion also guards the calls to last() below.
    ASSERT_EQ(messenger.messages().size(), 1u);
    EXPECT_EQ(messenger.last().icon, ui::MessageIcon::Warning);
    // Looks for the reason within the text, which leaves each screen free to add words of its own.
    EXPECT_TRUE(messenger.last().text.contains(refusal)) << messenger.last().text.toStdString();
    EXPECT_EQ(snapshotFiles(), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Commands, RefusedCommand,
    ::testing::Values(
        WritingCommand{"enter_statistics_save",
                       [](data::SeasonStore& store, const data::BookmarkFile& bookmark, ui::Messenger& messenger) {
                           auto screen = std::make_unique<entry::EnterStatisticsScreen>(store, bookmark, messenger);
                           // An expectation does not stop the case, so the click follows even if
                           // the screen reports that it could not open.
                           EXPECT_TRUE(screen->open());
                           click(screen.get(), "SSCommand1");
                           return std::unique_ptr<QWidget>(std::move(screen));
                       }},
        WritingCommand{"schedule_save",
                       [](data::SeasonStore& store, const data::BookmarkFile&, ui::Messenger& messenger) {
                           auto screen = std::make_unique<maintenance::ScheduleEntryScreen>(store, messenger);
                           // Nothing is edited first: saving the screen just as it came up must be
                           // refused too.
                           click(screen.get(), "SSCommand3");
                           return std::unique_ptr<QWidget>(std::move(screen));
                       }},
        WritingCommand{"new_season_reset",
                       [](data::SeasonStore& store, const data::BookmarkFile& bookmark, ui::Messenger& messenger) {
                           auto screen = std::make_unique<maintenance::ResetStatsScreen>(store, bookmark, messenger);
                           // No answer is queued for the messenger, and with one message allowed,
                           // the refusal has to come without a confirmation question.
                           click(screen.get(), "SSCommand1");
                           return std::unique_ptr<QWidget>(std::move(screen));
                       }},
        WritingCommand{"weather_address_update",
                       [](data::SeasonStore& store, const data::BookmarkFile&, ui::Messenger& messenger) {
                           auto screen = std::make_unique<maintenance::WeatherManagerScreen>(store, messenger);
                           // The field is filled first, so the command has an address to store
                           // when it is refused.
                           test::find<QLineEdit>(screen.get(), "Text1")->setText("https://weather.example/");
                           click(screen.get(), "SSCommand3");
                           return std::unique_ptr<QWidget>(std::move(screen));
                       }},
        WritingCommand{"line_address_update",
                       [](data::SeasonStore& store, const data::BookmarkFile&, ui::Messenger& messenger) {
                           auto screen = std::make_unique<maintenance::LineManagerScreen>(store, messenger);
                           test::find<QLineEdit>(screen.get(), "Text1")->setText("https://lines.example/");
                           click(screen.get(), "SSCommand3");
                           return std::unique_ptr<QWidget>(std::move(screen));
                       }}),
    [](const ::testing::TestParamInfo<WritingCommand>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace tv::shell
