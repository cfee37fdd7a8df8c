#pragma once

// Internal to src/data: the store's reads of many rows.

#include <QString>

#include <SQLiteCpp/Column.h>

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tv::data {

// Names as the files hold them, looked up without a copy of each.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

// Texts read once each: a season's rows name the same few teams again and again, and each
// copy shares the one string.
class SharedNames {
public:
    const QString& operator()(const SQLite::Column& column)
    {
        return (*this)(std::string_view(column.getText(), static_cast<std::size_t>(column.getBytes())));
    }

    // An open table of the names met so far, at most half full: a look-up is one hash and,
    // mostly, one comparison.
    const QString& operator()(std::string_view name)
    {
        std::size_t at = NameHash()(name) & (m_slots.size() - 1);
        for (; m_slots[at]; at = (at + 1) & (m_slots.size() - 1)) {
            if (m_slots[at]->utf8 == name)
                return m_slots[at]->text;
        }
        const Name& added =
            m_names.emplace_back(Name{std::string(name), QString::fromUtf8(name.data(), std::ssize(name))});
        m_slots[at] = &added;
        if (2 * m_names.size() > m_slots.size())
            grow();
        return added.text;
    }

private:
    struct Name {
        std::string utf8;
        QString text;
    };

    void grow()
    {
        std::vector<const Name*> slots(2 * m_slots.size());
        for (const Name& known : m_names) {
            std::size_t at = NameHash()(known.utf8) & (slots.size() - 1);
            while (slots[at])
                at = (at + 1) & (slots.size() - 1);
            slots[at] = &known;
        }
        m_slots.swap(slots);
    }

    std::deque<Name> m_names; // stable: the slots point into it
    std::vector<const Name*> m_slots = std::vector<const Name*>(64);
};

} // namespace tv::data
