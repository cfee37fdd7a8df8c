#pragma once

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

// The numeric columns in the table's column order, after TeamName, Division and FieldType.
// The one list that the schema, reads, writes and the reset use.
const std::vector<TeamColumn>& teamColumns();

} // namespace tv::data
