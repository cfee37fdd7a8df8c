/*
 * Maps the object name of a menu action to the report it asks for and the place that report goes,
 * as one constant table. Each of the eight kinds has two rows, one for the printer and one for a
 * window, which makes sixteen.
 */
#pragma once

#include <QString>

#include <array>

namespace tv::shell {

enum class ReportKind {
    Schedule,
    TeamReports,
    Passing,
    Rushing,
    TotalOffense,
    TotalDefense,
    WeekForecasts,
    SeasonOutlook
};
enum class Destination { Printer, Window };

// A "&Print" menu command: the menu object's name, its report and where the report goes.
struct ReportCommand {
    const char* action;
    ReportKind kind;
    Destination destination;
};

// The row count is part of the type: a row too many does not compile, but one too few leaves a
// zeroed entry with a null action name, so change the 16 together with the rows.
inline constexpr std::array<ReportCommand, 16> kReportCommands{{
    {"treports", ReportKind::TeamReports, Destination::Printer},
    {"Scheduledgames", ReportKind::Schedule, Destination::Printer},
    {"Pass", ReportKind::Passing, Destination::Printer},
    {"rush", ReportKind::Rushing, Destination::Printer},
    {"pto", ReportKind::TotalOffense, Destination::Printer},
    {"ptd", ReportKind::TotalDefense, Destination::Printer},
    {"wteamreports", ReportKind::TeamReports, Destination::Window},
    {"wschedule", ReportKind::Schedule, Destination::Window},
    {"ptow", ReportKind::Passing, Destination::Window},
    {"rtow", ReportKind::Rushing, Destination::Window},
    {"wto", ReportKind::TotalOffense, Destination::Window},
    {"wtd", ReportKind::TotalDefense, Destination::Window},
    {"mnuForecastsPrinter", ReportKind::WeekForecasts, Destination::Printer},
    {"mnuForecastsWindow", ReportKind::WeekForecasts, Destination::Window},
    {"mnuOutlookPrinter", ReportKind::SeasonOutlook, Destination::Printer},
    {"mnuOutlookWindow", ReportKind::SeasonOutlook, Destination::Window},
}};

} // namespace tv::shell
