#pragma once

#include "common/messenger.h"

#include <deque>
#include <vector>

namespace tv::test {

// Records every message instead of showing it, and answers from a queue (Ok, or Yes when a
// question finds the queue empty).
class RecordingMessenger final : public ui::Messenger {
public:
    ui::MessageAnswer show(const ui::Message& message, QWidget* parent = nullptr) override;

    void answerNext(ui::MessageAnswer answer) { m_answers.push_back(answer); }
    const std::vector<ui::Message>& messages() const { return m_messages; }
    const ui::Message& last() const;
    void clear() { m_messages.clear(); }

private:
    std::vector<ui::Message> m_messages;
    std::deque<ui::MessageAnswer> m_answers;
};

} // namespace tv::test

namespace tv::ui {
// Lets gtest print and compare messages.
bool operator==(const Message& a, const Message& b);
void PrintTo(const Message& message, std::ostream* os);
} // namespace tv::ui
