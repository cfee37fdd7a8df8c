/*
 * Opens a real message box and reads back what it shows, to prove that markup in a message is
 * displayed as plain characters.
 */
#include "common/messenger.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace tv::ui {
namespace {

// What the open message box showed, read while it is up; then its first button is clicked.
struct Shown {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

Shown showAndRead(const Message& message)
{
    Shown shown;
    // Armed before show(), which holds this function up while the box is open; the timer fires
    // once the box's event loop runs.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Without a box the defaults stay, an empty text and AutoText, and the test fails on both.
        if (!box)
            return;
        // This is the object name Qt gives the label with the box's main text.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown.text = label->text();
            shown.format = label->textFormat();
        }
        // Closes the box, which lets show() return.
        box->buttons().front()->click();
    });
    MessageBoxMessenger messenger;
    messenger.show(message);
    return shown;
}

TEST(MessageBoxMessenger, ShowsTypedMarkupAsItWasTyped)
{
    const Shown shown = showAndRead(warning(QStringLiteral("Week <b>3</b> has <font color=red>no</font> game.")));
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_EQ(shown.text, "Week <b>3</b> has <font color=red>no</font> game.");
}

} // namespace
} // namespace tv::ui
