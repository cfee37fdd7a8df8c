#pragma once

#include "shell/reports/report.h"

#include <QString>

namespace tv::shell {

// The report's body as the rich-text HTML a text document takes; the title, date and page
// numbers go in each page's header and footer instead.
QString reportHtml(const Report& report);

// "Produced 21 December 2024".
QString producedText(const Report& report);

// "Page 2 of 5".
QString pageNumberText(int page, int pageCount);

} // namespace tv::shell
