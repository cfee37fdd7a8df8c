/*
 * Chooses the system-information program to start: the configured one first, then the first of a
 * fixed list that the finder locates.
 */
#include "shell/about/system_info.h"

#include <QStandardPaths>

namespace tv::shell {

const QStringList& systemInfoCandidates()
{
    static const QStringList candidates{QStringLiteral("kinfocenter"), QStringLiteral("hardinfo2"),
                                        QStringLiteral("hardinfo"),    QStringLiteral("gnome-system-monitor"),
                                        QStringLiteral("cpu-x"),       QStringLiteral("lshw-gtk")};
    return candidates;
}

std::optional<QString> systemInfoProgram(const QString& configured, const ProgramFinder& find)
{
    // Blanks alone count as not configured. A configured name is returned without looking for it,
    // so a wrong one shows up when the program is started.
    if (!configured.trimmed().isEmpty())
        return configured.trimmed();
    for (const QString& candidate : systemInfoCandidates()) {
        const QString path = find(candidate);
        if (!path.isEmpty())
            return path;
    }
    return std::nullopt;
}

std::optional<QString> systemInfoProgram(const QString& configured)
{
    return systemInfoProgram(configured, [](const QString& name) { return QStandardPaths::findExecutable(name); });
}

} // namespace tv::shell
