// The interface pictures: sizes, the marker's look, and the checked-in files
// and embedded data against the generator's output.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "resources/ui/resource_ids.h"
#include "resources/ui/ui_pictures.h"
#ifdef ARDWYN_HAVE_UIGEN
#include "tools/uigen/ui_files.h"
#include "tools/uigen/ui_pictures_draw.h"
#endif

namespace ardwyn::ui {
namespace {

TEST(UiPictures, EveryPictureHasItsSize) {
    struct Row {
        int first, last;
        Size size;
    };
    const Row rows[] = {{138, 155, {99, 33}}, {159, 164, {99, 33}}, {156, 156, {227, 328}},
                        {158, 158, {23, 23}}, {128, 128, {32, 32}}, {133, 134, {16, 16}}};
    int count = 0;
    for (const Row& r : rows) {
        for (int id = r.first; id <= r.last; ++id, ++count) {
            const std::optional<Image> p = loadUiPicture(id);
            ASSERT_TRUE(p.has_value()) << id;
            EXPECT_EQ(p->size(), r.size) << id;
        }
    }
    EXPECT_EQ(count, static_cast<int>(embeddedPictures().size()));
    EXPECT_FALSE(loadUiPicture(157).has_value());
}

TEST(UiPictures, MarkerIsARedGemPointingDownOnWhite) {
    const Image marker = *loadUiPicture(ids::kMarkerBitmap);
    for (const Point corner : {Point{0, 0}, Point{22, 0}, Point{0, 22}, Point{22, 22}})
        EXPECT_EQ(marker.pixel(corner.x, corner.y), colours::white);
    const Colour centre = marker.pixel(11, 11);
    EXPECT_GT(centre.red(), 150);
    EXPECT_LT(centre.green(), 80);
    // Wide at the top, a single point at the bottom.
    auto inkIn = [&](int y) {
        int n = 0;
        for (int x = 0; x < 23; ++x) n += marker.pixel(x, y) != colours::white;
        return n;
    };
    EXPECT_GT(inkIn(8), inkIn(18));
    EXPECT_EQ(inkIn(20), 1);
    EXPECT_EQ(inkIn(21), 0);
}

TEST(UiPictures, DamagedDataIsRefused) {
    const std::uint8_t tooFew[] = {3, 0, 0, 0};
    const std::uint8_t zeroRun[] = {0, 0, 0, 0, 4, 0, 0, 0};
    const std::uint8_t tooMany[] = {5, 0, 0, 0};
    EXPECT_FALSE(decodePicture({1, 2, 2, tooFew}).has_value());
    EXPECT_FALSE(decodePicture({1, 2, 2, zeroRun}).has_value());
    EXPECT_FALSE(decodePicture({1, 2, 2, tooMany}).has_value());
    EXPECT_FALSE(decodePicture({1, 0, 2, tooFew}).has_value());
}

#ifdef ARDWYN_HAVE_UIGEN
TEST(UiPictures, EmbeddedDataAndFilesMatchTheGenerator) {
    const auto drawn = uigen::drawUiPictures();
    for (const auto& [id, picture] : drawn) EXPECT_EQ(loadUiPicture(id), picture) << id;
    for (const uigen::GeneratedFile& file : uigen::generatedFiles(drawn)) {
        std::ifstream in(std::string(ARDWYN_SOURCE_DIR) + "/resources/" + file.path,
                         std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        EXPECT_TRUE(bytes == file.bytes) << file.path << " is out of date: build regenerate-ui";
    }
}
#endif

}  // namespace
}  // namespace ardwyn::ui
