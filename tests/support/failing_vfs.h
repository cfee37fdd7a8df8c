#pragma once

#include <QString>

#include <functional>

namespace tv::test {

// Where a commit over both files is made to fail: deleting the super-journal is the commit
// point, so failing it before the deletion leaves nothing committed, and failing the
// directory sync after it leaves everything committed with an error reported all the same.
enum class CommitFault { BeforeTheCommitPoint, AfterTheCommitPoint };

// Writes to one file that fail, counted from the arming:
// - DiskFull: from its `nth` write on, every write that would make the file larger fails with
//   SQLITE_FULL, as on a disk that has filled up (writes within the file still go through);
// - DeviceFailure: from its `nth` write on, every write fails with SQLITE_IOERR_WRITE;
// - WriteError, SyncError: that one write or sync alone fails (SQLITE_IOERR_WRITE, _FSYNC).
struct WriteFault {
    enum class Kind { DiskFull, DeviceFailure, WriteError, SyncError };
    // The file's name: "tv.db", "Teamhist.db", "tv.db-journal", "Teamhist.db-journal", or
    // "tv.db-mj" for the super-journal of a commit over both files.
    QString file;
    int nth = 1;
    Kind kind = Kind::DiskFull;
};

// A VFS over SQLite's default one, made the default while it lives: connections opened in
// that time go through it. Once armed, the next deletion of a super-journal fails as chosen,
// and the shim disarms itself; or writes to a chosen file fail until disarmed.
class FailingVfs {
public:
    FailingVfs();
    ~FailingVfs();
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    // `atFault` hears the super-journal's path while the files are as the fault finds them.
    void arm(CommitFault fault, std::function<void(const QString& superJournal)> atFault = {});
    void arm(const WriteFault& fault);
    void disarm();
    bool fired() const;
};

} // namespace tv::test
