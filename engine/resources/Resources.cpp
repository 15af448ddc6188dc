#include "engine/resources/Resources.h"

#include "engine/scene/Log.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr int kLevelsUp = 4;

fs::path ProgramFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

fs::path Discover() {
    if (const char* env = std::getenv("CURBSTORM_ASSETS"); env && *env) {
        return fs::path(env);
    }
    fs::path dir = ProgramFolder();
    for (int i = 0; i <= kLevelsUp && !dir.empty(); ++i) {
        for (const fs::path& candidate :
             {dir / "Assets" / "Resources", dir / "share" / "curbstorm" / "Assets" / "Resources"}) {
            if (fs::is_directory(candidate)) {
                return candidate;
            }
        }
        if (dir == dir.parent_path()) {
            break;
        }
        dir = dir.parent_path();
    }
    return fs::path("Assets") / "Resources";
}

struct RootState {
    std::mutex mutex;
    std::optional<fs::path> root;
};

RootState& State() {
    static RootState state;
    return state;
}

bool StaysInside(std::string_view path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    for (const fs::path& part : fs::path(path)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

const fs::path& Resources::Root() {
    RootState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.root) {
        s.root = Discover();
    }
    return *s.root;
}

void Resources::SetRoot(fs::path root) {
    RootState& s = State();
    std::lock_guard lock(s.mutex);
    s.root = std::move(root);
}

std::optional<fs::path> Resources::Find(std::string_view path,
                                        std::initializer_list<std::string_view> exts) {
    if (!StaysInside(path)) {
        Log::Error("Resources: Find() - '{}' is not a resource path", path);
        return std::nullopt;
    }
    fs::path base = Root() / fs::path(path);
    std::error_code ec;
    if (fs::is_regular_file(base, ec)) {
        return base;
    }
    for (std::string_view ext : exts) {
        fs::path candidate = base;
        candidate += ext;
        if (fs::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>>
Resources::ReadBytes(std::string_view path, std::initializer_list<std::string_view> exts) {
    const auto file = Find(path, exts);
    return file ? ReadFileBytes(*file) : std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    const auto file = Find(path, {".json", ".txt", ".xml", ".csv"});
    return file ? ReadFileText(*file) : std::nullopt;
}

namespace {

struct FallbackLog {
    std::mutex mutex;
    std::vector<std::string> paths;
};

FallbackLog& Gaps() {
    static FallbackLog log;
    return log;
}

} // namespace

void Resources::ReportFallback(std::string_view path, std::string_view without) {
    FallbackLog& log = Gaps();
    {
        std::lock_guard lock(log.mutex);
        // Said once: a gap met every frame neither floods the log nor grows the list.
        if (std::find(log.paths.begin(), log.paths.end(), path) != log.paths.end()) {
            return;
        }
        log.paths.emplace_back(path);
    }
    Log::Warning("Resources: '{}' is not packaged; going on without {}", path, without);
}

std::vector<std::string> Resources::Fallbacks() {
    FallbackLog& log = Gaps();
    std::lock_guard lock(log.mutex);
    return log.paths;
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

std::optional<std::string> ReadFileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace engine
