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
bool g_fired = false;

int deleteFile(sqlite3_vfs*, const char* name, int syncDir)
{
    if (!g_armed || !std::strstr(name, "-mj"))
        return g_real->xDelete(g_real, name, syncDir);
    const CommitFault fault = *g_armed;
    g_armed.reset();
    g_fired = true;
    if (g_atFault)
        g_atFault(QString::fromUtf8(name));
    if (fault == CommitFault::BeforeTheCommitPoint)
        return SQLITE_IOERR_DELETE;
    g_real->xDelete(g_real, name, syncDir);
    return SQLITE_IOERR_DIR_FSYNC;
}

} // namespace

FailingVfs::FailingVfs()
{
    g_real = sqlite3_vfs_find(nullptr);
    g_shim = *g_real;
    g_shim.zName = "tv-failing";
    g_shim.xDelete = deleteFile;
    g_armed.reset();
    g_fired = false;
    sqlite3_vfs_register(&g_shim, 1);
}

FailingVfs::~FailingVfs()
{
    sqlite3_vfs_unregister(&g_shim);
    sqlite3_vfs_register(g_real, 1);
}

void FailingVfs::arm(CommitFault fault, std::function<void(const QString&)> atFault)
{
    g_armed = fault;
    g_atFault = std::move(atFault);
    g_fired = false;
}

bool FailingVfs::fired() const
{
    return g_fired;
}

} // namespace tv::test
