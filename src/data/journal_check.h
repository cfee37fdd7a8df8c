#pragma once

#include <QString>

namespace tv::data {

enum class JournalFinding {
    None,     // nothing that opening would play back
    Recovery, // the journal of a save that was cut off: playing it back restores the file
    Foreign,  // written for another state of the file (an older copy put back beside it,
              // for example): playing it back would overwrite the file with pages of another
};

// What opening the database at `databasePath` would do with the rollback journal beside it,
// judged from the journal and the file alone, before SQLite opens either. Reads only.
JournalFinding inspectJournal(const QString& databasePath);

} // namespace tv::data
