#include "imaging/template_library.h"

#include <filesystem>

#include "imaging/bmp.h"
#include "resources/builtin_templates.h"

namespace ardwyn {

namespace {

Image decodeBuiltin(const resources::BuiltinTemplate& entry) {
    Image picture(entry.width, entry.height);
    const std::uint8_t* p = entry.bgr;
    for (std::int32_t y = 0; y < entry.height; ++y) {
        Colour* row = picture.scanline(y);
        for (std::int32_t x = 0; x < entry.width; ++x, p += 3) {
            row[x] = Colour::fromRgb(p[2], p[1], p[0]);
        }
    }
    return picture;
}

std::string sizeText(std::int32_t width, std::int32_t height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

TemplateLibrary TemplateLibrary::builtIn() {
    TemplateLibrary library;
    for (const resources::BuiltinTemplate& entry : resources::builtinTemplates()) {
        library.set(entry.id, decodeBuiltin(entry));
    }
    return library;
}

const Image* TemplateLibrary::find(int id) const& {
    const auto it = pictures_.find(id);
    return it == pictures_.end() ? nullptr : &it->second;
}

void TemplateLibrary::set(int id, Image picture) {
    pictures_[id] = std::move(picture);
}

std::vector<int> TemplateLibrary::ids() const {
    std::vector<int> result;
    result.reserve(pictures_.size());
    for (const auto& entry : pictures_) result.push_back(entry.first);
    return result;
}

std::vector<std::string> TemplateLibrary::loadOverrides(const std::string& folder) {
    std::vector<std::string> messages;
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(fs::path(folder), ec)) return messages;

    for (auto& [id, picture] : pictures_) {
        const fs::path file = fs::path(folder) / (std::to_string(id) + ".bmp");
        const fs::file_status status = fs::symlink_status(file, ec);
        if (status.type() == fs::file_type::not_found) continue;
        const std::string name = file.generic_string();
        // The headers first: a picture of the wrong depth or size is refused
        // before its pixels are read (and a pipe or folder is never opened).
        std::string error;
        const std::optional<BmpInfo> info = readBmpInfo(file.string(), &error);
        if (!info) {
            messages.push_back(name + ": " + error);
        } else if (info->bitsPerPixel != 24) {
            messages.push_back(name + ": expected a 24-bit picture, found " +
                               std::to_string(info->bitsPerPixel) + "-bit");
        } else if (info->width != picture.width() || info->height != picture.height()) {
            messages.push_back(name + ": expected " + sizeText(picture.width(), picture.height()) +
                               ", found " + sizeText(info->width, info->height));
        } else if (std::optional<Image> loaded = readBmp(file.string(), &error)) {
            picture = std::move(*loaded);
        } else {
            messages.push_back(name + ": " + error);
        }
    }
    return messages;
}

}  // namespace ardwyn
