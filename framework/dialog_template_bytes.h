#pragma once
// A dialog template in the windowing system's in-memory layout (the classic
// DLGTEMPLATE followed by its DLGITEMTEMPLATE records), built from the same
// ui::DialogTemplate data the headless backend reads, so the two backends can
// never drift apart. Words are little-endian 16-bit units; strings UTF-16.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "resources/ui/dialog_template.h"

namespace ardwyn {

// The template as 16-bit words, ready to hand to the system (align the
// buffer on 4 bytes). The menu is not part of it: the backend builds the menu
// bar from ui::MenuTemplate itself.
[[nodiscard]] std::vector<std::uint16_t> dialogTemplateWords(const ui::DialogTemplate& dialog);

// UTF-8 to UTF-16; invalid bytes become U+FFFD.
[[nodiscard]] std::u16string utf8ToUtf16(std::string_view text);

}  // namespace ardwyn
