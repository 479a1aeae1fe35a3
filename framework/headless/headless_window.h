#pragma once
// The state the headless backend keeps per window (private to the backend).

#include <string>
#include <vector>

#include "framework/headless/headless_window_system.h"

namespace ardwyn {

class CFont;

struct HeadlessWindowSystem::Window {
    WindowId id = kNoWindow;
    WindowId parent = kNoWindow;  // kNoWindow for a top-level window
    WindowId owner = kNoWindow;
    int controlId = 0;
    std::string className;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::string text;
    bool enabled = true;
    int menuId = 0;
    int iconBig = 0;
    int iconSmall = 0;
    bool topMost = false;
    std::vector<WindowId> children;

    // Controls.
    int check = 0;
    bool pushed = false;
    std::vector<std::string> items;
    int curSel = -1;
    int rangeMin = 0;
    int rangeMax = 100;
    int ticFreq = 1;
    int pos = 0;
    int imageIcon = 0;
    CFont* font = nullptr;  // kSetFont

    // Painting.
    bool dirty = false;
    bool erase = false;
    WindowRect dirtyRect;
    PaintLog lastPaint;
    int paintCount = 0;

    [[nodiscard]] bool topLevel() const { return parent == kNoWindow; }
    [[nodiscard]] std::uint32_t kind() const { return style & ui::styles::kBsTypeMask; }
};

}  // namespace ardwyn
