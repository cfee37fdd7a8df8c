// tv_entry_crash_poster FOLDER KILL_AFTER_MICROSECONDS
// Posts the scheduled games of FOLDER from its bookmark on, as Enter Statistics would, and
// kills itself with SIGKILL once the given time has passed since its files were opened, at
// whatever point of a posting it has reached. Exits 0 when no game is left to post.

#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "entry/entry_session.h"
#include "entry_test_support.h"

#include <QDir>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER KILL_AFTER_MICROSECONDS\n", argv[0]);
        return 64;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    tv::data::SeasonStore store(folder);
    const tv::data::BookmarkFile bookmark(QDir(folder).filePath(tv::data::BookmarkFile::kFileName));

    const auto delay = std::chrono::microseconds(std::strtoll(argv[2], nullptr, 10));
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        ::kill(::getpid(), SIGKILL);
    }).detach();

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
