#pragma once
// TanduDisplay: the preview panel of the main dialog (control 1009). It shows
// a small picture of the game area, or of the game's dialog element that
// needs a click, with a red marker where the assistant would click. The
// supervisor feeds it the element flags of each screen reading (setFlags)
// and the engine's action codes (setHints); the pictures themselves belong
// to screen-state reading (SearchState) and are only drawn here.
//
// Marker rules: with AlwaysHint on the supervisor calls setHints on every
// monitor tick and the marker blinks (drawn on every other paint); once
// setHints stops, the seventh paint after it clears the marker. With
// AlwaysHint off a marker is drawn by the first paint after setHints and
// cleared by that same paint.

#include <array>
#include <vector>

#include "base/point.h"
#include "base/rect.h"
#include "board/element_flags.h"
#include "framework/controls.h"
#include "framework/gdi.h"
#include "imaging/image.h"
#include "ui/trans_bmp.h"

namespace ardwyn {

struct SearchState;

// Top-left corner of the preview picture inside the panel, and its largest size.
inline constexpr Point previewOrigin{1, 6};
inline constexpr int PREVIEW_MAX_W = 210;
inline constexpr int PREVIEW_MAX_H = 160;
// Where the panel lies in the skin, so the skin continues under it.
inline constexpr Point kPanelSkinOffset{8, 11};
inline constexpr int kHintSlots = 5;
// Names of the run-time pictures in paint records: element i's picture is
// kElementPictureRecordId + i.
inline constexpr int kElementPictureRecordId = 3000;
inline constexpr int kPreviewPictureRecordId = 3100;
// Text shown over the preview while the game uses its teal theme.
inline constexpr const char* kTealThemeNotice = "Please switch to classic theme";
inline constexpr Point kTealThemeNoticeAt{5, 135};

// Module-level state of the panel, one instance per process.
struct PreviewPanelState {
    std::array<Point, kHintSlots> lastHints{};  // all (0, 0) at start
    bool blinkPhase = false;   // markers are drawn only while false (AlwaysHint on)
    int paintsSinceHints = 0;  // panel paints since the last setHints
};
[[nodiscard]] PreviewPanelState& previewPanelState();
// Back to the start-up values (tests).
void resetPreviewPanelState();

// Where the picture of element i is drawn and where a marker for it points:
// (60, 80) except 0 and 18 (60, 60), 19 (60, 61), 20 (60, 62). The phase
// buttons differ by a pixel so the paint can tell them apart from marker 0.
// An index outside 0..25 gives (-1, -1).
[[nodiscard]] Point elementPosition(int element);

// Marker position in panel pixels of a game-window point, for a preview of
// `region` (inclusive): scaled into PREVIEW_MAX_W x PREVIEW_MAX_H when the
// region is larger, then shifted by previewOrigin, truncated towards zero.
// An empty or inverted region gives (-1, -1).
[[nodiscard]] Point previewPointFor(Point gamePoint, const Rect& region);

class TanduDisplay : public CStatic {
  public:
    // `search` is the game-screen object's reading state; it must outlive the
    // panel or be replaced with setSearchState. Null: the panel draws only its
    // background, element pictures and markers have nothing to show.
    explicit TanduDisplay(const SearchState* search = nullptr);
    ~TanduDisplay() override;

    void setSearchState(const SearchState* search) { search_ = search; }

    // Stores a copy of the 26 element flags and invalidates the whole panel.
    void setFlags(const ElementFlags& flags);
    // Places the markers for the engine's action codes (only the first code
    // counts: 0..25 an element, MOVE_CODE the two move points) and
    // invalidates the panel. An empty list clears every marker.
    void setHints(const std::vector<int>& codes);

    // --- Inspection ------------------------------------------------------------
    [[nodiscard]] const ElementFlags& flags() const { return flags_; }
    [[nodiscard]] const std::array<Point, kHintSlots>& hintPoints() const { return hintPoints_; }
    // How often the preview was scaled from a capture: once per new capture
    // or new size, however often the panel is painted.
    [[nodiscard]] int previewScalings() const { return previewScalings_; }

  protected:
    void OnPaint() override;
    bool OnEraseBkgnd(CDC* dc) override;  // does nothing: the paint covers the panel

  private:
    // The paint into an off-screen context of the panel's size.
    void paintPanel(CDC& dc, Size panel);
    // Draws element picture i at its position; false when there is none to draw.
    bool drawElementPicture(CDC& dc, int element);
    void drawPreview(CDC& dc);
    // Remakes the cached preview: the skin under it with the capture scaled
    // to `shown` on top. False (and no cache) when a bitmap cannot be made.
    bool scalePreview(CDC& dc, Size shown);
    void drawMarkers(CDC& dc);

    ElementFlags flags_{""};  // empty until the first reading
    CBitmap background_;
    std::array<Point, kHintSlots> hintPoints_;
    CTransBmp hintMarker_;
    std::array<Point, kElementCount> elementPos_;
    const SearchState* search_ = nullptr;
    // The preview as the panel shows it, and the version of the capture's
    // picture it was scaled from.
    CBitmap previewCache_;
    std::uint64_t previewVersion_ = 0;
    int previewScalings_ = 0;
};

}  // namespace ardwyn
