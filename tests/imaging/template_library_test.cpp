#include "imaging/template_library.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "imaging/bmp.h"
#include "imaging/primitives.h"
#include "imaging/template_ids.h"

#ifdef ARDWYN_HAVE_TEMPLATEGEN
#include "tools/templategen/generated_files.h"
#include "tools/templategen/template_pictures.h"
#endif

namespace ardwyn {
namespace {

// Every template of the game's screens: its size, the tolerance its detector
// searches it with, and the element it stands for (pictures of one element
// are alternatives and may look alike).
struct TemplateUse {
    int id;
    int width;
    int height;
    int tolerance;
    const char* element;
};

constexpr TemplateUse uses[] = {
    {157, 12, 20, 35, "board anchor"},
    {171, 10, 20, 35, "play screen anchor"},
    {172, 39, 15, 35, "PlayButton"},
    {173, 12, 27, 35, "SmallYellowButton"},
    {174, 12, 27, 35, "SmallYellowButton"},
    {175, 39, 15, 35, "PlayButton"},
    {176, 38, 10, 35, "BlueColourButton"},
    {177, 38, 10, 35, "BlueColourButton"},
    {178, 4, 3, 35, "SmallGreenButton"},
    {179, 4, 3, 35, "SmallGreenButton"},
    {180, 14, 9, 35, "AttackPhaseButton"},
    {181, 16, 10, 35, "AttackPhaseButton"},
    {182, 11, 11, 35, "FortifyPhaseButton"},
    {183, 11, 11, 35, "FortifyPhaseButton"},
    {184, 92, 6, 35, "BrownBar"},
    {185, 15, 18, 35, "DialogPanel"},
    {186, 14, 20, 35, "UpperTanButton"},
    {187, 14, 20, 35, "UpperTanButton"},
    {188, 14, 20, 15, "LowerTanButton"},
    {189, 14, 20, 15, "LowerTanButton"},
    {190, 4, 25, 35, "UpperTanEdge"},
    {191, 4, 25, 35, "UpperTanEdge"},
    {192, 21, 3, 25, "panel marker"},
    {193, 4, 25, 35, "LowerTanEdge"},
    {194, 4, 25, 35, "LowerTanEdge"},
    {195, 54, 6, 35, "GameEndButton strip"},
    {197, 31, 13, 35, "GreenColourButton"},
    {199, 31, 13, 35, "GreenColourButton"},
    {200, 54, 6, 35, "GameEndButton strip"},
    {201, 32, 12, 35, "PurpleColourButton"},
    {202, 32, 12, 35, "PurpleColourButton"},
    {203, 87, 28, 35, "RedColourButton"},
    {204, 87, 28, 35, "RedColourButton"},
    {205, 85, 29, 35, "YellowColourButton"},
    {206, 85, 29, 35, "YellowColourButton"},
    {207, 65, 13, 65, "StartGameButton"},
    {208, 59, 10, 65, "PlayAgainButton"},
    {209, 27, 17, 65, "YesButton"},
    {210, 24, 18, 65, "NoButton"},
    {211, 12, 20, 35, "teal screen anchor"},
    {212, 9, 15, 35, "SeaGreenPatch"},
    {988, 23, 23, 25, "home icon"},
    {994, 23, 23, 35, "blue frame anchor"},
    {995, 33, 28, 25, "LargeYellowButton"},
    {996, 7, 25, 35, "yellow button end"},
    {997, 6, 25, 35, "yellow button end"},
    {998, 7, 23, 35, "yellow button end"},
};

// The "two shades" pairs: two renderings of one button.
constexpr std::pair<int, int> shadePairs[] = {
    {172, 175}, {173, 174}, {176, 177}, {178, 179}, {186, 187}, {188, 189}, {190, 191},
    {193, 194}, {195, 200}, {197, 199}, {201, 202}, {203, 204}, {205, 206},
};

// Pictures that are one plain area by what they show; every other picture
// must carry enough structure not to match a flat area of any colour.
const std::set<int> plainPictures = {178, 179, 184, 192, 195, 200, 212};

// The home icon is searched allowing 15 percent of its pixels to mismatch.
constexpr int homeIconPercent = 15;

bool found(const Image& region, const Image& templ, int id, int tolerance) {
    Point centre;
    if (id == template_ids::homeIcon) {
        return matchTemplateFuzzy(region, templ, tolerance, homeIconPercent, centre);
    }
    return matchTemplate(region, templ, tolerance, centre);
}

class BuiltInTemplates : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { library_ = new TemplateLibrary(TemplateLibrary::builtIn()); }
    static void TearDownTestSuite() {
        delete library_;
        library_ = nullptr;
    }
    static const Image& picture(int id) {
        const Image* image = library_->find(id);
        EXPECT_NE(image, nullptr) << id;
        static const Image none;
        return image ? *image : none;
    }
    static TemplateLibrary* library_;
};
TemplateLibrary* BuiltInTemplates::library_ = nullptr;

TEST_F(BuiltInTemplates, EveryIdIsPresentWithItsSize) {
    std::vector<int> expected;
    for (const TemplateUse& use : uses) {
        expected.push_back(use.id);
        const Image& image = picture(use.id);
        EXPECT_EQ(image.width(), use.width) << use.id;
        EXPECT_EQ(image.height(), use.height) << use.id;
        EXPECT_EQ(image.bitsPerPixel(), 24) << use.id;
    }
    EXPECT_EQ(library_->ids(), expected);
    EXPECT_TRUE(std::equal(template_ids::all.begin(), template_ids::all.end(), expected.begin(),
                           expected.end()));
    EXPECT_EQ(library_->find(196), nullptr);
}

TEST_F(BuiltInTemplates, ShadePairsAreSlightlyDifferentRenderings) {
    for (const auto& [first, second] : shadePairs) {
        SCOPED_TRACE(std::to_string(first) + "/" + std::to_string(second));
        const Image& a = picture(first);
        const Image& b = picture(second);
        ASSERT_EQ(a.size(), b.size());
        EXPECT_NE(a, b);
        int largest = 0;
        for (std::size_t i = 0; i < a.pixels().size(); ++i) {
            const Colour p = a.pixels()[i], q = b.pixels()[i];
            largest = std::max({largest, std::abs(p.red() - q.red()),
                                std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
        EXPECT_LE(largest, 20) << "more than a change of shading";
    }
}

// A picture must not be found inside the picture of another element, at the
// tolerance its own detector searches with: otherwise a screen showing that
// element would be taken for this one.
TEST_F(BuiltInTemplates, NoPictureIsFoundInsideAnotherElementsPicture) {
    for (const TemplateUse& searched : uses) {
        for (const TemplateUse& shown : uses) {
            if (std::string(searched.element) == shown.element) continue;
            EXPECT_FALSE(
                found(picture(shown.id), picture(searched.id), searched.id, searched.tolerance))
                << searched.id << " is found inside " << shown.id;
        }
    }
}

TEST_F(BuiltInTemplates, StructuredPicturesDoNotMatchAPlainArea) {
    for (const TemplateUse& use : uses) {
        if (plainPictures.count(use.id)) continue;
        const Image& image = picture(use.id);
        // A flat area matches when some colour lies within the tolerance of
        // every pixel, that is when no channel spans more than twice the tolerance.
        int widestSpan = 0;
        for (const auto channel : {&Colour::red, &Colour::green, &Colour::blue}) {
            int low = 255, high = 0;
            for (const Colour c : image.pixels()) {
                low = std::min<int>(low, (c.*channel)());
                high = std::max<int>(high, (c.*channel)());
            }
            widestSpan = std::max(widestSpan, high - low);
        }
        EXPECT_GT(widestSpan, 2 * use.tolerance) << use.id;
    }
}

TEST_F(BuiltInTemplates, YellowButtonEndsStartOrangeThenTurnYellow) {
    // confirmYellowButton looks for this orange around the button.
    const Colour orange = Colour::fromRgb(255, 150, 0);
    const Colour yellow = Colour::fromRgb(255, 215, 60);
    for (const int id : {996, 997, 998}) {
        const Image& end = picture(id);
        const int mid = end.height() / 2;
        EXPECT_TRUE(matches(end.pixel(1, mid), orange, 35)) << id;
        EXPECT_TRUE(matches(end.pixel(end.width() - 1, mid), yellow, 35)) << id;
    }
}

TEST(TemplateLibrary, SetReplacesAndFindAnswersNullForUnknownIds) {
    TemplateLibrary library;
    EXPECT_EQ(library.find(157), nullptr);
    EXPECT_TRUE(library.ids().empty());
    library.set(157, Image(2, 2, colours::white));
    library.set(157, Image(3, 1, colours::black));
    ASSERT_NE(library.find(157), nullptr);
    EXPECT_EQ(library.find(157)->size(), (Size{3, 1}));
    EXPECT_EQ(library.ids(), std::vector<int>{157});
}

class TemplateOverrides : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("ardwyn_templates_test_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_ / "templates");
        folder_ = (dir_ / "templates").generic_string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(dir_ / "templates" / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path dir_;
    std::string folder_;
    TemplateLibrary library_ = TemplateLibrary::builtIn();
    const TemplateLibrary original_ = TemplateLibrary::builtIn();
};

TEST_F(TemplateOverrides, AFileOfTheRightSizeReplacesTheBuiltInPicture) {
    const Image capture(33, 28, Colour::fromRgb(250, 200, 10));
    ASSERT_TRUE(writeBmp(folder_ + "/995.bmp", capture));
    EXPECT_TRUE(library_.loadOverrides(folder_).empty());
    EXPECT_EQ(*library_.find(995), capture);
    EXPECT_EQ(*library_.find(994), *original_.find(994));
}

TEST_F(TemplateOverrides, UnusableFilesAreIgnoredWithOneMessageEach) {
    ASSERT_TRUE(writeBmp(folder_ + "/995.bmp", Image(30, 28)));
    writeFile("994.bmp", {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'});
    // A 32-bit picture of the right size: the pictures must be 24-bit.
    std::vector<std::uint8_t> deep = encodeBmp(Image(12, 20));
    std::vector<std::uint8_t> header(deep.begin(), deep.begin() + 54);
    header[28] = 32;
    header.resize(54 + 12 * 20 * 4, 0);
    writeFile("157.bmp", header);
    writeFile("123.bmp", encodeBmp(Image(5, 5)));  // not a template id: never looked at

    const std::vector<std::string> messages = library_.loadOverrides(folder_);
    const std::vector<std::string> expected = {
        folder_ + "/157.bmp: expected a 24-bit picture, found 32-bit",
        folder_ + "/994.bmp: not a BMP file (no 'BM' signature)",
        folder_ + "/995.bmp: expected 33x28, found 30x28",
    };
    EXPECT_EQ(messages, expected);
    for (const int id : {157, 994, 995}) EXPECT_EQ(*library_.find(id), *original_.find(id)) << id;
    EXPECT_EQ(library_.find(123), nullptr);
}

// A pipe would block the start for ever when opened; a folder cannot be read;
// a huge picture must be refused by its header, before its pixels are read.
TEST_F(TemplateOverrides, SpecialFilesAndHugePicturesAreRefusedUnread) {
#ifndef _WIN32
    const std::string fifo = folder_ + "/995.bmp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
#endif
    std::filesystem::create_directory(folder_ + "/994.bmp");
    // Only the headers of a 16384 x 16384 picture: reading its pixels would
    // report a truncated file, checking the header first the wrong size.
    std::vector<std::uint8_t> huge = encodeBmp(Image(1, 1));
    huge.resize(54);
    const std::int32_t side = 16384;
    for (int at : {18, 22}) std::memcpy(huge.data() + at, &side, sizeof side);
    writeFile("157.bmp", huge);

    std::vector<std::string> expected = {
        folder_ + "/157.bmp: expected 12x20, found 16384x16384",
        folder_ + "/994.bmp: not a regular file",
    };
#ifndef _WIN32
    expected.push_back(folder_ + "/995.bmp: not a regular file");
#endif
    EXPECT_EQ(library_.loadOverrides(folder_), expected);
    for (const int id : {157, 994, 995}) EXPECT_EQ(*library_.find(id), *original_.find(id)) << id;
}

TEST_F(TemplateOverrides, AMissingFolderIsNoError) {
    EXPECT_TRUE(library_.loadOverrides((dir_ / "nowhere").string()).empty());
    EXPECT_TRUE(library_.loadOverrides("").empty());
    EXPECT_EQ(library_.ids(), original_.ids());
}

#ifdef ARDWYN_HAVE_TEMPLATEGEN
// The pictures in resources/ must be exactly what the generator draws now;
// after changing the drawing code, build the regenerate-templates target.
TEST(TemplateGenerator, CheckedInFilesMatchTheGenerator) {
    const std::map<int, Image> drawn = templategen::drawAllTemplates();
    const std::filesystem::path resources = std::filesystem::path(ARDWYN_SOURCE_DIR) / "resources";
    for (const templategen::GeneratedFile& file : templategen::generatedFiles(drawn)) {
        std::ifstream in(resources / file.path, std::ios::binary);
        const std::vector<std::uint8_t> checkedIn((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
        EXPECT_TRUE(checkedIn == file.bytes) << file.path << " differs from the generator's output";
    }
    const TemplateLibrary library = TemplateLibrary::builtIn();
    EXPECT_EQ(library.ids().size(), drawn.size());
    for (const auto& [id, image] : drawn) {
        const Image* embedded = library.find(id);
        ASSERT_NE(embedded, nullptr) << id;
        EXPECT_TRUE(*embedded == image) << id;
    }
}
#endif

}  // namespace
}  // namespace ardwyn
