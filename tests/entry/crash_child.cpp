// tv_entry_crash_child MODE FOLDER KILL_AFTER_MICROSECONDS
// Does one kind of change to FOLDER through the program's own code and kills itself with
// SIGKILL once the given time has passed, at whatever point it has reached:
//   post   posts the scheduled games from the bookmark on, as Enter Statistics would (the time
//          counts from the opening of the files);
//   reset  resets the season (the time counts from the opening of the files);
//   open   opens the folder as a start of the program does, creating the files in an empty one
//          (the time counts from the start).
// Exits 0 when it is done, printing how many microseconds the timed part took.

#include "data/bookmark_commit.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "entry/entry_session.h"
#include "entry_test_support.h"
#include "maintenance/new_season_reset.h"

#include <QDir>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point killAfter(std::chrono::microseconds delay)
{
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        ::kill(::getpid(), SIGKILL);
    }).detach();
    return Clock::now();
}

int postAll(tv::data::SeasonStore& store, const tv::data::BookmarkFile& bookmark)
{
    for (;;) {
        tv::entry::EntrySession session(store, bookmark);
        if (session.open().close)
            return 0;
        for (;;) {
            const auto box = tv::entry::test::generatedBox(session.week(), session.game());
            const auto step = session.save(tv::entry::test::entriesFor(box));
            if (!step.posted) {
                std::fprintf(stderr, "not posted: %s\n",
                             step.messages.empty() ? "" : step.messages.front().text.toLocal8Bit().constData());
                return 2;
            }
            if (step.close)
                break;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s post|reset|open FOLDER KILL_AFTER_MICROSECONDS\n", argv[0]);
        return 64;
    }
    const char* mode = argv[1];
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const auto delay = std::chrono::microseconds(std::strtoll(argv[3], nullptr, 10));
    const tv::data::BookmarkFile bookmark(QDir(folder).filePath(tv::data::BookmarkFile::kFileName));

    Clock::time_point start;
    int status = 0;
    if (std::strcmp(mode, "open") == 0) {
        start = killAfter(delay);
        tv::data::SeasonStore store(folder);
        tv::data::reconcileBookmarkFile(store, bookmark);
    } else {
        tv::data::SeasonStore store(folder);
        start = killAfter(delay);
        if (std::strcmp(mode, "post") == 0)
            status = postAll(store, bookmark);
        else
            tv::maintenance::resetSeason(store, bookmark, [](tv::maintenance::ResetStep) {});
    }
    std::printf("%lld\n", static_cast<long long>(
                              std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count()));
    return status;
}
