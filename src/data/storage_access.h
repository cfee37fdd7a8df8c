#pragma once

#include <QString>
#include <QStringList>

namespace tv::data {

// Why the data in `folder` cannot be written, one reason for the folder and one for each of
// `files` (names in the folder; those not there are passed over); empty when all can be.
// Marked read-only counts as well as refused by the system, so that a file the user made
// read-only stays so even for a user whom the system lets write anything.
QStringList readOnlyStorage(const QString& folder, const QStringList& files);

} // namespace tv::data
