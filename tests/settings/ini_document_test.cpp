// The ini format in memory: lookup rules, in-place edits, number parsing.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "settings/ini_file.h"

namespace ardwyn {
namespace {

using namespace std::string_literals;

struct LookupCase {
    const char* what;
    std::string text;
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

TEST(IniDocumentFind, FollowsTheLookupRules) {
    const LookupCase cases[] = {
        {"exact", "[SPEED]\r\nPlaySpeed:=7\r\n", "SPEED", "PlaySpeed:", "7"},
        {"names without case", "[speed]\r\nPLAYSPEED:=7\r\n", "SPEED", "PlaySpeed:", "7"},
        {"blanks around =", "[A]\n  key \t=  some value \t\n", "A", "key", "some value"},
        {"blanks in header", "[ A ]\nk=1\n", "a", "k", "1"},
        {"only the first = splits", "[A]\nk=a=b\n", "A", "k", "a=b"},
        {"empty value", "[A]\nk=\n", "A", "k", ""},
        {"quotes keep outer blanks", "[A]\nk=\" x \"\n", "A", "k", " x "},
        {"single quote is text", "[A]\nk=\"x\n", "A", "k", "\"x"},
        {"value ends at NUL", "[A]\nk=ab\0cd\n"s, "A", "k", "ab"},
        {"no final line break", "[A]\nk=1", "A", "k", "1"},
        {"LF only", "[A]\nk=1\n", "A", "k", "1"},
        {"UTF-8 mark skipped", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "A", "k", "1"},
        {"first duplicate wins", "[A]\nk=1\nk=2\n", "A", "k", "1"},
        {"repeated section searched", "[A]\nx=1\n[B]\nk=3\n[a]\nk=2\n", "A", "k", "2"},
        {"comment ;", "[A]\n;k=1\n", "A", "k", std::nullopt},
        {"comment #", "[A]\n  #k=1\n", "A", "k", std::nullopt},
        {"other section", "[A]\nx=1\n[B]\nk=1\n", "A", "k", std::nullopt},
        {"before any section", "k=1\n[A]\nx=1\n", "A", "k", std::nullopt},
        {"key lacking colon", "[SPEED]\nPlaySpeed=5\n", "SPEED", "PlaySpeed:", std::nullopt},
        {"a bare [ ends the section", "[A]\n\x01\x02\xFF]]\n=\n[\nk=1\n", "A", "k", std::nullopt},
        {"garbage then key", "[A]\n\x01\x02\xFF]]\n=\nk=1\n", "A", "k", "1"},
        {"UTF-16 not understood", "\xFF\xFE[\0A\0]\0\n\0k\0=\0001\0"s, "A", "k", std::nullopt},
        {"empty key never found", "[A]\n=1\n", "A", "", std::nullopt},
    };
    for (const LookupCase& c : cases) {
        EXPECT_EQ(IniDocument::parse(c.text).find(c.section, c.key), c.expected) << c.what;
    }
}

struct EditCase {
    const char* what;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

TEST(IniDocumentSet, ChangesOnlyTheLineItSets) {
    const EditCase cases[] = {
        {"replace in place", "[A]\r\nk=1\r\nm=2\r\n", "A", "k", "5", "[A]\r\nk=5\r\nm=2\r\n"},
        {"replace without case, caller's spelling", "[a]\nK = 1\n", "A", "k", "5", "[a]\nk=5\n"},
        {"only the first duplicate", "[A]\nk=1\nk=2\n", "A", "k", "9", "[A]\nk=9\nk=2\n"},
        {"append after last key of section", "[A]\nk=1\n\n; about B\n[B]\nz=0\n", "A", "n", "2",
         "[A]\nk=1\nn=2\n\n; about B\n[B]\nz=0\n"},
        {"append into empty section", "[A]\n[B]\n", "A", "k", "1", "[A]\nk=1\n[B]\n"},
        {"append into first of repeated sections", "[A]\nx=1\n[B]\n[A]\ny=2\n", "A", "k", "1",
         "[A]\nx=1\nk=1\n[B]\n[A]\ny=2\n"},
        {"commented key is not the key", "[A]\n;k=1\n", "A", "k", "2", "[A]\nk=2\n;k=1\n"},
        {"new section at the end", "[A]\nk=1\n", "B", "x", "1", "[A]\nk=1\n[B]\nx=1\n"},
        {"missing final line break added", "[A]\nk=1", "B", "x", "1", "[A]\nk=1\n[B]\nx=1\n"},
        {"last section extended", "[A]\nk=1", "A", "x", "1", "[A]\nk=1\nx=1\n"},
        {"new file uses CRLF", "", "A", "k", "1", "[A]\r\nk=1\r\n"},
        {"first line ending wins for new lines", "[A]\r\nk=1\nm=2\r\n", "A", "n", "3",
         "[A]\r\nk=1\nm=2\r\nn=3\r\n"},
        {"mixed endings kept", "[A]\r\nk=1\nm=2\r\n", "A", "k", "3", "[A]\r\nk=3\nm=2\r\n"},
        {"UTF-8 mark kept", "\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "2", "\xEF\xBB\xBF[A]\nk=2\n"},
        {"garbage kept", "\x01\xFF\x7F\n[A]\nk=1\n", "A", "k", "2", "\x01\xFF\x7F\n[A]\nk=2\n"},
        {"outer blanks quoted", "", "A", "k", " x", "[A]\r\nk=\" x\"\r\n"},
        {"quoted text quoted again", "", "A", "k", "\"x\"", "[A]\r\nk=\"\"x\"\"\r\n"},
    };
    for (const EditCase& c : cases) {
        IniDocument doc = IniDocument::parse(c.before);
        doc.set(c.section, c.key, c.value);
        EXPECT_EQ(doc.serialise(), c.after) << c.what;
    }
}

TEST(IniDocumentSet, EveryWritableValueReadsBackUnchanged) {
    const char* values[] = {
        "",       "plain", " lead",           "trail\t", "\"quoted\"",           "'q'",
        "\"half", "a=b=c", "; not a comment", "[x]",     "C:\\My Sounds\\d.wav", "\xC3\xA9"};
    for (const char* value : values) {
        IniDocument doc = IniDocument::parse("[A]\nk=old\n");
        doc.set("A", "k", value);
        EXPECT_EQ(IniDocument::parse(doc.serialise()).find("A", "k"), value) << value;
    }
}

TEST(IniDocument, UntouchedTextSerialisesToTheSameBytes) {
    const std::string texts[] = {"",           "[A]\r\nk=1\r\n", "\xEF\xBB\xBFx\ny",
                                 "no newline", "\n\n\r\n",       "a\rb\r\n"};
    for (const std::string& text : texts) {
        EXPECT_EQ(IniDocument::parse(text).serialise(), text);
    }
}

TEST(LeadingInt, ReadsTheLeadingDecimalNumberAndClamps) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"--5", 0},
        {"42", 42},
        {"12abc", 12},
        {"+3", 3},
        {"-7", -7},
        {" 5", 5},
        {"0x10", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999999999", INT_MAX},
        {"-99999999999999999999999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leadingInt(c.text), c.expected) << c.text;
    }
}

TEST(IniAssignmentValidity, RefusesWhatWouldBreakTheLineStructure) {
    const struct {
        const char* what;
        std::string section;
        std::string key;
        std::string value;
        bool valid;
    } cases[] = {
        {"ordinary", "SPEED", "PlaySpeed:", "2", true},
        {"blanks inside value", "A", "k", "a b", true},
        {"empty section", "", "k", "1", false},
        {"empty key", "A", "", "1", false},
        {"line break in value", "A", "k", "a\nb", false},
        {"CR in key", "A", "k\r", "1", false},
        {"NUL in value", "A", "k", "a\0b"s, false},
        {"= in key", "A", "k=", "1", false},
        {"] in section", "A]", "k", "1", false},
        {"key reads as comment", "A", ";k", "1", false},
        {"key reads as section", "A", "[k", "1", false},
        {"outer blank in key", "A", " k", "1", false},
        {"outer blank in section", "A\t", "k", "1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidIniAssignment(c.section, c.key, c.value), c.valid) << c.what;
    }
}

}  // namespace
}  // namespace ardwyn
