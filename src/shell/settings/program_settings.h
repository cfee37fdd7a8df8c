#pragma once

#include <QString>

class QSettings;

namespace tv::shell {

// Where the program's settings live: organisation, application title and section.
inline constexpr const char* kOrganisation = "Tallyvane";
inline constexpr const char* kApplicationTitle = "Tallyvane 2.0";
inline constexpr const char* kSettingsGroup = "Settings";

// The product's web page, shown by the patch notice and the about box. Until the product has a
// page of its own, the default is a reserved example address.
inline constexpr const char* kWebPageKey = "ProductWebPage";
inline constexpr const char* kDefaultWebPage = "https://www.example.com/tallyvane";

// The program "&System Info..." starts, when the user has named one.
inline constexpr const char* kSystemInfoKey = "SystemInfoProgram";

QString productWebPage(const QSettings& settings);
QString configuredSystemInfoProgram(const QSettings& settings);

// "Check " and the product's web page.
QString patchNoticeText(const QString& webPage);

} // namespace tv::shell
