#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tv::shell {

// Common system-information programs, in the order "&System Info..." looks for them on PATH.
const QStringList& systemInfoCandidates();

using ProgramFinder = std::function<QString(const QString& name)>; // full path, or empty

// The program "&System Info..." starts: the one the settings name, else the first candidate
// `find` locates; none when there is neither.
std::optional<QString> systemInfoProgram(const QString& configured, const ProgramFinder& find);

// As above, looking on PATH.
std::optional<QString> systemInfoProgram(const QString& configured);

} // namespace tv::shell
