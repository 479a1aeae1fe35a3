#include "resources/ui/ui_pictures.h"

namespace ardwyn::ui {

std::optional<Image> decodePicture(const EmbeddedPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0 || picture.runs.size() % 4 != 0) return {};
    Image image(picture.width, picture.height);
    const std::size_t total =
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    std::size_t at = 0;
    for (std::size_t i = 0; i < picture.runs.size(); i += 4) {
        const std::size_t count = picture.runs[i];
        if (count == 0 || at + count > total) return {};
        const Colour c =
            Colour::fromRgb(picture.runs[i + 3], picture.runs[i + 2], picture.runs[i + 1]);
        for (std::size_t k = 0; k < count; ++k, ++at) {
            image.setPixel(static_cast<std::int32_t>(at % static_cast<std::size_t>(picture.width)),
                           static_cast<std::int32_t>(at / static_cast<std::size_t>(picture.width)),
                           c);
        }
    }
    if (at != total) return {};
    return image;
}

std::optional<Image> loadUiPicture(int id) {
    for (const EmbeddedPicture& p : embeddedPictures()) {
        if (p.id == id) return decodePicture(p);
    }
    return {};
}

}  // namespace ardwyn::ui
