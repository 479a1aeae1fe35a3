#include "platform/running_program.h"

#include <system_error>

namespace ardwyn {

std::optional<std::filesystem::path> runningProgramPath() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || path.empty()) return std::nullopt;
    return path;
}

}  // namespace ardwyn
