#pragma once

class QSettings;
class QWidget;

namespace tv::ui {
class Messenger;
}

namespace tv::shell {

// "Check for Patch or Upgrade": names the product's web page; the program goes to no network.
void showPatchNotice(ui::Messenger& messenger, const QSettings& settings, QWidget* parent = nullptr);

} // namespace tv::shell
