#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tv::test {

struct ProgramRun {
    int exitStatus = -1;
    QString out;
    QString err;
};

// Runs the built program to its end with `arguments` in `workingFolder`.
ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& environment,
                      const QString& workingFolder);

// This process's environment with every display taken away, as over SSH without forwarding.
QProcessEnvironment environmentWithoutDisplay();

} // namespace tv::test
