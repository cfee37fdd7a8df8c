/*
 * These tests check how the main window's placement and the product page are kept in the settings.
 * Pixels are turned into twips by the screen's dots per inch, then written as four keys beside
 * ProductWebPage in the Settings section. Each test works on its own INI file in a temporary
 * folder, so nothing reaches the user's real settings.
 */
#include "shell/about/patch_notice.h"
#include "shell/settings/placement_saver.h"
#include "shell/settings/program_settings.h"
#include "shell/settings/window_placement.h"
#include "support/recording_messenger.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir because its path comes from it; members are destroyed in reverse, so the
    // settings are written out before the folder is removed.
    QSettings settings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};

    // Lists the keys of the section without ProductWebPage, which is no part of the placement.
    // endGroup() must follow, or later reads and writes would fall under the group.
    QStringList placementKeys()
    {
        settings.beginGroup(QStringLiteral("Settings"));
        QStringList keys = settings.childKeys();
        settings.endGroup();
        keys.removeAll(QStringLiteral("ProductWebPage"));
        return keys;
    }
};

TEST_F(SettingsTest, PlacementIsFifteenTwipsToThePixelAtNinetySixDots)
{
    // An inch has 1440 twips, so at 96 dots a pixel is 15 of them: 100 becomes 1500 and 624
    // becomes 9360.
    EXPECT_EQ(placementInTwips(QRect(100, 50, 624, 430), 96), (PlacementTwips{1500, 750, 9360, 6450}));
    // At 120 dots a pixel is 12 twips: -4 becomes -48 and 1280 becomes 15360. A negative position,
    // left of the screen's edge, keeps its sign.
    EXPECT_EQ(placementInTwips(QRect(-4, 0, 1280, 1000), 120), (PlacementTwips{-48, 0, 15360, 12000}));
}

TEST_F(SettingsTest, FourKeysAreWrittenAsDecimalTextInTheSettingsSection)
{
    writePlacement(settings, {1500, -60, 9360, 6444});
    const QSettings reread(settings.fileName(), QSettings::IniFormat);
    EXPECT_EQ(reread.value("Settings/MainLeft"), QVariant(QStringLiteral("1500")));
    EXPECT_EQ(reread.value("Settings/MainTop"), QVariant(QStringLiteral("-60")));
    EXPECT_EQ(reread.value("Settings/MainWidth"), QVariant(QStringLiteral("9360")));
    EXPECT_EQ(reread.value("Settings/MainHeight"), QVariant(QStringLiteral("6444")));
}

TEST_F(SettingsTest, AWindowIsSavedUnlessMinimised)
{
    QWidget window;
    window.setGeometry(40, 30, 200, 100);
    window.show();
    // The window must really be on the screen before its state is changed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.showMinimized();
    savePlacement(settings, window);
    // A minimised window writes no key at all, so a placement saved earlier would stay in force.
    EXPECT_TRUE(placementKeys().isEmpty());

    window.showMaximized();
    savePlacement(settings, window);
    // The names alone are compared, in alphabetical order, because the size of a maximised window
    // depends on the screen.
    EXPECT_EQ(placementKeys(), (QStringList{"MainHeight", "MainLeft", "MainTop", "MainWidth"}));
}

TEST_F(SettingsTest, PatchNoticeNamesTheProductPage)
{
    test::RecordingMessenger messenger;
    // Without a ProductWebPage key the notice falls back on a built-in page.
    showPatchNotice(messenger, settings);
    EXPECT_EQ(messenger.last(), ui::information(QStringLiteral("Check https://www.example.com/tallyvane")));

    settings.setValue("Settings/ProductWebPage", "https://tallyvane.example.org/updates");
    showPatchNotice(messenger, settings);
    // The key is read at each call, so the new value shows at once. Title, icon and buttons are
    // compared too.
    EXPECT_EQ(messenger.last(), (ui::Message{"Tallyvane", "Check https://tallyvane.example.org/updates",
                                             ui::MessageIcon::Information, ui::MessageButtons::Ok}));
}

} // namespace
} // namespace tv::shell
