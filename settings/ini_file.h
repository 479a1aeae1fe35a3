#pragma once
// Profile-style ini files, read and written the way the Windows profile calls
// behave, without needing them.
//
// Format as read:
// - A line whose first non-blank character is '[' opens a section; its name is
//   the text up to the first ']' (or the line's end), blanks trimmed.
// - A line whose first non-blank character is ';' or '#' is a comment.
// - Any other line holding '=' is a key line: the key is the text before the
//   first '=', the value the text after it, both with blanks (space, tab)
//   trimmed. A value wrapped in one pair of matching quotes (' or ") loses
//   them, so a value with outer blanks can be stored quoted.
// - Other lines (blank, garbage, key lines before the first section) are
//   ignored on reading and kept verbatim on writing.
// - Section and key names compare without regard to ASCII case. Duplicate
//   keys: the first one wins, also across repeated sections of one name.
// - Line endings may be CRLF or LF; a UTF-8 byte-order mark is skipped. A file
//   with a UTF-16 byte-order mark is not understood: it reads as empty and is
//   never rewritten.
//
// Writing rewrites the whole file through a new file of a unique name beside
// it, flushed to disk and renamed over the old one, so the old file stays
// intact when anything fails; the file keeps its permissions. A read-only
// file is refused; a folder that takes no new file gets an in-place write.
// The read-modify-write of each save holds a lock that leaves no file behind
// (ini_storage::SaveLock), so copies of the program saving at once never drop
// each other's keys. Only the lines being set change; everything else keeps
// its bytes. A new file uses CRLF; an existing one keeps its first line ending.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ardwyn {

// Longest text a read hands back, in bytes (a UTF-8 sequence is never split).
inline constexpr std::size_t kMaxIniText = 32767;
// Larger files are treated as unreadable rather than loaded into memory.
inline constexpr std::size_t kMaxIniFileBytes = 16u * 1024u * 1024u;

struct IniAssignment {
    std::string section;
    std::string key;
    std::string value;
};

// A key of a section, as looked up (names compare without regard to case).
struct IniKey {
    std::string_view section;
    std::string_view key;
};

// What a line of the file is, as the reader sees it.
enum class IniLineKind { Other, Section, Key };

// One file's lines, held so that a rewrite reproduces untouched lines exactly.
class IniDocument {
  public:
    [[nodiscard]] static IniDocument parse(std::string_view bytes);

    // The stored value (unquoted, cut at a NUL byte), or nothing when absent.
    [[nodiscard]] std::optional<std::string> find(std::string_view section,
                                                  std::string_view key) const;
    // find() of every key, in one pass over the lines.
    [[nodiscard]] std::vector<std::optional<std::string>> findAll(
        std::span<const IniKey> keys) const;

    // Replaces the first line of the key in place, or adds it after the last
    // key line of the first section of that name, or appends a new section at
    // the end. Names and value must pass isValidIniAssignment.
    void set(std::string_view section, std::string_view key, std::string_view value);

    [[nodiscard]] std::string serialise() const;
    [[nodiscard]] bool isUtf16() const { return utf16_; }

  private:
    struct Line {
        // One section or key line, or a run of other lines (blank, comments,
        // garbage) joined with their own line endings.
        std::string text;
        std::string eol;  // "\r\n", "\n", or empty on a last line without one
        IniLineKind kind = IniLineKind::Other;
    };
    void append(std::string text);

    std::vector<Line> lines_;
    std::string newline_ = "\r\n";
    bool bom_ = false;
    bool utf16_ = false;
};

// Why an assignment cannot be written, or empty when it can: a name or value
// that would break the line structure (empty names, line breaks, NUL, '=' in a
// key, ']' in a section, outer blanks in a name, a key that reads as a comment
// or section).
[[nodiscard]] std::string_view unwritableReason(std::string_view section, std::string_view key,
                                                std::string_view value);
[[nodiscard]] bool isValidIniAssignment(std::string_view section, std::string_view key,
                                        std::string_view value);

// The leading decimal number of `text`: optional sign, then digits; 0 when
// there is none; clamped to the range of int.
[[nodiscard]] int leadingInt(std::string_view text);

// What reading a whole file found. Missing: no file (not a problem: the
// defaults apply). The others but Read leave an empty document.
enum class IniRead { Missing, Read, TooLarge, Unreadable, Utf16 };

struct IniFile {
    IniRead state = IniRead::Missing;
    IniDocument document;
};

// The file read and parsed once, for any number of lookups.
[[nodiscard]] IniFile readIniFile(const std::string& file);
// Why a file that is there gave no values, in a few words ("it is larger
// than 16 MiB"); empty for Missing and Read.
[[nodiscard]] std::string iniReadProblem(IniRead state);

// A stored value read as a number (its leading one) or as a text (at most
// kMaxIniText bytes); the default when the key was absent.
[[nodiscard]] int iniIntValue(const std::optional<std::string>& stored, int defaultValue);
[[nodiscard]] std::string iniTextValue(const std::optional<std::string>& stored,
                                       std::string_view defaultValue);

// File access, one whole read per call. Paths are UTF-8. A missing or
// unreadable file reads as empty.
[[nodiscard]] std::optional<std::string> readIniValue(const std::string& file,
                                                      std::string_view section,
                                                      std::string_view key);
[[nodiscard]] int readIniInt(const std::string& file, std::string_view section,
                             std::string_view key, int defaultValue);
[[nodiscard]] std::string readIniText(const std::string& file, std::string_view section,
                                      std::string_view key, std::string_view defaultValue);

// What a save did: whether the writable assignments reached the file, which
// keys were left out because they cannot be written, and why not everything
// was stored.
struct IniWriteResult {
    bool stored = false;
    std::vector<std::string> refusedKeys;
    std::string error;  // empty when everything was stored

    [[nodiscard]] bool ok() const { return stored && refusedKeys.empty(); }
    IniWriteResult& failed(std::string_view reason) {
        stored = false;
        if (!error.empty()) error += "; ";
        error.append(reason);
        return *this;
    }
};

// Each returns false, leaving the file as it was, when the assignment is
// invalid, the existing file cannot be read, or the new one cannot be stored.
// A missing file is created (its folder must exist).
bool writeIniText(const std::string& file, std::string_view section, std::string_view key,
                  std::string_view value);
bool writeIniInt(const std::string& file, std::string_view section, std::string_view key,
                 int value);
// All writable assignments in order, stored at once; one that cannot be
// written is left out (its key keeps its old value) and does not block the
// others.
IniWriteResult writeIniValues(const std::string& file, std::span<const IniAssignment> assignments);

}  // namespace ardwyn
