// Rendered pages: every template picture matches where the renderer put it
// and nowhere else in the browser window, and every element detector,
// searching its own rectangle at its own tolerance, answers exactly what
// the page shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/random.h"
#include "board/label_geometry.h"
#include "imaging/primitives.h"
#include "imaging/template_ids.h"
#include "imaging/template_library.h"
#include "screen/capture.h"
#include "sim/game_renderer.h"
#include "sim/page_layout.h"
#include "sim_test_support.h"

namespace ardwyn::sim {
namespace {

using testing::visibleElements;

// The tolerance (and allowed mismatching share) each picture is searched with.
struct SearchRule {
    int tolerance = 35;
    int mismatchPercent = 0;
};

SearchRule ruleFor(int id) {
    switch (id) {
        case 207:
        case 208:
        case 209:
        case 210:
            return {65, 0};
        case 188:
        case 189:
            return {15, 0};
        case 192:
        case 995:
            return {25, 0};
        case 988:
            return {25, 15};
        default:
            return {35, 0};
    }
}

// Pictures that are renderings of the same element may match each other's place.
int familyOf(int id) {
    switch (id) {
        case 175:
            return 172;
        case 174:
            return 173;
        case 177:
            return 176;
        case 179:
            return 178;
        case 181:
            return 180;
        case 183:
            return 182;
        case 187:
            return 186;
        case 189:
            return 188;
        case 191:
            return 190;
        case 194:
            return 193;
        case 200:
            return 195;
        case 199:
            return 197;
        case 202:
            return 201;
        case 204:
            return 203;
        case 206:
            return 205;
        case 996:
        case 997:
            return 998;
        default:
            return id;
    }
}

bool matchesAt(const Image& image, const Image& picture, int ox, int oy, const SearchRule& rule) {
    const int allowed = rule.mismatchPercent * picture.width() * picture.height() / 100;
    int misses = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const Colour* row = image.scanline(oy + y);
        for (int x = 0; x < picture.width(); ++x) {
            if (!matches(row[ox + x], picture.pixel(x, y), rule.tolerance) && ++misses > allowed) {
                return false;
            }
        }
    }
    return true;
}

struct Hit {
    int id;
    Rect rect;
};

// Every place in `area` where the picture matches, in scan order. The
// library's search finds the first; the search then goes on right of it in
// the same row, then from the next row.
void collectHits(const Image& image, const Image& picture, int id, const SearchRule& rule,
                 const Rect& area, std::vector<Hit>& hits) {
    if (area.width() < picture.width() || area.height() < picture.height()) return;
    const Image region = cutRegion(image, area);
    Point centre;
    const bool found =
        rule.mismatchPercent > 0
            ? matchTemplateFuzzy(region, picture, rule.tolerance, rule.mismatchPercent, centre)
            : matchTemplate(region, picture, rule.tolerance, centre);
    if (!found) return;
    const int x = area.left + centre.x - picture.width() / 2;
    const int y = area.top + centre.y - picture.height() / 2;
    hits.push_back({id, Rect{x, y, x + picture.width() - 1, y + picture.height() - 1}});
    collectHits(image, picture, id, rule, Rect{x + 1, y, area.right, y + picture.height() - 1},
                hits);
    collectHits(image, picture, id, rule, Rect{area.left, y + 1, area.right, area.bottom}, hits);
}

std::vector<Hit> allHits(const Image& image, const TemplateLibrary& library) {
    std::vector<Hit> hits;
    for (int id : template_ids::all) {
        const Image* picture = library.find(id);
        if (picture == nullptr) continue;
        // The home icon is looked for, loosely, only along the right edge.
        const Rect area = id == template_ids::homeIcon
                              ? Rect{image.width() - 1 - 55, 70, image.width() - 1, 375}
                              : Rect{0, 0, image.width() - 1, image.height() - 1};
        collectHits(image, *picture, id, ruleFor(id), area, hits);
    }
    return hits;
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

std::string describe(const Rect& r) {
    std::ostringstream text;
    text << '(' << r.left << ',' << r.top << ")-(" << r.right << ',' << r.bottom << ')';
    return text.str();
}

// Variations that between them show every element and every phase.
std::vector<Scenario> screensToCheck() {
    std::vector<Scenario> list;
    for (ScreenKind kind : kAllScreenKinds) list.push_back(defaultScenario(kind));
    for (int phase : {0, 2, 3}) {
        Scenario s = defaultScenario(ScreenKind::Board);
        s.phase = phase;
        s.smallGreenButton = phase == 2;
        s.colour = static_cast<PlayerColour>(phase + 2);
        list.push_back(s);
    }
    Scenario stepper = defaultScenario(ScreenKind::Panel);
    stepper.panel.colourButtons = false;
    stepper.markers = {{80, 70}, {390, 60}};
    stepper.buttons = DialogButtons{true, true, true, true};
    list.push_back(stepper);
    Scenario yellowUser = defaultScenario(ScreenKind::Dialogs);
    yellowUser.colour = PlayerColour::Yellow;
    yellowUser.phase = 3;
    list.push_back(yellowUser);
    return list;
}

std::string nameOf(const Scenario& s) {
    std::ostringstream text;
    text << screenKindName(s.screen) << " phase " << s.phase;
    return text.str();
}

class RenderedPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetBoardState();
        settings() = Settings{};
        seedRandom(7);
    }
    void TearDown() override { resetBoardState(); }

    // The browser window's capture with the scenario's page in it.
    Image show(const Scenario& s) {
        browser.showPage(renderPage(s, &placed));
        Capture capture(desk);
        capture.captureWindow(browser.window());
        return capture.image();
    }

    SimDesktop desk;
    SimBrowser browser{desk};
    TemplateLibrary library = TemplateLibrary::builtIn();
    std::vector<TemplatePlacement> placed;
};

TEST_F(RenderedPageTest, TemplatesMatchOnlyWherePlaced) {
    const Point offset = SimBrowser::pageOffset();
    for (const Scenario& s : screensToCheck()) {
        SCOPED_TRACE(nameOf(s));
        const Image shot = show(s);
        std::map<int, std::vector<Rect>> unexpected;
        for (const Hit& hit : allHits(shot, library)) {
            const bool expected = std::any_of(placed.begin(), placed.end(), [&](const auto& p) {
                return familyOf(p.templateId) == familyOf(hit.id) &&
                       within(hit.rect, p.area.translated(offset.x, offset.y));
            });
            if (!expected) unexpected[hit.id].push_back(hit.rect);
        }
        for (const auto& [id, rects] : unexpected) {
            ADD_FAILURE() << "template " << id << " matches " << rects.size()
                          << " times where it was not placed, first at " << describe(rects[0]);
        }
        for (const TemplatePlacement& p : placed) {
            const Image* picture = library.find(p.templateId);
            ASSERT_NE(picture, nullptr);
            const Rect area = p.area.translated(offset.x, offset.y);
            bool found = false;
            for (int y = area.top; !found && y + picture->height() - 1 <= area.bottom; ++y) {
                for (int x = area.left; !found && x + picture->width() - 1 <= area.right; ++x) {
                    found = matchesAt(shot, *picture, x, y, ruleFor(p.templateId));
                }
            }
            EXPECT_TRUE(found) << "template " << p.templateId << " placed in " << describe(area);
        }
    }
}

TEST_F(RenderedPageTest, EveryDetectorAnswersWhatThePageShows) {
    GameScreen screen(desk, library);
    for (const Scenario& s : screensToCheck()) {
        SCOPED_TRACE(nameOf(s));
        (void)show(s);
        screen.gameWindow = browser.window();
        screen.anchor = SimBrowser::pageToWindow(s.anchor);
        screen.initElementRects();
        screen.search.screenMode = testing::expectedMode(s.screen);
        screen.capture.captureWindow(browser.window());

        ElementFlags flags = emptyFlags();
        // The panel first: a hit moves the rectangles of its parts.
        flags.mark(DialogPanel, screen.detectDialogPanel());
        flags.mark(PlayButton, screen.detectPlayButton());
        flags.mark(LargeYellowButton, screen.detectLargeYellowButton());
        flags.mark(SeaGreenPatch, screen.detectSeaGreenPatch());
        flags.mark(NoButton, screen.detectNoButton());
        flags.mark(YesButton, screen.detectYesButton());
        flags.mark(PlayAgainButton, screen.detectPlayAgainButton());
        flags.mark(StartGameButton, screen.detectStartGameButton());
        flags.mark(BlueColourButton, screen.detectBlueColourButton());
        flags.mark(RedColourButton, screen.detectRedColourButton());
        flags.mark(PurpleColourButton, screen.detectPurpleColourButton());
        flags.mark(GreenColourButton, screen.detectGreenColourButton());
        flags.mark(YellowColourButton, screen.detectYellowColourButton());
        flags.mark(LowerTanEdge, screen.detectLowerTanEdge());
        flags.mark(UpperTanEdge, screen.detectUpperTanEdge());
        flags.mark(LowerTanButton, screen.detectLowerTanButton());
        flags.mark(UpperTanButton, screen.detectUpperTanButton());
        flags.mark(SmallGreenButton, screen.detectSmallGreenButton());
        flags.mark(SmallYellowButton, screen.detectSmallYellowButton());
        flags.mark(GameEndButton, screen.detectGameEndButton());
        flags.mark(AttackPhaseButton, screen.detectAttackPhaseButton());
        flags.mark(FortifyPhaseButton, screen.detectFortifyPhaseButton());
        flags.mark(BrownBar, screen.detectBrownBar());
        EXPECT_EQ(flags, visibleElements(s));

        if (showsBoard(s.screen)) {
            screen.detectPhase();
            EXPECT_EQ(gamePhase(), s.phase >= 1 && s.phase <= 3 ? s.phase : 0);
            screen.detectOwnColour();
            EXPECT_EQ(ownColour(), s.colour);
        }
    }
}

// The clickable faces the simulated game answers to are the rectangles the
// reader clicks after a hit.
TEST_F(RenderedPageTest, DetectedRectanglesCoverTheClickableFaces) {
    GameScreen screen(desk, library);
    for (ScreenKind kind : {ScreenKind::Play, ScreenKind::BlueFrame, ScreenKind::Yellow,
                            ScreenKind::SmallYellow, ScreenKind::Teal, ScreenKind::GameEnd}) {
        const Scenario s = defaultScenario(kind);
        SCOPED_TRACE(nameOf(s));
        (void)show(s);
        const ElementFlags flags = testing::analyseOnce(screen);
        const PageLayout layout = layoutPage(s);
        ASSERT_TRUE(layout.actionButton);
        const Element element = kind == ScreenKind::Play          ? PlayButton
                                : kind == ScreenKind::BlueFrame   ? LargeYellowButton
                                : kind == ScreenKind::SmallYellow ? SmallYellowButton
                                : kind == ScreenKind::Teal        ? SeaGreenPatch
                                                                  : GameEndButton;
        EXPECT_TRUE(flags.seen(element));
        const Point o = SimBrowser::pageOffset();
        EXPECT_EQ(screen.elementRects[element], layout.actionButton->translated(o.x, o.y));
    }
}

TEST(PageLayoutTest, DialogsAndHitAreasLeaveEveryLabelClear) {
    Scenario s = defaultScenario(ScreenKind::Dialogs);
    const PageLayout layout = layoutPage(s);
    ASSERT_EQ(layout.dialogBoxes.size(), 3U);
    auto overlaps = [](const Rect& a, const Rect& b) {
        return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
    };
    for (int n = 1; n <= kTerritoryCount; ++n) {
        const Rect label = label_geometry::labelBox(s.anchor, n);
        for (const Rect& box : layout.dialogBoxes) {
            EXPECT_FALSE(overlaps(label, box)) << "territory " << n;
        }
    }
}

}  // namespace
}  // namespace ardwyn::sim

namespace ardwyn::sim {
namespace {

TEST(RenderPageLimitsTest, FarAnchorsAndOddSizesDrawSafely) {
    Scenario s = defaultScenario(ScreenKind::Panel);
    s.anchor = Point{2147483647, -2147483647};
    s.pageSize = Size{0, -5};
    const Image tiny = renderPage(s);
    EXPECT_EQ(tiny.size(), (Size{1, 1}));
    s.pageSize = Size{100000, 300};
    EXPECT_EQ(renderPage(s).width(), kMaxPageSide);
    EXPECT_EQ(layoutPage(s).anchor, (Point{kMaxAnchorReach, -kMaxAnchorReach}));
}

}  // namespace
}  // namespace ardwyn::sim
