#include "data/foreign_objects.h"
#include "data/schema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include <gtest/gtest.h>

namespace tv::data {
namespace {

std::vector<SchemaObject> byName(std::vector<SchemaObject> objects)
{
    std::sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return objects;
}

class OwnSeasonObjects : public ::testing::TestWithParam<common::League> {};

// The objects a file may hold are worked out without running the creation; they must be
// exactly what SQLite keeps when it does run, or a sound file would be refused, or a changed
// one let through.
TEST_P(OwnSeasonObjects, AreTheSchemaSQLiteKeepsForTheCreation)
{
    SQLite::Database made(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    for (const std::string& statement : seasonSchemaStatements(GetParam()))
        made.exec(statement);
    std::vector<SchemaObject> kept;
    SQLite::Statement schema(made, "SELECT type, name, tbl_name, sql FROM sqlite_master");
    while (schema.executeStep()) {
        const SQLite::Column sql = schema.getColumn(3);
        kept.push_back({schema.getColumn(0).getString(), schema.getColumn(1).getString(),
                        schema.getColumn(2).getString(),
                        sql.isNull() ? std::nullopt : std::optional<std::string>(sql.getString())});
    }

    const std::vector<SchemaObject> own = byName(ownSeasonObjects(GetParam()));
    ASSERT_EQ(own.size(), kept.size());
    kept = byName(kept);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(own[i].type, kept[i].type) << kept[i].name;
        EXPECT_EQ(own[i].name, kept[i].name);
        EXPECT_EQ(own[i].table, kept[i].table) << kept[i].name;
        EXPECT_EQ(own[i].sql, kept[i].sql) << kept[i].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Leagues, OwnSeasonObjects, ::testing::Values(common::League::Y1997, common::League::Current),
                         [](const auto& info) { return info.param == common::League::Current ? "Current" : "Y1997"; });

} // namespace
} // namespace tv::data
