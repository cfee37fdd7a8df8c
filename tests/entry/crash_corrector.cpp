// tv_entry_crash_corrector FOLDER KILL_AFTER_MICROSECONDS SEED
// Corrects the posted games of FOLDER at random, over and over, now and then taking back the
// last game posted and posting it again in the same transaction, and kills itself with SIGKILL once the given time has
// passed since its files were opened, at whatever point of a change it has reached.

#include "data/season_store.h"
#include "data/stored_game.h"
#include "entry/correction.h"
#include "entry/posting.h"
#include "entry/stored_entry.h"
#include "entry_test_support.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FOLDER KILL_AFTER_MICROSECONDS SEED\n", argv[0]);
        return 64;
    }
    tv::data::SeasonStore store(QString::fromLocal8Bit(argv[1]));
    std::mt19937 random(static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)));

    const auto delay = std::chrono::microseconds(std::strtoll(argv[2], nullptr, 10));
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        ::kill(::getpid(), SIGKILL);
    }).detach();

    for (int step = 0;; ++step) {
        const auto games = store.postedGames();
        if (games.empty())
            return 2;
        if (step % 5 == 4) {
            // Both in one transaction, so the season always holds all its games.
            const tv::data::StoredGame last = *games.back().entry;
            store.inTransaction([&] {
                tv::entry::takeBackGame(store, last.scoresRow);
                tv::entry::postGame(store, {last.week, last.away, last.home, tv::entry::boxOf(last), last.game});
            });
            continue;
        }
        const auto& game = games[std::uniform_int_distribution<std::size_t>(0, games.size() - 1)(random)];
        tv::entry::correctGame(store, game.scoresRow,
                               tv::entry::test::generatedBox(static_cast<int>(random() % 50), game.entry->game));
    }
}
