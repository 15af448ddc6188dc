#pragma once
// The name of a tutorial tile, which says what the tile asks of the player ("Tutorial Slow
// Jumping"), and the onboarding steps that its gestures log.
#include <cstdint>
#include <string_view>

class TutorialTile {
public:
    // Past this progress through the tile its prompt is on.
    static constexpr float kPromptProgress = 0.35f;

    explicit TutorialTile(std::string_view name)
        : name_(name) {}

    bool StartsWith(std::string_view prefix) const { return name_.starts_with(prefix); }
    bool EndsWith(std::string_view suffix) const { return name_.ends_with(suffix); }
    // A tile that gates the gestures: its name begins "Tutorial" or "Tut".
    bool IsTutorial() const { return !name_.empty() && StartsWith("Tut"); }

    // Logs the onboarding step and raises the stored one, when it is the step stored now.
    static bool LogStep(int32_t stored, int32_t step, const char* value);
    // The speed factor past `from`: (to - t) x rate, and 0 past `to`; `current` before `from`.
    static float SlowDown(float current, float t, float from, float to, float rate);

private:
    std::string_view name_;
};
