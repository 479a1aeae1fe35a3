#pragma once
// A game window on the simulated desktop whose canvas the tests paint with
// template pictures and colour patches, and a GameScreen looking at it.
//
// The templates are stand-ins of the listed sizes filled with seeded noise:
// they are distinct from each other and from anything else painted, so a
// test shows what the detectors do with a hit or a miss, not how well a
// particular picture was drawn.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>

#include "base/random.h"
#include "board/board_state.h"
#include "imaging/template_ids.h"
#include "imaging/template_library.h"
#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"
#include "settings/settings.h"

namespace ardwyn::testing {

struct TemplateSize {
    int id;
    int width;
    int height;
};

inline constexpr TemplateSize kTemplateSizes[] = {
    {157, 12, 20}, {171, 10, 20}, {172, 39, 15}, {173, 12, 27}, {174, 12, 27}, {175, 39, 15},
    {176, 38, 10}, {177, 38, 10}, {178, 4, 3},   {179, 4, 3},   {180, 14, 9},  {181, 16, 10},
    {182, 11, 11}, {183, 11, 11}, {184, 92, 6},  {185, 15, 18}, {186, 14, 20}, {187, 14, 20},
    {188, 14, 20}, {189, 14, 20}, {190, 4, 25},  {191, 4, 25},  {192, 21, 3},  {193, 4, 25},
    {194, 4, 25},  {195, 54, 6},  {197, 31, 13}, {199, 31, 13}, {200, 54, 6},  {201, 32, 12},
    {202, 32, 12}, {203, 87, 28}, {204, 87, 28}, {205, 85, 29}, {206, 85, 29}, {207, 65, 13},
    {208, 59, 10}, {209, 27, 17}, {210, 24, 18}, {211, 12, 20}, {212, 9, 15},  {988, 23, 23},
    {994, 23, 23}, {995, 33, 28}, {996, 7, 25},  {997, 6, 25},  {998, 7, 23},
};

// Noise pictures of the listed sizes. Channels stay within 120..200, away
// from the page grey and from every colour the colour tests count.
inline TemplateLibrary noiseTemplates() {
    TemplateLibrary library;
    for (const TemplateSize& t : kTemplateSizes) {
        std::mt19937 gen(static_cast<std::uint32_t>(t.id));
        std::uniform_int_distribution<int> channel(120, 200);
        Image picture(t.width, t.height);
        for (std::int32_t y = 0; y < t.height; ++y) {
            for (std::int32_t x = 0; x < t.width; ++x) {
                picture.setPixel(x, y,
                                 Colour::fromRgb(static_cast<std::uint8_t>(channel(gen)),
                                                 static_cast<std::uint8_t>(channel(gen)),
                                                 static_cast<std::uint8_t>(channel(gen))));
            }
        }
        library.set(t.id, std::move(picture));
    }
    return library;
}

// Each channel moved by exactly `delta`, up where it fits, else down.
inline Colour shifted(Colour c, int delta) {
    auto move = [delta](int v) {
        return static_cast<std::uint8_t>(v + delta <= 255 ? v + delta : v - delta);
    };
    return Colour::fromRgb(move(c.red()), move(c.green()), move(c.blue()));
}

inline constexpr Colour kPageGrey = Colour::fromRgb(60, 60, 60);

class GameScreenTest : public ::testing::Test {
  protected:
    // A 1100 x 900 game window at (20, 20).
    static constexpr WindowRect kWindowRect{20, 20, 1120, 920};
    static constexpr int kW = 1100;
    static constexpr int kH = 900;

    void SetUp() override {
        resetBoardState();
        settings() = Settings{};
        seedRandom(12345);
        WindowSpec spec;
        spec.className = "TestGamePage";
        spec.title = "Game";
        spec.rect = kWindowRect;
        spec.fill = kPageGrey;
        win = desk.createWindow(spec);
        desk.setForegroundWindow(win);
    }
    void TearDown() override {
        resetBoardState();
        settings() = Settings{};
    }

    Image& canvas() { return desk.canvas(win); }
    void clearCanvas() { canvas() = Image(canvas().width(), canvas().height(), kPageGrey); }

    void fillRect(const Rect& r, Colour c) {
        for (std::int32_t y = r.top; y <= r.bottom; ++y) {
            for (std::int32_t x = r.left; x <= r.right; ++x) canvas().setPixelClipped(x, y, c);
        }
    }
    // `count` pixels of colour `c`, row by row from the rectangle's top-left.
    void paintPixels(const Rect& r, Colour c, int count) {
        for (std::int32_t y = r.top; y <= r.bottom && count > 0; ++y) {
            for (std::int32_t x = r.left; x <= r.right && count > 0; ++x, --count) {
                canvas().setPixelClipped(x, y, c);
            }
        }
    }

    // Paints template `id` so that a search reports `centre` as its hit,
    // every channel moved by `delta`.
    void paintTemplate(int id, Point centre, int delta = 0) {
        const Image* picture = templates.find(id);
        ASSERT_NE(picture, nullptr) << id;
        const Point topLeft{centre.x - picture->width() / 2, centre.y - picture->height() / 2};
        for (std::int32_t y = 0; y < picture->height(); ++y) {
            for (std::int32_t x = 0; x < picture->width(); ++x) {
                canvas().setPixelClipped(topLeft.x + x, topLeft.y + y,
                                         shifted(picture->pixel(x, y), delta));
            }
        }
    }

    // The hit of template `id` painted in the middle of `r`.
    Point centredHit(int id, const Rect& r) {
        const Image* picture = templates.find(id);
        if (picture == nullptr) return Point::none();
        const int left = r.left + (r.width() - picture->width()) / 2;
        const int top = r.top + (r.height() - picture->height()) / 2;
        return {left + picture->width() / 2, top + picture->height() / 2};
    }

    // A confirmed yellow action button whose left end (template 998) is hit
    // at `hit`: dark label text to its right and an orange border below.
    void paintYellowButton(Point hit) {
        paintTemplate(template_ids::yellowEndShort, hit);
        paintPixels(labelRect(hit), kLabelGrey, 60);
        fillRect(belowRect(hit), kOrange);
    }
    static Rect labelRect(Point hit) { return {hit.x + 35, hit.y - 8, hit.x + 140, hit.y + 10}; }
    static Rect belowRect(Point hit) { return {hit.x + 20, hit.y + 12, hit.x + 30, hit.y + 28}; }
    static Rect aboveRect(Point hit) { return {hit.x + 20, hit.y - 23, hit.x + 30, hit.y - 7}; }
    static constexpr Colour kLabelGrey = Colour::fromRgb(33, 33, 33);
    static constexpr Colour kOrange = Colour::fromRgb(255, 150, 0);

    // Reads passes until one locates the game (the untracked search may need
    // up to six); the flags of that pass.
    ElementFlags readLocated() {
        for (int pass = 0; pass < 6; ++pass) {
            ElementFlags flags = screen.readScreenState();
            if (screen.search.screenMode != ScreenMode::NoScreen) return flags;
        }
        ADD_FAILURE() << "game area not found";
        return emptyFlags();
    }

    // A pass's state as game-area search leaves it, without running it.
    void beginPass(Point anchor, ScreenMode mode) {
        screen.gameWindow = win;
        screen.anchor = anchor;
        screen.initElementRects();
        screen.search.screenMode = mode;
        screen.capture.captureWindow(win);
    }

    SimDesktop desk;
    TemplateLibrary templates = noiseTemplates();
    GameScreen screen{desk, templates};
    WindowId win = kNoWindow;
};

}  // namespace ardwyn::testing
