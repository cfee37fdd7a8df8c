#pragma once

#include <QString>

namespace tv::app {

// Makes `folder` ready to hold the season: created when missing, then checked to be a folder the
// user may read (one the user may not write holds a season opened read-only). Gives why it cannot be used, worded for
// the user; empty when it can.
QString prepareDataFolder(const QString& folder);

} // namespace tv::app
