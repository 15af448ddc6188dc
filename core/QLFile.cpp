/*
 * Serves text files from one map in memory, keyed by the exact path text: two spellings of a path
 * are two files, and a second write replaces the first.
 */
#include "core/QLFile.h"

#include <stdexcept>

std::map<std::string, std::string, std::less<>>& QLFile::Files() {
    // Built on the first call, so it is ready even for callers that run during static
    // initialization.
    static std::map<std::string, std::string, std::less<>> files;
    return files;
}

void QLFile::WriteAllText(std::string_view path, std::string_view contents) {
    Files().insert_or_assign(std::string(path), std::string(contents));
}

std::string QLFile::ReadAllText(std::string_view path) {
    const auto it = Files().find(path);
    if (it == Files().end()) {
        throw std::out_of_range("QLFile: no file was written at \"" + std::string(path) + "\"");
    }
    return it->second;
}

bool QLFile::Exists(std::string_view path) {
    return Files().find(path) != Files().end();
}
