// The "/autoplay" switch of unattended runs.

#include "app/main_dialog.h"
#include "app/supervisor_state.h"
#include "resources/ui/resource_ids.h"

namespace ardwyn {

void CBaseTemplateDlg::pressAutoPlayOnceFound() {
    if (!autoPlayWhenFound || autoPlayPressed || !screen.isGameAreaKnown()) return;
    autoPlayPressed = true;
    if (supervisorState().autoPlayOn) return;
    // The same command a click on the button sends.
    const WindowId button =
        system() ? system()->dialogItem(GetSafeHwnd(), ui::ids::kAutoPlayButton) : kNoWindow;
    SendMessage(msg::kCommand, makeWParam(ui::ids::kAutoPlayButton, kBnClicked),
                static_cast<LParam>(button));
}

}  // namespace ardwyn
