#include "app/mainjob/desktop_faults.h"

#include "platform/primary_button.h"

namespace ardwyn {

namespace {

struct FaultName {
    FaultKind kind;
    std::string_view name;
};

constexpr FaultName kNames[] = {
    {FaultKind::Covered, "covered"},          {FaultKind::Moved, "moved"},
    {FaultKind::ResizedOnePixel, "resized"},  {FaultKind::MinimisedRestored, "minimised"},
    {FaultKind::OtherWindowInFront, "front"}, {FaultKind::ButtonHeld, "held"},
    {FaultKind::DialogOverPage, "dialog"},    {FaultKind::ClosedReopened, "reopened"},
};

// An editor window, titled and large, as a user's desktop has them.
WindowId openOtherWindow(SimDesktop& desktop, const WindowRect& rect) {
    WindowSpec spec;
    spec.className = "Notepad";
    spec.title = "notes.txt - Notepad";
    spec.rect = rect;
    spec.fill = Colour::fromRgb(250, 250, 250);
    return desktop.createWindow(spec);
}

}  // namespace

std::string_view faultName(FaultKind kind) {
    for (const FaultName& f : kNames) {
        if (f.kind == kind) return f.name;
    }
    return "?";
}

std::optional<FaultKind> parseFault(std::string_view name) {
    for (const FaultName& f : kNames) {
        if (f.name == name) return f.kind;
    }
    return std::nullopt;
}

DesktopFaults::~DesktopFaults() {
    if (other_ != kNoWindow) desktop_.destroyWindow(other_);
}

void DesktopFaults::start(FaultKind kind) {
    end();
    running_ = kind;
    startedAt_ = desktop_.tickCount();
    const WindowId window = browser_.window();
    const WindowRect browser = desktop_.windowRect(window);
    switch (kind) {
        case FaultKind::Covered:
            other_ = openOtherWindow(desktop_, WindowRect{browser.left - 10, browser.top - 10,
                                                          browser.right + 10, browser.bottom + 10});
            desktop_.setForegroundWindow(other_);
            break;
        case FaultKind::Moved: {
            const int sign = movedAway_ ? -1 : 1;
            desktop_.move(window, Point{browser.left + sign * 30, browser.top + sign * 20});
            movedAway_ = !movedAway_;
            break;
        }
        case FaultKind::ResizedOnePixel:
            desktop_.resize(window, Size{browser.width() + (narrowed_ ? 1 : -1), browser.height()});
            narrowed_ = !narrowed_;
            break;
        case FaultKind::MinimisedRestored:
            desktop_.setMinimised(window, true);
            break;
        case FaultKind::OtherWindowInFront:
            other_ = openOtherWindow(desktop_, WindowRect{browser.right + 40, browser.top,
                                                          browser.right + 640, browser.top + 500});
            desktop_.setForegroundWindow(other_);
            break;
        case FaultKind::ButtonHeld:
            desktop_.setPhysicalButtonDown(PhysicalButton::Left, true);
            break;
        case FaultKind::DialogOverPage:
            if (dialog_ != kNoWindow) {
                dialogRect_ = desktop_.windowRect(dialog_);
                // Over the lower right part of the page, clear of the anchor's corner.
                desktop_.move(dialog_,
                              Point{browser.right - dialogRect_.width(), browser.bottom - 200});
                desktop_.raiseToTop(dialog_);
            }
            break;
        case FaultKind::ClosedReopened:
            browser_.close();
            break;
    }
    // The instant faults are over as soon as they happened.
    if (kind == FaultKind::Moved || kind == FaultKind::ResizedOnePixel) end();
}

void DesktopFaults::update() {
    if (running_ && desktop_.tickCount() - startedAt_ >= kDurationMs) end();
}

void DesktopFaults::end() {
    if (!running_) return;
    switch (*running_) {
        case FaultKind::Covered:
        case FaultKind::OtherWindowInFront:
            desktop_.destroyWindow(other_);
            other_ = kNoWindow;
            break;
        case FaultKind::MinimisedRestored:
            desktop_.setMinimised(browser_.window(), false);
            break;
        case FaultKind::ClosedReopened:
            browser_.reopen();
            desktop_.setForegroundWindow(browser_.window());
            break;
        case FaultKind::ButtonHeld:
            desktop_.setPhysicalButtonDown(PhysicalButton::Left, false);
            break;
        case FaultKind::DialogOverPage:
            if (dialog_ != kNoWindow && desktop_.isWindow(dialog_)) {
                desktop_.move(dialog_, dialogRect_.topLeft());
            }
            break;
        default:
            break;
    }
    running_.reset();
    endedAt_ = desktop_.tickCount();
}

}  // namespace ardwyn
