// match, find-colour, count, read-text, glyphs: the image primitives and the
// number reader on BMP files.

#include <ostream>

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
    const auto rect = args.rectValue("--rect");
    const Image counted = rect ? cutRegion(image, *rect) : image;
    out << countColour(counted, colour, tolerance) << '\n';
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
