#include "data/season_store.h"

namespace tv::data {

void SeasonStore::requireWritable() const
{
    if (!m_writeRefusal.isEmpty())
        throw StoreError(m_writeRefusal.toStdString());
}

} // namespace tv::data
