#pragma once
// The skinned dialog on template 102, created without a modal loop.

#include "framework/headless_fixture.h"
#include "resources/ui/resource_ids.h"
#include "ui/skin_dialog.h"

namespace ardwyn::testing {

class SkinDialogFixture : public HeadlessFixture {
  protected:
    class Dialog : public CSkinDialog {
      public:
        Dialog() : CSkinDialog(ui::ids::kMainDialog, ui::ids::kSkinBitmap, nullptr) {}
        using CSkinDialog::autoPlayButton;
        using CSkinDialog::collapseButton;
        using CSkinDialog::playHintButton;
        using CSkinDialog::showHintButton;
    };

    Dialog dialog;

    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        user.setTarget(dialog.GetSafeHwnd());
        system.pumpMessages();
    }

    WindowId item(int id) const { return system.dialogItem(dialog.GetSafeHwnd(), id); }

    // The bitmap resource ids a window's last paint copied, in order.
    std::vector<int> copiedIds(WindowId window) const {
        std::vector<int> ids;
        for (const DrawOp& op : system.lastPaint(window)) {
            if (op.kind == DrawOp::Kind::Copy) ids.push_back(op.sourceId);
        }
        return ids;
    }
};

}  // namespace ardwyn::testing
