#include "framework/dialog_template_bytes.h"

#include <string>
#include <string_view>

namespace ardwyn {

namespace {

void putDword(std::vector<std::uint16_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint16_t>(v & 0xFFFF));
    out.push_back(static_cast<std::uint16_t>(v >> 16));
}

void putShort(std::vector<std::uint16_t>& out, int v) {
    out.push_back(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
}

void putString(std::vector<std::uint16_t>& out, std::string_view text) {
    for (const char16_t c : utf8ToUtf16(text)) out.push_back(static_cast<std::uint16_t>(c));
    out.push_back(0);
}

// Items start on a 4-byte boundary.
void alignDword(std::vector<std::uint16_t>& out) {
    if (out.size() % 2 != 0) out.push_back(0);
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
        } else {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        bool valid = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!valid || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::vector<std::uint16_t> dialogTemplateWords(const ui::DialogTemplate& dialog) {
    std::vector<std::uint16_t> out;
    const bool hasFont = !dialog.fontFace.empty();
    putDword(out, dialog.style | (hasFont ? ui::styles::kDsSetFont : 0u));
    putDword(out, dialog.exStyle);
    out.push_back(static_cast<std::uint16_t>(dialog.controls.size()));
    putShort(out, 0);
    putShort(out, 0);
    putShort(out, dialog.units.width);
    putShort(out, dialog.units.height);
    out.push_back(0);  // no menu: built at run time
    if (dialog.windowClass.empty()) {
        out.push_back(0);
    } else {
        putString(out, dialog.windowClass);
    }
    putString(out, dialog.caption);
    if (hasFont) {
        out.push_back(static_cast<std::uint16_t>(dialog.fontPoints));
        putString(out, dialog.fontFace);
    }
    for (const ui::ControlTemplate& c : dialog.controls) {
        alignDword(out);
        putDword(out, c.style);
        putDword(out, 0);
        putShort(out, c.units.x);
        putShort(out, c.units.y);
        putShort(out, c.units.width);
        putShort(out, c.units.height);
        out.push_back(static_cast<std::uint16_t>(c.id));
        putString(out, c.className);
        if (c.iconId != 0 && c.className == ui::control_class::kStatic) {
            out.push_back(0xFFFF);  // an icon static names its icon by number
            out.push_back(static_cast<std::uint16_t>(c.iconId));
        } else {
            putString(out, c.text);
        }
        out.push_back(0);  // no creation data
    }
    return out;
}

}  // namespace ardwyn
