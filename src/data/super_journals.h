#pragma once

#include <QString>
#include <QStringList>

namespace tv::data {

// The super-journal a rollback journal names in its last bytes; empty when it names none or
// cannot be read.
QString superJournalNamedBy(const QString& journalPath);

// The super-journals of tv.db in `folder` that no journal of tv.db or Teamhist.db that SQLite
// may still play back names: it has done with them (a crash between its commit and its own
// clean-up leaves them). All are kept while such a journal is there and cannot be read.
QStringList orphanedSuperJournals(const QString& folder);

// Removes them; run once SQLite has played back any hot journal (after the first reads).
void removeOrphanedSuperJournals(const QString& folder);

} // namespace tv::data
