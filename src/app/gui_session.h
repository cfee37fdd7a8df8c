#pragma once

#include <QString>

#include <memory>

class QApplication;

namespace tv::app {

// The one line said when there is no display to show the program on.
QString noDisplayMessage(const QString& display, const QString& waylandDisplay, const QString& platform);

// Creates the QApplication. Without a usable display, prints noDisplayMessage() to standard error
// and ends the program with status 1, where Qt would abort with its own advice.
std::unique_ptr<QApplication> startGuiSession(int& argc, char** argv);

} // namespace tv::app
