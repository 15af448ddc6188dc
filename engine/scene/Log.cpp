#include "engine/scene/Log.h"

#include <atomic>
#include <execinfo.h>
#include <map>
#include <mutex>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <vector>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Handler> handlers;
    int nextId = 1;
    bool console = true;
    std::atomic<uint64_t> errors{0};
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::logger& Console() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("curbstorm");
        l->set_pattern("%^[%l]%$ %v");
        return l;
    }();
    return *logger;
}

spdlog::level::level_enum Level(LogType type) {
    switch (type) {
    case LogType::Log:
        return spdlog::level::info;
    case LogType::Warning:
        return spdlog::level::warn;
    default:
        return spdlog::level::err;
    }
}

bool IsError(LogType type) {
    return type != LogType::Log && type != LogType::Warning;
}

std::string StackTrace() {
    constexpr int kFrames = 32;
    void* frames[kFrames];
    const int count = backtrace(frames, kFrames);
    char** symbols = backtrace_symbols(frames, count);
    std::string trace;
    for (int i = 2; symbols && i < count; ++i) {
        trace += symbols[i];
        trace += '\n';
    }
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): backtrace_symbols hands back malloc'd memory
    free(static_cast<void*>(symbols));
    return trace;
}

} // namespace

std::string_view ToString(LogType type) {
    switch (type) {
    case LogType::Log:
        return "info";
    case LogType::Warning:
        return "warning";
    case LogType::Error:
        return "error";
    case LogType::Assert:
        return "assert";
    case LogType::Exception:
        return "exception";
    }
    return "info";
}

void Log::Write(LogType type, std::string_view message) {
    LogState& s = State();
    const std::string trace = IsError(type) ? StackTrace() : std::string();
    if (IsError(type)) {
        ++s.errors;
    }
    std::vector<Handler> handlers;
    bool console = false;
    {
        std::lock_guard lock(s.mutex);
        console = s.console;
        for (const auto& [id, handler] : s.handlers) {
            handlers.push_back(handler);
        }
    }
    if (console) {
        Console().log(Level(type), "{}", message);
    }
    // Outside the lock, so that a handler may log in turn.
    for (const Handler& handler : handlers) {
        handler(type, message, trace);
    }
}

void Log::Exception(const std::exception& e, std::string_view where) {
    Write(LogType::Exception, fmt::format("{}: {}", where, e.what()));
}

void Log::CurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& e) {
        Exception(e, where);
    } catch (...) {
        Write(LogType::Exception, fmt::format("{}: unknown exception", where));
    }
}

int Log::AddHandler(Handler handler) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.handlers.emplace(id, std::move(handler));
    return id;
}

void Log::RemoveHandler(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.handlers.erase(id);
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

uint64_t Log::ErrorCount() {
    return State().errors.load();
}

} // namespace engine
