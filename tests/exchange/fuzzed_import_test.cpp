#include "exchange/csv_file.h"
#include "exchange/data_actions.h"
#include "exchange_test_support.h"
#include "support/temp_folder.h"

#include <random>

#include <gtest/gtest.h>

namespace tv::exchange {
namespace {

// The 1997 files changed at random in the ways a broken or hostile file differs: bytes
// flipped, quotes and separators dropped in, lines cut, repeated or swapped, the end cut off.
QByteArray mutated(QByteArray bytes, std::mt19937& random)
{
    const auto at = [&](qsizetype size) {
        return std::uniform_int_distribution<qsizetype>(0, std::max<qsizetype>(size - 1, 0))(random);
    };
    const int changes = std::uniform_int_distribution<int>(1, 6)(random);
    for (int n = 0; n < changes && !bytes.isEmpty(); ++n) {
        switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0:
            bytes[at(bytes.size())] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
            break;
        case 1:
            bytes.insert(at(bytes.size()), "\",;\t\r\n"[std::uniform_int_distribution<int>(0, 5)(random)]);
            break;
        case 2:
            bytes.truncate(at(bytes.size()));
            break;
        case 3: {
            const qsizetype from = at(bytes.size());
            bytes.insert(at(bytes.size()), bytes.mid(from, std::uniform_int_distribution<int>(1, 400)(random)));
            break;
        }
        case 4:
            bytes.remove(at(bytes.size()), std::uniform_int_distribution<int>(1, 40)(random));
            break;
        default:
            bytes.insert(at(bytes.size()), QByteArray(std::uniform_int_distribution<int>(1, 3000)(random), '9'));
            break;
        }
    }
    return bytes;
}

class FuzzedImportTest : public tv::test::DataFolderTest {};

// Every import ends, refused with its problems and nothing written, or done; never a crash.
// Run by `make sanitize` too, so the reader is checked under the sanitizers.
TEST_F(FuzzedImportTest, EveryFileIsRefusedWithNothingWrittenOrImported)
{
    bookmark().write({1, 1});
    const QByteArray schedule = ::tv::test::readFile(test::season1997Path());
    const QByteArray results = test::results1997();
    std::mt19937 random(22);
    const QString file = path(QStringLiteral("fuzzed.csv"));
    const Confirm yes = [](const QString&, bool) { return true; };
    int refused = 0;
    for (int round = 0; round < 160; ++round) {
        const bool ofResults = round % 2 == 1;
        ASSERT_TRUE(test::writeFile(file, mutated(ofResults ? results : schedule, random)));
        const QByteArray before = snapshotFiles();
        const ActionResult result = ofResults ? importResultsFile(store(), bookmark(), file, {}, [](int, int) {})
                                              : importScheduleFile(store(), bookmark(), file, yes);
        ASSERT_NE(result.status, ActionResult::Status::Declined) << "round " << round;
        if (result.status == ActionResult::Status::Refused) {
            ++refused;
            ASSERT_FALSE(result.problems.isEmpty()) << "round " << round;
            ASSERT_LE(result.problems.size(), static_cast<qsizetype>(kProblemsListed) + 1) << "round " << round;
            ASSERT_EQ(snapshotFiles(), before) << "round " << round;
        }
    }
    EXPECT_GT(refused, 80);
}

} // namespace
} // namespace tv::exchange
