#pragma once

#include <QStringList>

class QUrl;

namespace tv::ui {

// The operating system's side of the program: the browser and other programs.
// Tests put a recording one in its place.
class Desktop {
public:
    virtual ~Desktop() = default;
    // Hands an address to the desktop's own handler; false when it could not.
    virtual bool openUrl(const QUrl& address) = 0;
    // Starts a program on its own, never through a shell; false when it could not.
    virtual bool startProgram(const QString& program, const QStringList& arguments = {}) = 0;
};

class SystemDesktop final : public Desktop {
public:
    bool openUrl(const QUrl& address) override;
    bool startProgram(const QString& program, const QStringList& arguments = {}) override;
};

} // namespace tv::ui
