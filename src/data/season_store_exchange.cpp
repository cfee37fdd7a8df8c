#include "data/foreign_objects.h"
#include "data/schema.h"
#include "data/season_files.h"
#include "data/season_store.h"
#include "data/season_store_query.h"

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
    // Files open read-only change under no one: this run holds the folder and writes nothing,
    // and damaged files may not even take a read transaction.
    if (!writeRefusal().isEmpty()) {
        copy();
        return;
    }
    SQLite::Transaction reading(db(), SQLite::TransactionBehavior::DEFERRED);
    db().execAndGet("SELECT count(*) FROM main.sqlite_master");
    db().execAndGet(std::string("SELECT count(*) FROM ") + kHistorySchema + ".sqlite_master");
    copy();
    reading.commit();
}

std::vector<StoredTable> SeasonStore::seasonTables() const
{
    std::vector<StoredTable> tables;
    for (const QString& name : tableNames(db(), "main")) {
        // A table brought in with the file may have any name; its rows are not the season's.
        if (!isOwnSeasonTable(name, layout().league))
            continue;
        tables.push_back(readTable(db(), name));
    }
    return tables;
}

std::vector<HistoryEntry> SeasonStore::historyEntries() const
{
    std::vector<HistoryEntry> entries;
    for (const QString& team : tableNames(db(), kHistorySchema)) {
        SQLite::Statement rows(db(),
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
    if (const QString refusal = replaceRefusal(); !refusal.isEmpty())
        throw StoreError(refusal.toStdString());
    m_statements.clear();
    // The files may have changed even when the replacement reports a failure.
    const auto reconnected = [this] {
        ++m_replacements;
        if (m_files->isOpen())
            listenForCommits();
        if (m_commitListener)
            m_commitListener();
    };
    try {
        m_files->replace(source);
    } catch (...) {
        reconnected();
        throw;
    }
    reconnected();
}

} // namespace tv::data
