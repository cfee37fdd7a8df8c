// tv_data_lock_holder FOLDER
// Holds FOLDER as a run of the program does, says "held" (or the refusal) on its output, and
// keeps the folder until its input closes or it is killed.

#include "data/folder_lock.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 64;
    }
    const tv::data::FolderLock lock(QString::fromLocal8Bit(argv[1]));
    std::printf("%s\n", lock.refusal().isEmpty() ? "held" : qPrintable(lock.refusal()));
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
