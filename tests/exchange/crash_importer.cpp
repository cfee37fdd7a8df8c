// tv_exchange_crash_importer FOLDER RESULTS_FILE KILL_AFTER_MICROSECONDS
// Imports RESULTS_FILE into the season in FOLDER, as the menu command and the command line
// do, and kills itself with SIGKILL once the given time has passed since its files were
// opened, at whatever point of the import it has reached. Exits 0 when the import is done,
// printing how many microseconds it took.

#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "exchange/data_actions.h"

#include <QDir>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FOLDER RESULTS_FILE KILL_AFTER_MICROSECONDS\n", argv[0]);
        return 64;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    tv::data::SeasonStore store(folder);
    const tv::data::BookmarkFile bookmark(QDir(folder).filePath(tv::data::BookmarkFile::kFileName));

    const auto delay = std::chrono::microseconds(std::strtoll(argv[3], nullptr, 10));
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        ::kill(::getpid(), SIGKILL);
    }).detach();

    const auto started = std::chrono::steady_clock::now();
    const auto result =
        tv::exchange::importResultsFile(store, bookmark, QString::fromLocal8Bit(argv[2]), {}, [](int, int) {});
    if (result.status != tv::exchange::ActionResult::Status::Done) {
        std::fprintf(stderr, "not imported: %s\n", result.problems.join('\n').toLocal8Bit().constData());
        return 2;
    }
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::printf("%lld\n", static_cast<long long>(took.count()));
    return 0;
}
