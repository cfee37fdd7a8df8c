#include "data/season_store.h"
#include "shell/main_window.h"
#include "shell/season_data.h"
#include "support/recording_desktop.h"
#include "support/recording_messenger.h"
#include "support/temp_folder.h"
#include "support/widget_finder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QWindow>

#include <SQLiteCpp/Database.h>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

// A super-journal no journal names, as a save killed at its end leaves; the opening checks
// remove it once they have found the files sound, so while it is there they have not run.
constexpr const char* kOrphan = "tv.db-mj0A1B2C3D";

// Runs `atPaint` once, right after the window's first paint: an event posted at high priority
// while the window handles its first expose comes before anything the window leaves for
// after its paint.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> atPaint) : m_atPaint(std::move(atPaint))
    {
        window.winId();
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() && !m_posted) {
            m_posted = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_atPaint();
        return true;
    }

private:
    std::function<void()> m_atPaint;
    bool m_posted = false;
};

struct OrderCase {
    const char* name;
    const char* damage; // SQL run on tv.db before the start that only the checks find; "" for none
    const char* found;  // part of the read-only reason; "" when the files are sound
};

void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

class OpeningOrder : public test::DataFolderTest, public ::testing::WithParamInterface<OrderCase> {};

// The start as the program makes it: the files opened, the window shown, and the checks of
// their contents run once it has painted. A write asked for in that moment waits for them.
TEST_P(OpeningOrder, TheChecksFollowTheFirstPaintAndAWriteInThatMomentWaitsForThem)
{
    const OrderCase& c = GetParam();
    closeStore();
    if (*c.damage) {
        SQLite::Database db(path(data::SeasonStore::kSeasonFile).toStdString(), SQLite::OPEN_READWRITE);
        db.exec(c.damage);
    }
    ASSERT_TRUE(QFile(path(kOrphan)).open(QIODevice::WriteOnly));
    const QByteArray before = snapshotFiles();

    SeasonData data = openSeasonFiles(folder());
    ASSERT_TRUE(data.store);
    EXPECT_EQ(data.error, ""); // nothing of the contents is known before the window
    test::RecordingMessenger messenger;
    test::RecordingDesktop desktop;
    QSettings settings(path("settings.ini"), QSettings::IniFormat);
    // Owned apart, so that it goes before the store it listens to.
    auto owned = std::make_unique<MainWindow>(*data.store, bookmark(), messenger, desktop, settings);
    MainWindow& window = *owned;
    bool completed = false;
    QObject::connect(&window, &MainWindow::firstPainted, &window, [&] {
        completeOpening(data);
        completed = true;
    });

    bool painted = false;
    bool uncheckedAtPaint = false;
    QString refused;
    bool checkedWhenWritten = false;
    const AfterFirstPaint atPaint(window, [&] {
        painted = true;
        uncheckedAtPaint = !completed && QFile::exists(path(kOrphan)) &&
                           !test::find<QLabel>(&window, "StatusReadOnly")->isVisibleTo(&window);
        try {
            data.store->setLineUrl(QStringLiteral("https://lines.example/at-paint"));
        } catch (const data::StoreError& e) {
            refused = QString::fromUtf8(e.what());
        }
        checkedWhenWritten = !*c.damage ? !QFile::exists(path(kOrphan)) : !refused.isEmpty();
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed; }));

    EXPECT_TRUE(painted);
    EXPECT_TRUE(uncheckedAtPaint);
    EXPECT_TRUE(checkedWhenWritten);
    if (!*c.damage) {
        EXPECT_EQ(refused, "");
        EXPECT_EQ(data.store->lineUrl(), "https://lines.example/at-paint");
        EXPECT_EQ(data.error, "");
        return;
    }
    EXPECT_TRUE(refused.contains("open read-only")) << refused.toStdString();
    EXPECT_TRUE(refused.contains(c.found)) << refused.toStdString();
    EXPECT_EQ(data.error, refused);
    EXPECT_TRUE(QTest::qWaitFor([&] { return test::find<QLabel>(&window, "StatusReadOnly")->isVisibleTo(&window); }));
    owned.reset();
    data.store.reset();
    EXPECT_EQ(snapshotFiles(), before);
    EXPECT_TRUE(QFile::exists(path(kOrphan))); // damaged files are left as they are
}

INSTANTIATE_TEST_SUITE_P(
    Start, OpeningOrder,
    ::testing::Values(OrderCase{"SoundFiles", "", ""},
                      OrderCase{"TextInANumberColumn",
                                "UPDATE TeamInformation SET Pointsfor = 'abc' WHERE TeamName = 'Buffalo Bills'",
                                "the Pointsfor of Buffalo Bills in TeamInformation holds 'abc'"},
                      OrderCase{"ForeignTrigger",
                                "CREATE TRIGGER moved AFTER UPDATE ON Lineurl BEGIN DELETE FROM scores; END",
                                "tv.db holds the trigger moved, which Tallyvane does not make"}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::shell
