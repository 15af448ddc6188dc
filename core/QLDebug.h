#pragma once
// The game's log facade. Plain trace texts (Log with a text) are dropped; objects, warnings and
// errors go to the engine log. The on-screen log keeps the last MAX_LOGS lines in a text.
#include "engine/scene/Component.h"
#include "engine/scene/Log.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/TextMesh.h"

#include <concepts>
#include <deque>
#include <exception>
#include <string>
#include <string_view>

class QLDebug : public engine::Component {
public:
    static constexpr size_t MAX_LOGS = 50;

    static void Log(std::string_view) {}
    template <class T>
        requires(!std::convertible_to<const T&, std::string_view>)
    static void Log(const T& object) {
        engine::Log::Info("{}", object);
    }
    static void LogWarning(std::string_view text) { engine::Log::Warning("{}", text); }
    static void LogError(std::string_view text) { engine::Log::Error("{}", text); }
    static void LogUIAction(std::string_view) {}
    static void LogIOAction(std::string_view) {}
    static void LogUnitTest(std::string_view) {}
    static void LogNetworkAction(std::string_view) {}
    static void LogNetworkAction(std::string_view output, bool error);
    // The exception, then its details and those of the exception nested in it. The older shared
    // copy wrote the message line twice; its dumps keep that form.
    enum class DetailStyle { Plain, RepeatedMessage };
    static void DumpException(const std::exception& exception,
                              DetailStyle style = DetailStyle::Plain);

    // The on-screen log, made on first use.
    static QLDebug& Instance();
    void AddLog(std::string text);
    const std::deque<std::string>& Lines() const { return m_LogList; }

    engine::Ref<engine::TextMesh> m_TextComponent;

private:
    static void DumpDetails(const std::exception& exception, DetailStyle style);

    static inline engine::Ref<QLDebug> m_Instance;
    std::deque<std::string> m_LogList;
};
