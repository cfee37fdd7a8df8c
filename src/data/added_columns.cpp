/*
 * Holds the column lists of two tables and builds SQL text from such lists. Creation, insertion
 * and column names all follow list order, so values bound to an insertion and columns read from a
 * selection must be taken in that order too. Each list is built once, on first use, and shared.
 */
#include "data/added_columns.h"

#include "data/stored_game.h"

namespace tv::data {

const std::vector<AddedColumn>& storedEntryColumns()
{
    static const std::vector<AddedColumn> columns = [] {
        std::vector<AddedColumn> list = {{"ScoresRow", "INTEGER PRIMARY KEY"},
                                         {"Week", "INTEGER NOT NULL"},
                                         {"Game", "INTEGER NOT NULL"},
                                         {"Teamaway", "TEXT NOT NULL"},
                                         {"Teamhome", "TEXT NOT NULL"}};
        // Only the pointers are stored, so the names behind storedFigureColumns() must outlive
        // this list.
        for (const char* figure : storedFigureColumns())
            list.push_back({figure, "INTEGER NOT NULL"});
        // The CHECK makes the database refuse any other spelling of Covered, so code that writes
        // it must use exactly these three words.
        list.insert(list.end(), {{"Covered", "TEXT NOT NULL CHECK (Covered IN ('away', 'home', 'push'))"},
                                 {"FieldType", "TEXT NOT NULL"},
                                 {"AwayDivision", "TEXT NOT NULL"},
                                 {"HomeDivision", "TEXT NOT NULL"},
                                 {"AwayMovBefore", "REAL NOT NULL"},
                                 {"HomeMovBefore", "REAL NOT NULL"}});
        return list;
    }();
    return columns;
}

const std::vector<AddedColumn>& bookmarkColumns()
{
    // PreviousWeek and PreviousGame lack NOT NULL, so a bookmark can be stored without a previous
    // game.
    static const std::vector<AddedColumn> columns = {
        {"Week", "INTEGER NOT NULL"}, {"Game", "INTEGER NOT NULL"}, {"PreviousWeek", "INTEGER"},
        {"PreviousGame", "INTEGER"},  {"Change", "TEXT NOT NULL"},  {"Generation", "INTEGER NOT NULL"},
    };
    return columns;
}

std::string columnNames(const std::vector<AddedColumn>& columns, const std::string& prefix)
{
    std::string names;
    // With prefix "g.", Week and Game give "g.Week, g.Game".
    for (const AddedColumn& column : columns)
        names += (names.empty() ? "" : ", ") + prefix + column.name;
    return names;
}

std::string tableCreation(const char* table, const std::vector<AddedColumn>& columns)
{
    // An existing table is left as it is: a column added to the list later does not reach it
    // through this statement.
    std::string sql = std::string("CREATE TABLE IF NOT EXISTS ") + table + " (";
    for (std::size_t i = 0; i < columns.size(); ++i)
        sql += std::string(i ? ", " : "") + columns[i].name + " " + columns[i].declaration;
    return sql + ")";
}

std::string rowInsertion(const char* verb, const char* table, const std::vector<AddedColumn>& columns)
{
    std::string values;
    // One placeholder per column: three columns give "?, ?, ?".
    for (std::size_t i = 0; i < columns.size(); ++i)
        values += i ? ", ?" : "?";
    return std::string(verb) + " INTO " + table + " (" + columnNames(columns) + ") VALUES (" + values + ")";
}

} // namespace tv::data
