/*
 * Stores each message shown, then returns the oldest queued answer or a default that depends on
 * the buttons. It also gives messages the equality and printing that gtest's comparisons use.
 */
#include "support/recording_messenger.h"

#include <ostream>

#include <gtest/gtest.h>

namespace tv::test {

ui::MessageAnswer RecordingMessenger::show(const ui::Message& message, QWidget*)
{
    m_messages.push_back(message);
    if (!m_answers.empty()) {
        const auto answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return message.buttons == ui::MessageButtons::YesNo ? ui::MessageAnswer::Yes : ui::MessageAnswer::Ok;
}

const ui::Message& RecordingMessenger::last() const
{
    // Static, so that the returned reference stays valid; with nothing recorded, a failed
    // comparison prints this placeholder.
    static const ui::Message none{"<no message>", "<no message>"};
    return m_messages.empty() ? none : m_messages.back();
}

} // namespace tv::test

namespace tv::ui {

// Placed in the message's own namespace, where argument-dependent lookup from gtest finds it.
bool operator==(const Message& a, const Message& b)
{
    return a.title == b.title && a.text == b.text && a.icon == b.icon && a.buttons == b.buttons;
}

void PrintTo(const Message& message, std::ostream* os)
{
    *os << "{title \"" << message.title.toStdString() << "\", text \"" << message.text.toStdString() << "\", icon "
        << static_cast<int>(message.icon) << ", buttons " << static_cast<int>(message.buttons) << "}";
}

} // namespace tv::ui
