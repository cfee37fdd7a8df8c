#pragma once

#include "common/league_layout.h"
#include "data/records.h"

#include <cstdint>
#include <vector>

namespace tv::data {

enum class ColumnGroup { Season, AllSeasons };

// A numeric column of TeamInformation and the TeamRow field it maps to: a whole number
// (`integer` set) or a fraction (`real` set).
struct TeamColumn {
    const char* name;
    ColumnGroup group;
    std::int64_t& (*integer)(TeamRow&) = nullptr;
    double& (*real)(TeamRow&) = nullptr;
};

// The numeric columns of a layout's TeamInformation in the table's column order, after
// TeamName, Division and FieldType: the same in every layout but the records against each
// division. The one list that the schema, reads, writes and the reset use.
const std::vector<TeamColumn>& teamColumns(common::League league = common::League::Y1997);

} // namespace tv::data
