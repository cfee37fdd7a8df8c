#pragma once

// Internal to src/data: the store's reads of many rows.

#include <QString>

#include <SQLiteCpp/Column.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace tv::data {

// Texts read once each: a season's rows name the same few teams again and again, and each
// copy shares the one string.
class SharedNames {
public:
    const QString& operator()(const SQLite::Column& column)
    {
        return (*this)(std::string_view(column.getText(), static_cast<std::size_t>(column.getBytes())));
    }

    const QString& operator()(std::string_view name)
    {
        auto known = m_names.find(name);
        if (known == m_names.end())
            known = m_names.emplace(std::string(name), QString::fromUtf8(name.data(), std::ssize(name))).first;
        return known->second;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_names;
};

} // namespace tv::data
