/*
 * Registers a SQLite VFS that forwards file operations to the previous default one and injects
 * errors into deletions, writes and syncs. The constructor copies the real VFS and replaces its
 * open and delete entries; openFile then gives opened files a method table whose writes and syncs
 * consult the armed fault. The state lives in globals because SQLite calls plain functions, so
 * only one shim can be in use at a time.
 */
#include "support/failing_vfs.h"

#include <cstring>
#include <optional>
#include <sqlite3.h>

namespace tv::test {
namespace {

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_shim{};
std::optional<CommitFault> g_armed;
std::function<void(const QString&)> g_atFault;
std::optional<WriteFault> g_writeFault;
int g_counted = 0;
bool g_fired = false;

int deleteFile(sqlite3_vfs*, const char* name, int syncDir)
{
    // Other deletions, such as that of a plain rollback journal, go straight through and leave the
    // fault armed.
    if (!g_armed || !std::strstr(name, "-mj"))
        return g_real->xDelete(g_real, name, syncDir);
    const CommitFault fault = *g_armed;
    // Disarming before the callback makes the fault strike once: a later deletion of a
    // super-journal goes through.
    g_armed.reset();
    g_fired = true;
    if (g_atFault)
        g_atFault(QString::fromUtf8(name));
    if (fault == CommitFault::BeforeTheCommitPoint)
        return SQLITE_IOERR_DELETE;
    // The deletion is really carried out, but its result is dropped: the caller gets the directory
    // sync error either way.
    g_real->xDelete(g_real, name, syncDir);
    return SQLITE_IOERR_DIR_FSYNC;
}

// A file of the shim: the real one follows it in the same allocation. SQLite keeps `name`
// valid until the file is closed.
struct ShimFile {
    // Must stay the first member: SQLite hands back a sqlite3_file pointer, which the callbacks
    // cast to ShimFile.
    sqlite3_file base;
    sqlite3_file* real;
    const char* name;
};

sqlite3_file* real(sqlite3_file* file)
{
    return reinterpret_cast<ShimFile*>(file)->real;
}

bool watched(sqlite3_file* file)
{
    const char* name = reinterpret_cast<ShimFile*>(file)->name;
    // SQLite opens some temporary files with a null name, and these can match no target.
    if (!g_writeFault || !name)
        return false;
    const char* slash = std::strrchr(name, '/');
    const QString base = QString::fromUtf8(slash ? slash + 1 : name);
    const QString& target = g_writeFault->file;
    // A super-journal's name goes on with generated characters after "-mj", so that target is
    // matched as a prefix; other targets need the whole name, which keeps "tv.db" from matching
    // "tv.db-journal".
    return target.endsWith(QLatin1String("-mj")) ? base.startsWith(target) : base == target;
}

// Whether this call of the watched kind is one that fails; `grows`: a write past the file's end.
bool fails(sqlite3_file* file, bool sync, bool grows)
{
    // Calls of the other kind return before the count, so `nth` counts syncs for SyncError and
    // writes for the other kinds.
    if (!watched(file) || sync != (g_writeFault->kind == WriteFault::Kind::SyncError))
        return false;
    ++g_counted;
    bool fail = false;
    switch (g_writeFault->kind) {
    case WriteFault::Kind::DiskFull:
        // With `nth` = 3, writes 1 and 2 pass even if they extend the file; from the third on,
        // those that extend it fail.
        fail = g_counted >= g_writeFault->nth && grows;
        break;
    case WriteFault::Kind::DeviceFailure:
        fail = g_counted >= g_writeFault->nth;
        break;
    case WriteFault::Kind::WriteError:
    case WriteFault::Kind::SyncError:
        fail = g_counted == g_writeFault->nth;
        break;
    }
    g_fired = g_fired || fail;
    return fail;
}

int closeFile(sqlite3_file* file)
{
    return real(file)->pMethods->xClose(real(file));
}

int readFile(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}

int writeFile(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    sqlite3_int64 size = 0;
    // The size before the write decides whether it grows the file: with 4096 bytes in the file,
    // writing 4096 at offset 0 does not, while writing them at offset 4096 does.
    real(file)->pMethods->xFileSize(real(file), &size);
    if (fails(file, false, offset + amount > size))
        return g_writeFault->kind == WriteFault::Kind::DiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size)
{
    return real(file)->pMethods->xTruncate(real(file), size);
}

int syncFile(sqlite3_file* file, int flags)
{
    if (fails(file, true, false))
        return SQLITE_IOERR_FSYNC;
    return real(file)->pMethods->xSync(real(file), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return real(file)->pMethods->xFileSize(real(file), size);
}

int lockFile(sqlite3_file* file, int level)
{
    return real(file)->pMethods->xLock(real(file), level);
}

int unlockFile(sqlite3_file* file, int level)
{
    return real(file)->pMethods->xUnlock(real(file), level);
}

int checkReservedLock(sqlite3_file* file, int* reserved)
{
    return real(file)->pMethods->xCheckReservedLock(real(file), reserved);
}

int fileControl(sqlite3_file* file, int op, void* arg)
{
    return real(file)->pMethods->xFileControl(real(file), op, arg);
}

int sectorSize(sqlite3_file* file)
{
    return real(file)->pMethods->xSectorSize(real(file));
}

int deviceCharacteristics(sqlite3_file* file)
{
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

// The season's files use rollback journals: no shared memory, no memory mapping.
const sqlite3_io_methods kMethods = {
    1,          closeFile,         readFile,    writeFile,  truncateFile,          syncFile, fileSize, lockFile,
    unlockFile, checkReservedLock, fileControl, sectorSize, deviceCharacteristics, nullptr,  nullptr,  nullptr,
    nullptr,    nullptr,           nullptr,
};

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* shim = reinterpret_cast<ShimFile*>(file);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->name = name;
    const int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
    // SQLite calls xClose after a failed open too if pMethods is set, so this mirrors the real
    // file and forwards the close just when the real VFS expects it.
    shim->base.pMethods = shim->real->pMethods ? &kMethods : nullptr;
    return rc;
}

} // namespace

FailingVfs::FailingVfs()
{
    // Must come before the registration below: afterwards the default is the shim itself, and
    // forwarding to it would never end.
    g_real = sqlite3_vfs_find(nullptr);
    g_shim = *g_real;
    g_shim.zName = "tv-failing";
    // SQLite allocates this many bytes per open file, and openFile places the real file right
    // behind the shim in them.
    g_shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_real->szOsFile;
    g_shim.xOpen = openFile;
    g_shim.xDelete = deleteFile;
    disarm();
    sqlite3_vfs_register(&g_shim, 1);
}

FailingVfs::~FailingVfs()
{
    sqlite3_vfs_unregister(&g_shim);
    // After unregistering the default, SQLite's choice of a new one is arbitrary, so the real VFS
    // is named explicitly.
    sqlite3_vfs_register(g_real, 1);
}

void FailingVfs::arm(CommitFault fault, std::function<void(const QString&)> atFault)
{
    g_armed = fault;
    g_atFault = std::move(atFault);
    g_fired = false;
}

void FailingVfs::arm(const WriteFault& fault)
{
    // The count restarts here, so `nth` = 1 means the next matching call. A commit fault armed
    // earlier stays armed.
    g_writeFault = fault;
    g_counted = 0;
    g_fired = false;
}

void FailingVfs::disarm()
{
    g_armed.reset();
    g_atFault = {};
    g_writeFault.reset();
    g_fired = false;
}

bool FailingVfs::fired() const
{
    return g_fired;
}

} // namespace tv::test
