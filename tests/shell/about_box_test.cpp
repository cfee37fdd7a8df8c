/*
 * Checks the about box: its fixed look, the keys that close it, and which program its system
 * information button starts. The fixture gives the box settings in a temporary folder and a
 * desktop and messenger that record what they are asked to do, so nothing is really launched or
 * shown. A test puts its settings and programs in place, opens the box, presses the button and
 * reads the recorders.
 */
#include "common/placement.h"
#include "shell/about/about_box.h"
#include "support/recording_desktop.h"
#include "support/recording_messenger.h"
#include "support/widget_finder.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

using test::find;

// PATH points at an empty folder of the test's for as long as the test runs, so that no
// system-information program of the machine is found unless the test puts one there.
class AboutBoxTest : public ::testing::Test {
protected:
    // The old PATH is saved before it is replaced, and the destructor puts it back for the tests
    // that follow in the same process.
    AboutBoxTest() : m_path(qgetenv("PATH")) { qputenv("PATH", programs.path().toLocal8Bit()); }
    ~AboutBoxTest() override
    {
        // Goes before the members, as the box was given the settings, desktop and messenger. If
        // the box has already closed and deleted itself the pointer is null and nothing happens.
        delete box.data();
        qputenv("PATH", m_path);
    }

    AboutBox* open()
    {
        box = new AboutBox(settings, desktop, messenger);
        // Closing then deletes the box, which sets the QPointer to null; the key test relies on
        // this to see that it closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        test::showActive(box);
        return box;
    }
    // Puts a program of this name into the folder PATH points at. The owner's execute permission
    // is what makes the file count as a program in a search.
    void installProgram(const QString& name)
    {
        QFile file(programs.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void pressSystemInfo() { QTest::mouseClick(find<QPushButton>(box, "cmdSysInfo"), Qt::LeftButton); }

    QTemporaryDir programs;
    QTemporaryDir home;
    // Uses home in its initializer, so home must stay declared above it.
    QSettings settings{home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    test::RecordingDesktop desktop;
    test::RecordingMessenger messenger;
    QPointer<AboutBox> box;

private:
    QByteArray m_path;
};

const ui::Message kUnavailable{"Tallyvane 2.0", "System Information Is Unavailable At This Time", ui::MessageIcon::None,
                               ui::MessageButtons::Ok};

TEST_F(AboutBoxTest, IsAFixedBoxOfItsDesignedSizeWithItsTexts)
{
    open();
    EXPECT_EQ(box->objectName(), "frmAbout");
    // A twip is 1/1440 of an inch, so at 96 dots to the inch 15 twips make a pixel and the box is
    // about 378 by 247 pixels.
    EXPECT_EQ(box->size(), ui::twipsSize(5676, 3708));
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    EXPECT_FALSE(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(box->windowType(), Qt::Tool) << "no button on the task bar";
    // Qt sets this attribute by default on ordinary windows but not on tool windows, so the box
    // has to ask for it.
    EXPECT_TRUE(box->testAttribute(Qt::WA_QuitOnClose)) << "yet it keeps the program running, as any window";
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(box->x(), (display.width() - box->width()) / 2);

    const QPixmap icon = find<QLabel>(box, "picIcon")->pixmap();
    // Pixmaps are compared as images, and the icon is asked for at the label's size so that both
    // are scaled alike.
    EXPECT_EQ(icon.toImage(), QIcon(":/icons/tallyvane.png").pixmap(icon.size()).toImage()) << "the program's icon";
    EXPECT_EQ(find<QLabel>(box, "lblTitle")->text(), "Tallyvane 2.0 for Windows 95 or Windows NT");
    auto* version = find<QLabel>(box, "Label2");
    EXPECT_EQ(version->text(), "Version 2.1");
    EXPECT_TRUE(version->font().bold());
    // Compared with the palette and not with a fixed color, so it holds under any theme.
    EXPECT_EQ(version->palette().color(QPalette::WindowText), box->palette().color(QPalette::Highlight));
    const QString updates = find<QLabel>(box, "Label1")->text();
    EXPECT_TRUE(updates.contains("https://www.example.com/tallyvane")) << updates.toStdString();
    EXPECT_TRUE(updates.contains("\"Tallyvane\""));
    EXPECT_EQ(find<QFrame>(box, "Line1(0)")->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(find<QFrame>(box, "Line1(1)")->height(), 2);
    EXPECT_TRUE(find<QPushButton>(box, "cmdOK")->isDefault());
    EXPECT_EQ(find<QPushButton>(box, "cmdOK")->text(), "OK");
    EXPECT_EQ(find<QPushButton>(box, "cmdSysInfo")->text(), "&System Info...");
}

// WithParamInterface adds the key to the existing fixture; TestWithParam would bring in a second
// Test base class.
class AboutBoxKeyTest : public AboutBoxTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(AboutBoxKeyTest, TheKeyPressesOkWhichClosesTheBox)
{
    open();
    auto* sysInfo = find<QPushButton>(box, "cmdSysInfo");
    // With the focus on the other button, a key that merely pressed the focused button would ask
    // for system information and leave the box open.
    sysInfo->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), sysInfo);
    QTest::keyClick(sysInfo, GetParam());
    // A widget that deletes itself on closing does so through a deferred event, so the pointer
    // turns null once those events have run.
    test::processDeferredDeletes();
    EXPECT_TRUE(box.isNull());
    // PATH holds no program here, so pressing System Info would have left a message.
    EXPECT_TRUE(messenger.messages().empty()) << "not System Info";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, AboutBoxKeyTest,
                         ::testing::Values(Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter),
                         [](const auto& info) {
                             return std::string(info.param == Qt::Key_Escape   ? "Escape"
                                                : info.param == Qt::Key_Return ? "Return"
                                                                               : "Enter");
                         });
// clang-format on

TEST_F(AboutBoxTest, WithoutAnySystemInformationProgramTheMessageShowsAndTheBoxStays)
{
    open();
    pressSystemInfo();
    EXPECT_EQ(messenger.messages(), std::vector<ui::Message>{kUnavailable});
    EXPECT_TRUE(desktop.startedPrograms.empty());
    EXPECT_TRUE(box && box->isVisible());
}

TEST_F(AboutBoxTest, TheConfiguredProgramIsStarted)
{
    // A program is also installed on the PATH, to show that the configured one goes first.
    settings.setValue("Settings/SystemInfoProgram", "/opt/tools/sysinfo");
    installProgram("hardinfo");
    open();
    pressSystemInfo();
    EXPECT_EQ(desktop.startedPrograms, std::vector<QStringList>{{"/opt/tools/sysinfo"}});
    EXPECT_TRUE(messenger.messages().empty());
}

TEST_F(AboutBoxTest, AConfiguredProgramThatCannotStartGivesTheMessage)
{
    settings.setValue("Settings/SystemInfoProgram", "/opt/tools/missing");
    // Makes the recording desktop report that the program did not start.
    desktop.succeed = false;
    open();
    pressSystemInfo();
    EXPECT_EQ(messenger.last(), kUnavailable);
}

TEST_F(AboutBoxTest, OtherwiseACommonProgramFoundOnThePathIsStarted)
{
    installProgram("hardinfo");
    open();
    pressSystemInfo();
    // The program is started by its full path, not by its bare name.
    EXPECT_EQ(desktop.startedPrograms, std::vector<QStringList>{{programs.filePath("hardinfo")}});
    EXPECT_TRUE(messenger.messages().empty());
}

} // namespace
} // namespace tv::shell
