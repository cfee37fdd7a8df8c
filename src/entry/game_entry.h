#pragma once

#include "common/messenger.h"
#include "entry/box_score.h"
#include "entry/input_checks.h"

#include <QString>

#include <optional>
#include <vector>

namespace tv::entry {

// What a step of the entry asks of its screen: messages to show in order, whether the screen
// closes, where the focus goes after a refusal, whether a game was saved, and whether the
// screen now stands on another game without one having been saved.
struct EntryStep {
    std::vector<ui::Message> messages;
    bool close = false;
    bool posted = false;
    bool moved = false;
    std::optional<int> focusBox;
};

// The step of an entry the input checks refused: their message, the focus on the box at fault.
inline EntryStep refusedStep(const Refusal& refusal)
{
    EntryStep step;
    step.messages.push_back(refusal.message);
    step.focusBox = refusal.box;
    return step;
}

// The game the Enter Statistics form works on and what its "&Save" does: the next game of the
// bookmark (EntrySession) or a posted game being corrected (CorrectionSession). Holds no
// widgets.
class GameEntry {
public:
    virtual ~GameEntry() = default;

    // The opening steps.
    virtual EntryStep open() = 0;
    // Checks the box score and saves it.
    virtual EntryStep save(const BoxEntries& entries) = 0;

    virtual int week() const = 0;
    virtual int game() const = 0;
    virtual const QString& awayName() const = 0;
    virtual const QString& homeName() const = 0;

    // The figures the form opens with; none for a new entry.
    virtual std::optional<BoxScore> filled() const { return std::nullopt; }
    // The form's caption.
    virtual QString caption() const { return QStringLiteral("Enter Statistics"); }
};

} // namespace tv::entry
