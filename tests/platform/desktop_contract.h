#pragma once
// Stacking, ownership and button-state rules every desktop behind the
// Platform interface must share: the simulated one in every build, the real
// one under Windows (or Wine). A test file instantiates the cases with the
// drivers it has.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace ardwyn::test {

// Makes and arranges windows on one desktop; the queries go through platform().
class DesktopDriver {
  public:
    struct Spec {
        WindowRect rect{100, 100, 300, 300};
        WindowId parent = kNoWindow;  // set: a child window
        WindowId owner = kNoWindow;   // set: an owned top-level window
        bool popup = true;            // the top-level style: pop-up, else overlapped
        bool topMost = false;
    };

    virtual ~DesktopDriver() = default;
    [[nodiscard]] virtual Platform& platform() = 0;
    virtual WindowId create(const Spec& spec) = 0;
    // Puts a top-level window at the top of its band, as bringing it to the front does.
    virtual void raise(WindowId window) = 0;
    virtual void setMinimised(WindowId window, bool minimised) = 0;
    virtual void setButtonsSwapped(bool swapped) = 0;
    // Lets the desktop catch up with what was asked of it.
    virtual void settle() {}
};

struct DesktopBackend {
    std::string name;
    std::function<std::unique_ptr<DesktopDriver>()> make;
};

inline void PrintTo(const DesktopBackend& backend, std::ostream* os) {
    *os << backend.name;
}

inline std::string backendName(const ::testing::TestParamInfo<DesktopBackend>& info) {
    return info.param.name;
}

class DesktopContract : public ::testing::TestWithParam<DesktopBackend> {
  protected:
    void SetUp() override { driver = GetParam().make(); }
    void TearDown() override { driver.reset(); }

    Platform& platform() { return driver->platform(); }
    WindowId topLevel(WindowRect rect = {100, 100, 300, 300}, bool topMost = false) {
        return driver->create({rect, kNoWindow, kNoWindow, true, topMost});
    }
    // The windows of `mine` in the desktop's stacking order, top first.
    std::vector<WindowId> stackOf(const std::vector<WindowId>& mine) {
        driver->settle();
        std::vector<WindowId> order;
        for (WindowId w : platform().topLevelWindows()) {
            if (std::find(mine.begin(), mine.end(), w) != mine.end()) order.push_back(w);
        }
        return order;
    }

    std::unique_ptr<DesktopDriver> driver;
};

TEST_P(DesktopContract, TopMostWindowsStayAboveWindowsBroughtToTheFront) {
    const WindowId below = topLevel();
    const WindowId top = topLevel({150, 150, 350, 350}, true);
    const WindowId raised = topLevel({200, 200, 400, 400});
    EXPECT_EQ(stackOf({below, top, raised}), (std::vector<WindowId>{top, raised, below}));
    driver->raise(below);
    EXPECT_EQ(stackOf({below, top, raised}), (std::vector<WindowId>{top, below, raised}));
    // A top-most window raised stays in its band; the point under it is its own.
    driver->raise(top);
    EXPECT_EQ(stackOf({below, top, raised}), (std::vector<WindowId>{top, below, raised}));
    EXPECT_EQ(platform().windowFromPoint({210, 210}), top);
}

TEST_P(DesktopContract, OwnedPopupsHideWithAMinimisedOwnerAndReturnWithIt) {
    const WindowId owner = topLevel();
    const WindowId popup = driver->create({{120, 120, 220, 220}, kNoWindow, owner, true, false});
    ASSERT_TRUE(platform().isVisible(popup));
    driver->setMinimised(owner, true);
    driver->settle();
    EXPECT_TRUE(platform().isMinimised(owner));
    EXPECT_FALSE(platform().isVisible(popup));
    EXPECT_FALSE(platform().isMinimised(popup));
    driver->setMinimised(owner, false);
    driver->settle();
    EXPECT_FALSE(platform().isMinimised(owner));
    EXPECT_TRUE(platform().isVisible(popup));
}

TEST_P(DesktopContract, OwnedPopupsStayAboveTheirOwnerWhenItIsRaised) {
    const WindowId owner = topLevel();
    const WindowId popup = driver->create({{120, 120, 220, 220}, kNoWindow, owner, true, false});
    const WindowId other = topLevel({110, 110, 310, 310});
    EXPECT_EQ(stackOf({owner, popup, other}), (std::vector<WindowId>{other, popup, owner}));
    driver->raise(owner);
    EXPECT_EQ(stackOf({owner, popup, other}), (std::vector<WindowId>{popup, owner, other}));
    EXPECT_EQ(platform().windowFromPoint({150, 150}), popup);
}

TEST_P(DesktopContract, ParentOrOwnerNamesTheOwnerOnlyForPopups) {
    const WindowId plain = topLevel();
    const WindowId child = driver->create({{10, 10, 50, 50}, plain, kNoWindow, false, false});
    const WindowId ownedPopup =
        driver->create({{120, 120, 220, 220}, kNoWindow, plain, true, false});
    const WindowId ownedOverlapped =
        driver->create({{130, 130, 230, 230}, kNoWindow, plain, false, false});
    EXPECT_EQ(platform().parentOrOwner(plain), kNoWindow);
    EXPECT_EQ(platform().parentOrOwner(child), plain);
    EXPECT_EQ(platform().parentOrOwner(ownedPopup), plain);
    EXPECT_EQ(platform().parentOrOwner(ownedOverlapped), kNoWindow);
}

TEST_P(DesktopContract, InjectedButtonsShowInTheAsynchronousState) {
    struct Case {
        bool swapped;
        std::uint32_t down, up;
        PhysicalButton button;
    };
    // Injected events name physical buttons, whatever the swap.
    const Case cases[] = {
        {false, mouse_flags::kLeftDown, mouse_flags::kLeftUp, PhysicalButton::Left},
        {false, mouse_flags::kRightDown, mouse_flags::kRightUp, PhysicalButton::Right},
        {true, mouse_flags::kLeftDown, mouse_flags::kLeftUp, PhysicalButton::Left},
        {true, mouse_flags::kRightDown, mouse_flags::kRightUp, PhysicalButton::Right},
    };
    // Over a window of our own, so the presses disturb nothing else.
    const WindowId target = topLevel();
    const Size screen = platform().screenSize();
    const MouseInput move{200 * 65535 / (screen.width - 1) + 1,
                          200 * 65535 / (screen.height - 1) + 1,
                          mouse_flags::kMove | mouse_flags::kAbsolute};
    platform().sendMouseInput(move);
    ASSERT_NE(target, kNoWindow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swapped ? "swapped" : "not swapped");
        driver->setButtonsSwapped(c.swapped);
        const PhysicalButton other =
            c.button == PhysicalButton::Left ? PhysicalButton::Right : PhysicalButton::Left;
        platform().sendMouseInput({0, 0, c.down});
        driver->settle();
        EXPECT_TRUE(platform().isPhysicalButtonDown(c.button));
        EXPECT_FALSE(platform().isPhysicalButtonDown(other));
        platform().sendMouseInput({0, 0, c.up});
        driver->settle();
        EXPECT_FALSE(platform().isPhysicalButtonDown(c.button));
    }
    driver->setButtonsSwapped(false);
}

}  // namespace ardwyn::test
