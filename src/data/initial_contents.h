#pragma once

#include <QString>

#include <vector>

namespace tv::data {

struct InitialTeam {
    QString name;
    QString division;
    QString fieldType;
    double latitude;
    double longitude;
};

// The data a fresh installation starts with.
const std::vector<InitialTeam>& initialTeams();
QString initialWeatherUrl(const InitialTeam& team);
QString initialLineUrl();
inline constexpr int kInitialWeekCount = 24;

} // namespace tv::data
