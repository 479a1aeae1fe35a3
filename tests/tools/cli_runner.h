#pragma once
// Runs the ardwyn-cli binary with arguments as a shell would and collects its
// standard output and exit code (standard error is dropped, or with
// `withErrors` collected after the output).

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace ardwyn {

struct CliRun {
    int exitCode = -1;
    std::string out;
};

inline CliRun runCli(const std::string& arguments, bool withErrors = false) {
    const std::string command =
        std::string(ARDWYN_CLI) + " " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    CliRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) result.out += buffer.data();
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace ardwyn
