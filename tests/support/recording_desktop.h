#pragma once

#include "common/desktop.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tv::test {

// Records the addresses and programs handed to the desktop; succeeds unless told otherwise.
class RecordingDesktop final : public ui::Desktop {
public:
    bool openUrl(const QUrl& address) override;
    bool startProgram(const QString& program, const QStringList& arguments = {}) override;

    std::vector<QString> openedUrls;
    std::vector<QStringList> startedPrograms; // program first, then its arguments
    bool succeed = true;
};

} // namespace tv::test
