#pragma once

#include "common/messenger.h"
#include "data/bookmark_file.h"

#include <functional>
#include <optional>
#include <vector>

namespace tv::data {
class SeasonStore;
}

namespace tv::entry {

struct CorrectionOutcome {
    bool saved = false;
    std::vector<ui::Message> messages;
};

// Runs a correction or take-back (`work`, which gives the bookmark to move to, or none to leave
// it where it is) as one transaction with the bookmark recorded in it, then writes GTL.tv;
// when the commit reports an error, the files say whether it landed, and the messages say
// what is true. `failed` words a change that did not land, its %1 taking the reason.
CorrectionOutcome commitCorrection(data::SeasonStore& store, const data::BookmarkFile& bookmark, const QString& failed,
                                   const std::function<std::optional<data::Bookmark>()>& work);

} // namespace tv::entry
