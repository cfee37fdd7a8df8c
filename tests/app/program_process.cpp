/*
 * Starts the built program as a child process and gathers its exit status and both output streams
 * for tests that judge it from outside. The call blocks until the program ends or a minute has
 * passed.
 */
#include "program_process.h"

#include <QProcess>

namespace tv::test {

ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& environment,
                      const QString& workingFolder)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(TV_PROGRAM), arguments);
    ProgramRun run;
    // Also reached when the program could not be started. The exit status then keeps its default
    // of -1.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("the program did not end: ") + process.errorString();
        return run;
    }
    // A crash counts as -1, whatever exit code the system reports.
    run.exitStatus = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, since a value such as offscreen would let Qt start without a
    // display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    return environment;
}

} // namespace tv::test
