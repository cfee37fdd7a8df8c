#include "support/main_window_fixture.h"
#include "support/widget_finder.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

struct LeagueCase {
    const char* name;
    common::League league;
    const char* status;
    const char* about;
};

void PrintTo(const LeagueCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeagueShown : public test::MainWindowTest, public ::testing::WithParamInterface<LeagueCase> {
protected:
    LeagueShown() : MainWindowTest(GetParam().league) {}
};

TEST_P(LeagueShown, InTheStatusBarAndTheAboutBox)
{
    auto* status = test::find<QLabel>(&window, "StatusLeague");
    EXPECT_EQ(status->text(), GetParam().status);
    EXPECT_TRUE(status->toolTip().startsWith("This season follows the ")) << status->toolTip().toStdString();
    action("About")->trigger();
    QWidget* about = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "frmAbout")
            about = top;
    }
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(test::find<QLabel>(about, "lblLeague")->text(), GetParam().about);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LeagueShown,
                         ::testing::Values(LeagueCase{"Y1997", common::League::Y1997, "League: 1997",
                                                      "This season follows the 1997 league: 30 teams in 6 divisions."},
                                           LeagueCase{
                                               "Current", common::League::Current, "League: current",
                                               "This season follows the current league: 32 teams in 8 divisions."}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tv::shell
