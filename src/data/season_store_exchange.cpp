#include "data/connection.h"
#include "data/file_replacement.h"
#include "data/foreign_objects.h"
#include "data/journal_check.h"
#include "data/schema.h"
#include "data/season_store.h"
#include "data/store_checks.h"

#include <QDir>
#include <QFileInfo>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace tv::data {
namespace {

QString text(const SQLite::Column& column)
{
    return column.isNull() ? QString() : QString::fromStdString(column.getString());
}

StoredTable readTable(SQLite::Database& db, const QString& name)
{
    StoredTable table;
    table.name = name;
    SQLite::Statement rows(db, "SELECT * FROM main." + quoteIdentifier(name) + " ORDER BY rowid");
    for (int i = 0; i < rows.getColumnCount(); ++i)
        table.columns << QString::fromUtf8(rows.getColumnName(i));
    while (rows.executeStep()) {
        QStringList values;
        for (int i = 0; i < rows.getColumnCount(); ++i)
            values << text(rows.getColumn(i));
        table.rows.push_back(values);
    }
    return table;
}

QStringList tableNames(SQLite::Database& db, const char* schema)
{
    QStringList names;
    SQLite::Statement query(db, std::string("SELECT name FROM ") + schema +
                                    ".sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE "
                                    "'\\' ORDER BY name");
    while (query.executeStep())
        names << text(query.getColumn(0));
    return names;
}

} // namespace

void SeasonStore::holdFilesStill(const std::function<void()>& copy) const
{
    // Inside a write transaction the files may already hold part of it.
    if (m_transactionDepth > 0)
        throw StoreError("The files cannot be copied while a change to them is under way.");
    SQLite::Transaction reading(*m_db, SQLite::TransactionBehavior::DEFERRED);
    m_db->execAndGet("SELECT count(*) FROM main.sqlite_master");
    m_db->execAndGet(std::string("SELECT count(*) FROM ") + kHistorySchema + ".sqlite_master");
    copy();
    reading.commit();
}

std::vector<StoredTable> SeasonStore::seasonTables() const
{
    std::vector<StoredTable> tables;
    for (const QString& name : tableNames(*m_db, "main"))
        tables.push_back(readTable(*m_db, name));
    return tables;
}

std::vector<HistoryEntry> SeasonStore::historyEntries() const
{
    std::vector<HistoryEntry> entries;
    for (const QString& team : tableNames(*m_db, kHistorySchema)) {
        SQLite::Statement rows(*m_db,
                               "SELECT Opponent, Wins, Losses, Ties FROM " + historyTable(team) + " ORDER BY rowid");
        while (rows.executeStep()) {
            entries.push_back(
                {team,
                 text(rows.getColumn(0)),
                 {rows.getColumn(1).getInt64(), rows.getColumn(2).getInt64(), rows.getColumn(3).getInt64()}});
        }
    }
    return entries;
}

void SeasonStore::replaceFiles(const QString& source)
{
    requireWritable();
    QString error;
    if (!stageReplacement(m_folder, source, &error))
        throw StoreError(QStringLiteral("%1 Nothing has been changed.").arg(error).toStdString());
    close();
    const bool committed = commitReplacement(m_folder, &error);
    // The opening finishes renames that failed where it can; what the folder then holds
    // decides whether the new set is in place, not what a failed call reported.
    open();
    if (!committed && (replacementPending(m_folder) || error.startsWith(kReplacementNotStarted)))
        throw StoreError(error.toStdString());
}

QString SeasonStore::filesProblem(const QString& folder)
{
    const QDir dir(folder);
    for (const char* name : {kSeasonFile, kHistoryFile}) {
        const QString path = dir.filePath(QLatin1String(name));
        if (!QFileInfo(path).isFile())
            return QStringLiteral("%1 holds no %2").arg(QDir::toNativeSeparators(folder), QLatin1String(name));
        // Only the files are copied; one with a journal beside it is not a finished copy.
        if (inspectJournal(path) != JournalFinding::None)
            return QStringLiteral("%1 has a journal beside it, left by a save that did not finish")
                .arg(QLatin1String(name));
    }
    try {
        const auto connection =
            openConnection(dir.filePath(QLatin1String(kSeasonFile)).toStdString(), SQLite::OPEN_READONLY);
        SQLite::Database& db = *connection;
        SQLite::Statement attach(db, std::string("ATTACH DATABASE ? AS ") + kHistorySchema);
        attach.bind(1, dir.filePath(QLatin1String(kHistoryFile)).toStdString());
        attach.exec();
        if (QString problem = schemaProblem(db); !problem.isEmpty())
            return QStringLiteral("%1: %2").arg(QLatin1String(kSeasonFile), problem);
        if (const auto foreign = foreignObject(db))
            return *foreign;
        if (const QStringList damage = damageFound(db); !damage.isEmpty())
            return damage.join(QStringLiteral("; "));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace tv::data
