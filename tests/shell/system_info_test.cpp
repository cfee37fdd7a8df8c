/*
 * Checks how a system information program is chosen: a configured one wins without a lookup,
 * otherwise the candidates are tried in order until the finder returns a path, and with no match
 * there is no result.
 */
#include "shell/about/system_info.h"

#include <gtest/gtest.h>

namespace tv::shell {
namespace {

TEST(SystemInfoProgram, TheConfiguredProgramComesFirstThenTheFirstCandidateFound)
{
    QStringList asked;
    const auto finder = [&asked](const QString& found) {
        return [&asked, found](const QString& name) {
            asked << name;
            return name == found ? QStringLiteral("/usr/bin/") + name : QString();
        };
    };
    EXPECT_EQ(systemInfoProgram(QStringLiteral(" /opt/tools/sysinfo "), finder("hardinfo")), "/opt/tools/sysinfo");
    EXPECT_TRUE(asked.isEmpty()) << "a configured program is not looked for";

    EXPECT_EQ(systemInfoProgram({}, finder("gnome-system-monitor")), "/usr/bin/gnome-system-monitor");
    // The names asked for must be the candidates up to and including the match, which shows that
    // the search stops there.
    EXPECT_EQ(asked, systemInfoCandidates().mid(0, systemInfoCandidates().indexOf("gnome-system-monitor") + 1));

    EXPECT_EQ(systemInfoProgram(QStringLiteral("  "), finder("not-a-candidate")), std::nullopt);
}

} // namespace
} // namespace tv::shell
