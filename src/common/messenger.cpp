/*
 * Shows a Message as a modal QMessageBox and turns the button pressed into a MessageAnswer.
 */
#include "common/messenger.h"

#include <QMessageBox>

namespace tv::ui {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    }
    // Reached only by a value outside the enumeration.
    return QMessageBox::NoIcon;
}

} // namespace

MessageAnswer MessageBoxMessenger::show(const Message& message, QWidget* parent)
{
    // Ok is wrapped in StandardButtons so that both branches have the same type.
    const auto buttons = message.buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                                  : QMessageBox::StandardButtons(QMessageBox::Ok);
    QMessageBox box(boxIcon(message.icon), message.title, message.text, buttons, parent);
    // Messages carry text the user typed or the files hold: never read as markup.
    box.setTextFormat(Qt::PlainText);
    const int answer = box.exec();
    // Anything but Yes counts as No, including closing the box; an Ok message answers Ok however
    // it is closed.
    if (message.buttons == MessageButtons::YesNo)
        return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    return MessageAnswer::Ok;
}

} // namespace tv::ui
