// The dialog and menu templates: pixel sizes and the items the program addresses.

#include <gtest/gtest.h>

#include "resources/ui/dialog_template.h"
#include "resources/ui/resource_ids.h"

namespace ardwyn::ui {
namespace {

TEST(DialogTemplate, MainDialogClientAreaIsTheSkinSizeAt96Dpi) {
    const DialogTemplate* main = findDialogTemplate(ids::kMainDialog);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(dialogClientPixels(*main), (Size{227, 328}));
    // The preview panel lies where the skin leaves room for it.
    const WindowRect panel = controlPixels(*main->control(ids::kPreviewPanel));
    EXPECT_EQ(panel.topLeft(), (Point{8, 11}));
}

TEST(DialogTemplate, DialogUnitsRoundHalfAwayFromZero) {
    struct Row {
        int units, x, y;
    };
    for (const Row r : {Row{0, 0, 0}, Row{1, 2, 2}, Row{4, 6, 7}, Row{151, 227, 245},
                        Row{202, 303, 328}, Row{-3, -5, -5}}) {
        EXPECT_EQ(dluToPixelsX(r.units), r.x) << r.units;
        EXPECT_EQ(dluToPixelsY(r.units), r.y) << r.units;
    }
}

TEST(DialogTemplate, EveryDialogHasItsAddressedControls) {
    struct Row {
        int dialog;
        std::vector<int> controls;
    };
    const Row rows[] = {
        {ids::kAboutDialog, {1, 999, 1000, 1062, 1063}},
        {ids::kMainDialog, {1003, 1004, 1005, 1006, 1009}},
        {ids::kOptionsDialog, {1,    2,    1001, 1014, 1015, 1016, 1017, 1020, 1021, 1036, 1037,
                               1040, 1041, 1042, 1043, 1044, 1045, 1047, 1048, 1049, 1161, 1263}},
    };
    for (const Row& row : rows) {
        const DialogTemplate* d = findDialogTemplate(row.dialog);
        ASSERT_NE(d, nullptr) << row.dialog;
        for (const int id : row.controls)
            EXPECT_NE(d->control(id), nullptr) << row.dialog << "/" << id;
    }
    EXPECT_EQ(findDialogTemplate(101), nullptr);
}

TEST(DialogTemplate, OptionsPlayTimeListAndHiddenOutOfTimeGroup) {
    const DialogTemplate* d = findDialogTemplate(ids::kOptionsDialog);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->caption, "Program options");
    EXPECT_EQ(d->units, (Size{214, 224}));
    const ControlTemplate* list = d->control(ids::kOptPlayTime);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items, (std::vector<std::string>{"1 hour", "2 hour", "4 hour", "8 hour",
                                                     "16 hour", "24 hour", "Never Stop"}));
    EXPECT_EQ(d->control(ids::kOptExtend)->style & styles::kVisible, 0u);
    EXPECT_NE(d->control(ids::kOptMissingRobot)->style & styles::kGroup, 0u);
    EXPECT_EQ(d->control(1)->style & styles::kBsTypeMask, styles::kBsDefPushButton);
}

TEST(DialogTemplate, OptionsStrategyRowSitsUnderThePlaySpeedLikeItsNeighbours) {
    const DialogTemplate* d = findDialogTemplate(ids::kOptionsDialog);
    ASSERT_NE(d, nullptr);
    const auto groupNamed = [&](const std::string& caption) -> DialogUnitBox {
        for (const ControlTemplate& c : d->controls) {
            if (c.text == caption) return c.units;
        }
        ADD_FAILURE() << caption;
        return {};
    };
    const DialogUnitBox speed = d->control(ids::kOptPlaySpeedGroup)->units;
    const DialogUnitBox strategy = groupNamed("Strategy");
    const DialogUnitBox joining = groupNamed("Joining Player");
    // As wide and as tall as the play-speed row, one row pitch below it, and
    // the rows under it moved down by that pitch.
    const int pitch = strategy.y - speed.y;
    EXPECT_EQ(pitch, 29);
    EXPECT_EQ(strategy.x, speed.x);
    EXPECT_EQ(strategy.width, speed.width);
    EXPECT_EQ(strategy.height, speed.height);
    EXPECT_EQ(joining.y, strategy.y + pitch);
    EXPECT_EQ(d->control(1)->units.y + d->control(1)->units.height + 7, d->units.height);

    const ControlTemplate* list = d->control(ids::kOptStrategy);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->className, control_class::kComboBox);
    EXPECT_EQ(list->items, (std::vector<std::string>{"Standard", "Strong"}));
    // Inside its group, where the trackbar sits in the row above.
    const DialogUnitBox bar = d->control(ids::kOptPlaySpeed)->units;
    EXPECT_EQ(list->units.x, bar.x);
    EXPECT_EQ(list->units.width, bar.width);
    EXPECT_GT(list->units.y, strategy.y);
    EXPECT_LT(list->units.y + 12, strategy.y + strategy.height);
}

TEST(MenuTemplate, MainAndTrayMenusOfferTheirCommands) {
    const MenuTemplate* main = findMenuTemplate(ids::kMainMenu);
    const MenuTemplate* tray = findMenuTemplate(ids::kTrayMenu);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(tray, nullptr);
    ASSERT_EQ(main->items.size(), 3u);
    EXPECT_EQ(main->items[0].text, "Options");
    EXPECT_EQ(main->items[2].popup.back().text, "&Submit a bug report");
    for (const int id : {32771, 32772, 32774, 32775, 32777, 32778, 32779, 32781})
        EXPECT_TRUE(main->hasCommand(id)) << id;
    EXPECT_FALSE(main->hasCommand(32789));
    ASSERT_EQ(tray->items.size(), 1u);
    const auto& items = tray->items[0].popup;
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].id, 32789);
    EXPECT_TRUE(items[1].isSeparator());
    EXPECT_EQ(items[2].id, 32791);
    EXPECT_EQ(items[4].id, 57665);
    EXPECT_EQ(items[4].text, "Exit");
}

}  // namespace
}  // namespace ardwyn::ui
