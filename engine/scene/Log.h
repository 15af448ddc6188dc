#pragma once
// The log. Messages go to every installed handler with their type and, for errors, a stack trace;
// the console handler is on unless turned off. Safe to call from any thread.
#include <cstdint>
#include <exception>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Assert, Exception };

class Log {
public:
    using Handler = std::function<void(LogType, std::string_view message, std::string_view trace)>;

    template <class... A> static void Info(fmt::format_string<A...> f, A&&... args) {
        Write(LogType::Log, fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A> static void Warning(fmt::format_string<A...> f, A&&... args) {
        Write(LogType::Warning, fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A> static void Error(fmt::format_string<A...> f, A&&... args) {
        Write(LogType::Error, fmt::format(f, std::forward<A>(args)...));
    }
    static void Exception(const std::exception& e, std::string_view where);
    static void CurrentException(std::string_view where);
    static void Write(LogType type, std::string_view message);

    static int AddHandler(Handler handler);
    static void RemoveHandler(int id);
    static void SetConsoleEnabled(bool enabled);
    // Errors, asserts and exceptions logged since the start.
    static uint64_t ErrorCount();
};

std::string_view ToString(LogType type);

} // namespace engine
