/*
 * Writes exceptions to the engine log and keeps a rolling list of lines shown by a text mesh. A
 * dump logs the outer exception first and then, if there is one, the exception nested directly
 * inside it. The on-screen log creates its own scene object on first use, and AddLog rebuilds the
 * whole text from the list on each call.
 */
#include "core/QLDebug.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Font.h"

#include <fmt/format.h>
#include <string>
#include <typeinfo>

namespace {
constexpr const char* kFont = "Fonts/Quicksand-Bold";
constexpr float kTextSize = 0.05f;
const engine::Vec3 kLogPosition{0, 1, 0};
} // namespace

void QLDebug::LogNetworkAction(std::string_view output, bool error) {
    if (error) {
        engine::Log::Warning("[Network]{}", output);
    }
}

void QLDebug::DumpException(const std::exception& exception, DetailStyle style) {
    engine::Log::Exception(exception, "QLDebug");
    engine::Log::Warning("--------- Outer Exception Data ---------");
    DumpDetails(exception, style);
    try {
        // Returns quietly when nothing is nested, which ends the dump. Only one level is
        // unwrapped; an exception nested in the inner one is not logged.
        std::rethrow_if_nested(exception);
    } catch (const std::exception& inner) {
        engine::Log::Warning("--------- Inner Exception Data ---------");
        DumpDetails(inner, style);
    } catch (...) {
        // A nested object that is no std::exception has no message to read, so the heading stands
        // alone.
        engine::Log::Warning("--------- Inner Exception Data ---------");
    }
}

// What the language keeps of an exception: its message and type; no source, trace or site.
void QLDebug::DumpDetails(const std::exception& exception, DetailStyle style) {
    const std::string repeated =
        style == DetailStyle::RepeatedMessage ? fmt::format("Message: {}\n", exception.what()) : "";
    engine::Log::Error("{}Message: {}\nException Type: {}\nSource: \nStrackTrace: \nTargetSite: ",
                       repeated, exception.what(), typeid(exception).name());
}

QLDebug& QLDebug::Instance() {
    // The reference reads as none once the component is gone; the next call then builds a new log
    // with an empty list.
    if (QLDebug* existing = m_Instance.Get()) {
        return *existing;
    }
    engine::SceneObject& object = engine::World::Get().Create("QLDebug");
    object.transform().SetPosition(kLogPosition);
    auto& text = object.AddComponent<engine::TextMesh>();
    text.SetFont(engine::Font::Load(kFont));
    text.SetSize(kTextSize);
    auto& debug = object.AddComponent<QLDebug>();
    debug.m_TextComponent = &text;
    m_Instance = &debug;
    return debug;
}

void QLDebug::AddLog(std::string text) {
    m_LogList.push_back(std::move(text));
    // The 51st line pushes out the first.
    while (m_LogList.size() > MAX_LOGS) {
        m_LogList.pop_front();
    }
    std::string joined;
    for (const std::string& line : m_LogList) {
        joined += joined.empty() ? line : "\n" + line;
    }
    if (engine::TextMesh* component = m_TextComponent.Get()) {
        component->SetText(std::move(joined));
    }
}
