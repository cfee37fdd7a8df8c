/*
 * Reads and replaces the ratings in RatingCarry as one whole list, and gives a pair of counters by
 * which a change to the data can be noticed.
 */
#include "data/season_store.h"
#include "data/season_store_query.h"

#include <SQLiteCpp/Database.h>

#include <sqlite3.h>

namespace tv::data {

std::vector<CarriedRating> SeasonStore::carriedRatings() const
{
    std::vector<CarriedRating> rows;
    // Rowids rise in the order storeCarriedRatings inserts, so the list comes back in the order it
    // was given.
    Query query = prepare("SELECT TeamName, Rating FROM RatingCarry ORDER BY rowid");
    while (query->executeStep())
        rows.push_back({QString::fromStdString(query->getColumn(0).getString()), query->getColumn(1).getDouble()});
    return rows;
}

std::pair<std::int64_t, std::int64_t> SeasonStore::seasonFileVersion() const
{
    // data_version moves with other connections' commits, total_changes with this one's writes.
    Query version = prepare("PRAGMA main.data_version");
    version->executeStep();
    // The second count covers the attached history too, so a write there also moves the pair.
    return {version->getColumn(0).getInt64(), sqlite3_total_changes64(db().getHandle())};
}

void SeasonStore::storeCarriedRatings(const std::vector<CarriedRating>& ratings)
{
    inTransaction([&] {
        // An empty list therefore leaves the table empty.
        db().exec("DELETE FROM RatingCarry");
        Query insert = prepare("INSERT INTO RatingCarry (TeamName, Rating) VALUES (?, ?)");
        for (const CarriedRating& row : ratings) {
            insert->bind(1, row.team.toStdString());
            insert->bind(2, row.rating);
            insert->exec();
            // SQLite refuses new bindings on a stepped statement until it is reset; Query resets
            // only when its loan ends.
            insert->reset();
        }
    });
}

} // namespace tv::data
