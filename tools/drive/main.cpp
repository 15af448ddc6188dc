// curbstorm-drive: plays the game without a window, one command a line from standard input. Only
// `state` writes to standard output; a failed command says why on standard error and ends with 1,
// unless --keep-going. When the game closes itself (its own quit button), the driver ends with 0.
#include "engine/platform/Application.h"
#include "tools/drive/Driver.h"

#include <cstdio>
#include <fmt/format.h>
#include <iostream>
#include <string>

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

int Drive(curbstorm::Driver& driver, bool keepGoing) {
    std::string line;
    std::string error;
    std::string output;
    while (std::getline(std::cin, line)) {
        const auto command = curbstorm::ParseDriveCommand(line, error);
        if (!command && !error.empty()) {
            fmt::print(stderr, "curbstorm-drive: {}\n", error);
            return kFailed;
        }
        if (!command) {
            continue;
        }
        output.clear();
        if (!driver.Run(*command, output, error)) {
            fmt::print(stderr, "curbstorm-drive: {}\n", error);
            if (!keepGoing) {
                return kFailed;
            }
        }
        if (!output.empty()) {
            fmt::print("{}\n", output);
            std::fflush(stdout);
        }
        if (!driver.App().IsRunning()) {
            fmt::print(stderr, "curbstorm-drive: the game closed itself\n");
            return 0; // no frame would come of any later command
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") {
        fmt::print("{}", curbstorm::DriveOptions::Usage());
        return 0;
    }
    auto parsed = curbstorm::DriveOptions::Parse({argv, static_cast<size_t>(argc)});
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        fmt::print(stderr, "curbstorm-drive: {}\n", *problem);
        return kBadUsage;
    }
    std::string error;
    const auto& options = std::get<curbstorm::DriveOptions>(parsed);
    auto driver = curbstorm::Driver::Boot(options, error);
    if (!driver) {
        fmt::print(stderr, "curbstorm-drive: {}\n", error);
        return kFailed;
    }
    return Drive(*driver, options.keepGoing);
}
