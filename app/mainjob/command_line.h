#pragma once
// Option values of the harness programs (ardwyn-sim, ardwyn-strength): whole
// numbers within a range, and comma-separated lists.

#include <charconv>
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

}  // namespace ardwyn::command_line
