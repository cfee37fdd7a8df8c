#pragma once

#include <QString>
#include <QStringList>

#include <variant>

namespace tv::exchange {

// Finds the league's team a name in a file stands for: the full name, or the nickname alone
// ("Jets", "49ers") where only one team has it, each compared without regard to case or the
// spaces around it. A nickname is the last word of a team's name.
class TeamMatcher {
public:
    explicit TeamMatcher(QStringList teams) : m_teams(std::move(teams)) {}

    // The team's name as the league spells it, or why none could be chosen.
    struct NoMatch {
        QString reason;
    };
    std::variant<QString, NoMatch> match(const QString& text) const;

private:
    QStringList m_teams;
};

} // namespace tv::exchange
