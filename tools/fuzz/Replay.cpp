// Runs a fuzz target without libFuzzer: each seed, then a fixed number of seeded mutations of it.
// This is the short form that the tests run; scripts/fuzz runs the real fuzzer for minutes.
//
//     fuzz-level-pair [--mutations N] [--seed S] SEED_FILE_OR_FOLDER...
#include "tools/fuzz/FuzzInput.h"
#include "tools/fuzz/Mutator.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultMutations = 200;

struct Options {
    int mutations = kDefaultMutations;
    uint32_t seed = 1;
    std::vector<fs::path> seeds;
};

// The whole text must be a number: "20x" stops at the x and is refused. An int can parse as
// negative, so the sign is checked too.
bool ReadNumber(const char* text, auto& value) {
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc() && end == view.data() + view.size() && value >= 0;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that takes a value must not be the last argument, or the reads of argv[++i]
        // below would pass the end.
        const bool valued = arg == "--mutations" || arg == "--seed";
        if (valued && i + 1 >= argc) {
            return std::nullopt;
        }
        // The && moves i on only when the name matches. arg was taken before that, so it still
        // names the option in the checks below, and the value isn't added as a path.
        if (arg == "--mutations" && !ReadNumber(argv[++i], options.mutations)) {
            return std::nullopt;
        }
        if (arg == "--seed" && !ReadNumber(argv[++i], options.seed)) {
            return std::nullopt;
        }
        if (!valued) {
            options.seeds.emplace_back(arg);
        }
    }
    return options.seeds.empty() ? std::nullopt : std::optional(options);
}

std::vector<std::string> ReadSeeds(const std::vector<fs::path>& paths) {
    std::vector<fs::path> files;
    for (const fs::path& path : paths) {
        if (fs::is_directory(path)) {
            for (const auto& entry : fs::directory_iterator(path)) {
                files.push_back(entry.path());
            }
        } else {
            files.push_back(path);
        }
    }
    // Folders list their entries in no fixed order. Sorting keeps the donors and the sequence of
    // mutations the same from run to run, so a given --seed can repeat a failure.
    std::sort(files.begin(), files.end());
    std::vector<std::string> seeds;
    for (const fs::path& file : files) {
        // Binary mode keeps every byte as stored, including the NUL that splits an input of two
        // documents.
        std::ifstream in(file, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return seeds;
}

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

} // namespace

int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) {
        fmt::print(stderr, "usage: {} [--mutations N] [--seed S] SEED_FILE_OR_FOLDER...\n",
                   argv[0]);
        return 2;
    }
    const std::vector<std::string> seeds = ReadSeeds(options->seeds);
    // Each path that isn't a folder adds a seed, so this is reached only when the folders given
    // are empty. It also keeps the Mutator from having no donors.
    if (seeds.empty()) {
        fmt::print(stderr, "no seed files found\n");
        return 2;
    }
    // One generator serves all seeds in turn, so repeating a later seed's mutations takes the same
    // files and the same --mutations as well as the same --seed.
    curbstorm::fuzz::Mutator mutator(options->seed, seeds);
    for (const std::string& seed : seeds) {
        Run(seed);
        for (int i = 0; i < options->mutations; ++i) {
            // Each mutation starts from the seed itself, not from the one before, so changes don't
            // pile up.
            Run(mutator.Mutate(seed));
        }
    }
    // Reached only if no input ended the process. With the default of 200 mutations it reports 201
    // inputs, the seed itself being one.
    fmt::print("{} seeds, {} inputs each, all survived\n", seeds.size(), options->mutations + 1);
    return 0;
}
