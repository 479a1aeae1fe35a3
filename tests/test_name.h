#pragma once
// Readable names for the cases of parameterised tests: "red off by one"
// becomes "red_off_by_one", a name GoogleTest and ctest accept.

#include <cctype>
#include <string>
#include <string_view>

namespace ardwyn::test {

inline std::string caseName(std::string_view description) {
    std::string name;
    bool gap = false;
    for (const char ch : description) {
        if (std::isalnum(static_cast<unsigned char>(ch)) != 0) {
            if (gap && !name.empty()) name += '_';
            name += ch;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name.empty() ? "case" : name;
}

}  // namespace ardwyn::test
