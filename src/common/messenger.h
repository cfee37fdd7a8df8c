#pragma once

#include <QString>

#include <exception>

class QWidget;

namespace tv::ui {

enum class MessageIcon { None, Information, Warning, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct Message {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
};

// The title most of the program's messages carry.
inline const QString kMessageTitle = QStringLiteral("Tallyvane");

inline Message information(const QString& text, const QString& title = kMessageTitle)
{
    return {title, text, MessageIcon::Information, MessageButtons::Ok};
}

inline Message warning(const QString& text, const QString& title = kMessageTitle)
{
    return {title, text, MessageIcon::Warning, MessageButtons::Ok};
}

// A warning whose text takes, at its %1, the reason the exception gives.
inline Message failure(const QString& textWithReason, const std::exception& reason)
{
    return warning(textWithReason.arg(QString::fromUtf8(reason.what())));
}

// Every message the user sees passes through here; tests put a recording one in its place.
class Messenger {
public:
    virtual ~Messenger() = default;
    virtual MessageAnswer show(const Message& message, QWidget* parent = nullptr) = 0;
};

// Shows a modal message box.
class MessageBoxMessenger final : public Messenger {
public:
    MessageAnswer show(const Message& message, QWidget* parent = nullptr) override;
};

} // namespace tv::ui
