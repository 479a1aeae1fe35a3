#pragma once
// Option values of the harness programs (ardwyn-sim, ardwyn-strength): whole
// numbers within a range, comma-separated lists, and the message for a bad
// one.

#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace ardwyn::command_line {

// True, with `value` set, when all of `text` is a number from low to high.
inline bool parseNumber(std::string_view text, long long low, long long high, long long& value) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return false;
    value = v;
    return true;
}

// The items between commas, as views into `text`.
inline std::vector<std::string_view> splitList(std::string_view text) {
    std::vector<std::string_view> items;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        items.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return items;
}

// "--players must be 2 to 6, not 7".
inline std::string outOfRange(std::string_view option, long long low, long long high,
                              std::string_view value) {
    return std::string(option) + " must be " + std::to_string(low) + " to " + std::to_string(high) +
           ", not " + std::string(value);
}

// "a, b, c": the names a list option takes.
template <typename Items, typename Name>
std::string namesOf(const Items& items, Name name) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ", ") + std::string(name(item));
    return text;
}

// Says what is wrong with the options on standard error, with where to find
// them; gives the exit status of a bad option, 2.
inline int badOption(std::string_view program, const std::string& what) {
    std::cerr << program << ": " << what << "\n(" << program << " --help lists the options)\n";
    return 2;
}

}  // namespace ardwyn::command_line
