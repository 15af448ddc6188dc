#include "engine/scene/Quality.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kDefaultLevel = 1;
constexpr int kDefaultFrameRate = 60;

struct QualityState {
    int level = kDefaultLevel;
    int targetFrameRate = kDefaultFrameRate;
    std::vector<std::function<void(int, bool)>> listeners;
};

QualityState& State() {
    static QualityState state;
    return state;
}

} // namespace

const std::vector<QualitySettings>& Quality::Levels() {
    static const std::vector<QualitySettings> levels{
        {"Poor", false, 0, 0.75f, 0.5f, false},
        {"Good", false, 0, 1.0f, 1.0f, true},
        {"Beautiful", true, 4, 1.0f, 1.0f, true},
    };
    return levels;
}

std::vector<std::string> Quality::Names() {
    std::vector<std::string> names;
    for (const QualitySettings& q : Levels()) {
        names.push_back(q.name);
    }
    return names;
}

int Quality::Level() {
    return State().level;
}

const QualitySettings& Quality::Current() {
    return Levels()[static_cast<size_t>(State().level)];
}

void Quality::SetLevel(int index, bool applyExpensiveChanges) {
    const int last = static_cast<int>(Levels().size()) - 1;
    State().level = std::clamp(index, 0, last);
    for (const auto& listener : State().listeners) {
        listener(State().level, applyExpensiveChanges);
    }
}

void Quality::OnChanged(std::function<void(int, bool)> listener) {
    State().listeners.push_back(std::move(listener));
}

int Quality::TargetFrameRate() {
    return State().targetFrameRate;
}

void Quality::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}

} // namespace engine
