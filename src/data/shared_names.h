#pragma once

// Internal to src/data: the store's reads of many rows.

#include <QString>

#include <SQLiteCpp/Column.h>

#include <cstdint>
#include <cstring>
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
    // A name's length and its first and last eight bytes, where team names differ: a few
    // instructions where a hash of every byte costs dozens. Unseeded; a crafted file could at
    // worst slow one read.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const
        {
            std::uint64_t head = name.size();
            std::uint64_t tail = 0;
            if (name.size() >= sizeof head) {
                std::memcpy(&head, name.data(), sizeof head);
                std::memcpy(&tail, name.data() + name.size() - sizeof tail, sizeof tail);
            } else {
                for (const char byte : name)
                    tail = tail << 8 | static_cast<unsigned char>(byte);
            }
            const std::uint64_t mixed = (head * 0x9E3779B97F4A7C15ULL) ^ (tail * 0xC2B2AE3D27D4EB4FULL) ^ name.size();
            return static_cast<std::size_t>(mixed ^ mixed >> 32);
        }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_names;
};

} // namespace tv::data
