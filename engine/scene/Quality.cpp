#include "engine/scene/Quality.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kDefaultLevel = Quality::kGood;
constexpr int kDefaultFrameRate = 60;
// "Poor" draws the fogged world 50 ahead in the run's fog, which leaves out near half of its
// triangles, without the outlines' second pass, and a fifth of the 3-D picture's pixels; the
// screens keep the window's.
constexpr float kPoorFogReach = 0.385f;
constexpr float kPoorRenderScale = 0.45f;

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
        {"Poor", false, 0, kPoorRenderScale, 0.5f, false, kPoorFogReach, true, false},
        {"Good", false, 0, 1.0f, 1.0f, true, 0, false, true},
        {"Beautiful", true, 4, 1.0f, 1.0f, true, 0, false, true},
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
