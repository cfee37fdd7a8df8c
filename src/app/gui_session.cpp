/*
 * Starts Qt's GUI with a message handler of its own in place, so that a missing display ends in
 * one line instead of Qt's abort. Messages that come while QApplication is built collect in
 * g_held, and are passed to the earlier handler once the start has succeeded.
 */
#include "app/gui_session.h"

#include <QApplication>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tv::app {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler g_previousHandler = nullptr;
// Global because a Qt message handler is a plain function and can carry no state.
QList<HeldMessage> g_held;

// While the platform plugin starts, its complaints are held back: if it cannot start, Qt's fatal
// message ends here and one plain line replaces them all.
void whileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QByteArray line =
            noDisplayMessage(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                             qEnvironmentVariable("QT_QPA_PLATFORM"))
                .toLocal8Bit();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        // Ends at once, with no destructors or exit handlers run, as QApplication is only half
        // built here.
        std::_Exit(1);
    }
    // The category is copied, since the context's pointer need not outlive this call.
    g_held.append({type, QByteArray(context.category ? context.category : ""), text});
}

} // namespace

// A platform named outright is blamed first, whatever the displays say. With only DISPLAY=":0"
// set, the reason is "the display :0 could not be reached".
QString noDisplayMessage(const QString& display, const QString& waylandDisplay, const QString& platform)
{
    QString why;
    if (!platform.isEmpty())
        why = QStringLiteral("the platform \"%1\" named by QT_QPA_PLATFORM could not be started").arg(platform);
    else if (display.isEmpty() && waylandDisplay.isEmpty())
        why = QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    else if (!display.isEmpty())
        why = QStringLiteral("the display %1 could not be reached").arg(display);
    else
        why = QStringLiteral("the Wayland display %1 could not be reached").arg(waylandDisplay);
    return QStringLiteral("Tallyvane needs a graphical desktop session: no display was found (%1). Start it from "
                          "the desktop, or over SSH with ssh -X.")
        .arg(why);
}

std::unique_ptr<QApplication> startGuiSession(int& argc, char** argv)
{
    g_previousHandler = qInstallMessageHandler(whileStarting);
    auto app = std::make_unique<QApplication>(argc, argv);
    // Put back before the replay, or whileStarting would hold the same messages again.
    qInstallMessageHandler(g_previousHandler);
    for (const HeldMessage& held : std::exchange(g_held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    return app;
}

} // namespace tv::app
