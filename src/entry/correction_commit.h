#pragma once

#include "common/messenger.h"
#include "data/bookmark_file.h"

#include <functional>
#include <vector>

namespace tv::data {
class SeasonStore;
}

namespace tv::entry {

struct CorrectionOutcome {
    bool saved = false;
    std::vector<ui::Message> messages;
};

// Runs a correction, take-back or late entry (`work`) as one transaction with the next game
// (see nextGame) recorded in it, then writes GTL.tv;
// when the commit reports an error, the files say whether it landed, and the messages say
// what is true. `failed` words a change that did not land, its %1 taking the reason.
CorrectionOutcome commitCorrection(data::SeasonStore& store, const data::BookmarkFile& bookmark, const QString& failed,
                                   const std::function<void()>& work);

} // namespace tv::entry
