// match, find-colour, count, read-text, glyphs: the image primitives and the
// number reader on BMP files.

#include <algorithm>
#include <ostream>
#include <string>

#include "imaging/glyph_library.h"
#include "imaging/image_crop_source.h"
#include "imaging/primitives.h"
#include "imaging/text_recog.h"
#include "tools/ardwyn-cli/cli_args.h"
#include "tools/ardwyn-cli/commands.h"

namespace ardwyn::cli {

namespace {

Rect wholeImage(const Image& image) {
    return Rect{0, 0, image.width() - 1, image.height() - 1};
}

std::string rectText(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// The part of the inclusive `rect` that lies in the picture. A rectangle
// whose right edge is left of its left edge (or bottom above top), or that
// misses the picture altogether, is a mistake worth naming.
Rect partInPicture(const Rect& rect, const Image& image) {
    if (rect.right < rect.left || rect.bottom < rect.top) {
        throw UsageError("rectangle " + rectText(rect) +
                         " is empty: right must be at least left and bottom at least top");
    }
    const Rect whole = wholeImage(image);
    if (rect.right < whole.left || rect.left > whole.right || rect.bottom < whole.top ||
        rect.top > whole.bottom) {
        throw UsageError("rectangle " + rectText(rect) + " lies outside the " +
                         std::to_string(image.width()) + "x" + std::to_string(image.height()) +
                         " picture");
    }
    return Rect{std::max(rect.left, whole.left), std::max(rect.top, whole.top),
                std::min(rect.right, whole.right), std::min(rect.bottom, whole.bottom)};
}

}  // namespace

int runMatch(const Words& words, std::ostream& out) {
    const Args args(words, {"--tolerance", "--fuzzy"}, {});
    args.expectPositionals(2);
    const Image region = loadImage(args.positional(0, "REGION.bmp"));
    const Image templ = loadImage(args.positional(1, "TEMPLATE.bmp"));
    const int tolerance = args.intValue("--tolerance", 0);
    Point centre{};
    const bool found = args.has("--fuzzy") ? matchTemplateFuzzy(region, templ, tolerance,
                                                                args.requiredInt("--fuzzy"), centre)
                                           : matchTemplate(region, templ, tolerance, centre);
    if (found)
        out << "found " << centre.x << ' ' << centre.y << '\n';
    else
        out << "not found\n";
    return 0;
}

int runFindColour(const Words& words, std::ostream& out) {
    const Args args(words, {"--colour", "--rect", "--tolerance"}, {"--from-bottom"});
    args.expectPositionals(1);
    const Image image = loadImage(args.positional(0, "IMAGE.bmp"));
    const Colour colour = args.colourValue("--colour");
    const Rect rect = parseRect(args.value("--rect"));
    Point point = Point::none();
    const bool found = findColour(image, colour, rect, args.flag("--from-bottom"),
                                  args.intValue("--tolerance", 0), point);
    out << (found ? "found " : "not found ") << point.x << ' ' << point.y << '\n';
    return 0;
}

int runCount(const Words& words, std::ostream& out) {
    const Args args(words, {"--colour", "--tolerance", "--rect"}, {});
    args.expectPositionals(1);
    const Image image = loadImage(args.positional(0, "IMAGE.bmp"));
    const Colour colour = args.colourValue("--colour");
    const int tolerance = args.requiredInt("--tolerance");
    // Counted in place, over the part of the rectangle in the picture: a
    // rectangle far larger than the picture costs no more than the picture.
    const auto rect = args.rectValue("--rect");
    const Rect counted = rect ? partInPicture(*rect, image) : wholeImage(image);
    out << countColourIn(image, colour, counted, tolerance) << '\n';
    return 0;
}

int runReadText(const Words& words, std::ostream& out) {
    const Args args(words, {"--font", "--ink", "--paper", "--tolerance", "--rect", "--gap"},
                    {"--no-trim"});
    args.expectPositionals(1);
    const Image image = loadImage(args.positional(0, "IMAGE.bmp"));
    const std::string& font = args.value("--font");
    int fontId = 0;
    if (font == "stats")
        fontId = FONT_STATS;
    else if (font == "armies")
        fontId = FONT_ARMIES;
    else
        throw UsageError("--font must be stats or armies, not '" + font + "'");
    const int gap = args.intValue("--gap", 1);
    if (gap < 1) throw UsageError("--gap must be at least 1");
    const ImageCropSource source(image);
    TextRecog reader(source);
    reader.prepare(kNoWindow, 0, 0, fontId);
    const std::string text = reader.readText(
        args.rectValue("--rect").value_or(wholeImage(image)), args.colourValue("--ink"),
        args.colourValue("--paper"), args.requiredInt("--tolerance"), gap, !args.flag("--no-trim"));
    out << "text: " << text << '\n' << "number: " << TextRecog::textToNumber(text) << '\n';
    return 0;
}

int runGlyphs(const Words& words, std::ostream& out) {
    const Args args(words, {}, {});
    args.expectPositionals(0);
    const auto library = glyphLibrary();
    for (std::size_t i = 0; i < library.size(); ++i)
        out << library[i] << ((i + 1) % 16 == 0 || i + 1 == library.size() ? '\n' : ' ');
    return 0;
}

}  // namespace ardwyn::cli
