#pragma once

#include <QString>

#include <functional>

namespace tv::test {

// Where a commit over both files is made to fail: deleting the super-journal is the commit
// point, so failing it before the deletion leaves nothing committed, and failing the
// directory sync after it leaves everything committed with an error reported all the same.
enum class CommitFault { BeforeTheCommitPoint, AfterTheCommitPoint };

// A VFS over SQLite's default one, made the default while it lives: connections opened in
// that time go through it. Once armed, the next deletion of a super-journal fails as chosen,
// and the shim disarms itself.
class FailingVfs {
public:
    FailingVfs();
    ~FailingVfs();
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    // `atFault` hears the super-journal's path while the files are as the fault finds them.
    void arm(CommitFault fault, std::function<void(const QString& superJournal)> atFault = {});
    bool fired() const;
};

} // namespace tv::test
