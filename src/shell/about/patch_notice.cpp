/*
 * Shows an information message with the patch notice text, built around the product web page from
 * the settings.
 */
#include "shell/about/patch_notice.h"

#include "common/messenger.h"
#include "shell/settings/program_settings.h"

namespace tv::shell {

void showPatchNotice(ui::Messenger& messenger, const QSettings& settings, QWidget* parent)
{
    messenger.show(ui::information(patchNoticeText(productWebPage(settings))), parent);
}

} // namespace tv::shell
