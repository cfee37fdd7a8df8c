// tv_data_opener FOLDER
// Holds and opens the data in FOLDER as a run of the program does and says how: "writable",
// or why it is read-only or refused. For the tests of storage that only another process can be given,
// such as a read-only mount.

#include "data/folder_lock.h"
#include "data/season_store.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 64;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const tv::data::FolderLock lock(folder);
    if (!lock.refusal().isEmpty()) {
        std::printf("not held: %s\n", qPrintable(lock.refusal()));
        return 0;
    }
    try {
        const tv::data::SeasonStore store(folder);
        const QString refusal = store.writeRefusal();
        std::printf("%s\n", refusal.isEmpty() ? "writable" : qPrintable(refusal));
    } catch (const std::exception& e) {
        std::printf("refused: %s\n", e.what());
    }
    return 0;
}
