// The in-memory dialog template the Win32 backend hands to the system.

#include <gtest/gtest.h>

#include "framework/dialog_template_bytes.h"
#include "resources/ui/resource_ids.h"

namespace ardwyn {
namespace {

namespace styles = ui::styles;

// Reads the words back in the order the system does.
class Reader {
  public:
    explicit Reader(std::vector<std::uint16_t> words) : words_(std::move(words)) {}
    std::uint16_t word() { return at_ < words_.size() ? words_[at_++] : 0xDEAD; }
    std::uint32_t dword() {
        const std::uint32_t low = word();
        return low | (static_cast<std::uint32_t>(word()) << 16);
    }
    std::u16string string() {
        std::u16string s;
        while (at_ < words_.size() && words_[at_] != 0) s.push_back(static_cast<char16_t>(word()));
        word();
        return s;
    }
    void alignDword() {
        if (at_ % 2 != 0) word();
    }
    [[nodiscard]] bool atEnd() const { return at_ == words_.size(); }

  private:
    std::vector<std::uint16_t> words_;
    std::size_t at_ = 0;
};

TEST(DialogTemplateWords, HeaderAndEveryControlReadBack) {
    const ui::DialogTemplate* main = ui::findDialogTemplate(ui::ids::kMainDialog);
    ASSERT_NE(main, nullptr);
    Reader r(dialogTemplateWords(*main));
    EXPECT_EQ(r.dword(), main->style | styles::kDsSetFont);
    EXPECT_EQ(r.dword(), main->exStyle);
    EXPECT_EQ(r.word(), main->controls.size());
    EXPECT_EQ(r.word(), 0);  // x
    EXPECT_EQ(r.word(), 0);  // y
    EXPECT_EQ(r.word(), main->units.width);
    EXPECT_EQ(r.word(), main->units.height);
    EXPECT_EQ(r.word(), 0);      // menu: built at run time
    EXPECT_EQ(r.string(), u"");  // the system's dialog class
    EXPECT_EQ(r.string(), utf8ToUtf16(main->caption));
    EXPECT_EQ(r.word(), main->fontPoints);
    EXPECT_EQ(r.string(), u"MS Sans Serif");
    for (const ui::ControlTemplate& c : main->controls) {
        r.alignDword();
        EXPECT_EQ(r.dword(), c.style) << c.id;
        EXPECT_EQ(r.dword(), 0u);
        EXPECT_EQ(r.word(), c.units.x) << c.id;
        EXPECT_EQ(r.word(), c.units.y) << c.id;
        EXPECT_EQ(r.word(), c.units.width) << c.id;
        EXPECT_EQ(r.word(), c.units.height) << c.id;
        EXPECT_EQ(r.word(), static_cast<std::uint16_t>(c.id));
        EXPECT_EQ(r.string(), utf8ToUtf16(c.className)) << c.id;
        EXPECT_EQ(r.string(), utf8ToUtf16(c.text)) << c.id;
        EXPECT_EQ(r.word(), 0);  // no creation data
    }
    EXPECT_TRUE(r.atEnd());
}

TEST(DialogTemplateWords, OwnClassAndIconStatic) {
    ui::DialogTemplate d;
    d.windowClass = "libBRDlg";
    d.caption = "X";
    ui::ControlTemplate icon;
    icon.className = ui::control_class::kStatic;
    icon.iconId = 128;
    icon.style = styles::kChild | styles::kSsIcon;
    d.controls.push_back(icon);
    Reader r(dialogTemplateWords(d));
    EXPECT_EQ(r.dword(), d.style);  // no font face: no font in the template
    r.dword();
    EXPECT_EQ(r.word(), 1);
    for (int i = 0; i < 4; ++i) r.word();
    EXPECT_EQ(r.word(), 0);
    EXPECT_EQ(r.string(), u"libBRDlg");
    EXPECT_EQ(r.string(), u"X");
    r.alignDword();
    r.dword();
    r.dword();
    for (int i = 0; i < 4; ++i) r.word();
    EXPECT_EQ(r.word(), 0xFFFF);  // kStaticId
    EXPECT_EQ(r.string(), u"Static");
    EXPECT_EQ(r.word(), 0xFFFF);  // the icon by number
    EXPECT_EQ(r.word(), 128);
    EXPECT_EQ(r.word(), 0);
    EXPECT_TRUE(r.atEnd());
}

TEST(Utf8ToUtf16, ValidAndBrokenSequences) {
    struct Case {
        const char* name;
        std::string in;
        std::u16string out;
    };
    const Case cases[] = {
        {"ascii", "Ardwyn 1.1", u"Ardwyn 1.1"},
        {"two bytes", "\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
        {"four bytes", "\xF0\x9F\x8E\xB2", u"\U0001F3B2"},
        {"cut short at the end", "a\xE2\x82", u"a\uFFFD\uFFFD"},
        {"stray continuation", "\x80z", u"\uFFFDz"},
        {"surrogate encoded", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToUtf16(c.in), c.out) << c.name;
}

}  // namespace
}  // namespace ardwyn
