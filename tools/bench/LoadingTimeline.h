#pragma once
// The loads that a player waits through, as they are seen: frames of real time from the loading
// scene on, the background load of the game scene and its switch, the hub's first second, the
// first run's start, and the editor's test run. Each frame is timed whole (logic and drawing,
// finished); a slow one is listed with its phase and what the renderer made in it.
#include <optional>
#include <string>
#include <vector>

namespace curbstorm {

struct LoadingFrame {
    double atSeconds = 0; // since the process started, at the frame's end
    double ms = 0;
    double logicMs = 0;
    std::string phase;
    float bar = -1; // the loading bar's width; -1 outside the loading scene
    std::vector<std::string> firstUses;
};

// A stretch of frames: its worst, and how many were slower than kSlowMs.
struct FrameSpan {
    static constexpr double kSlowMs = 50;
    double startSeconds = -1;
    double worstMs = 0;
    double worstAtSeconds = -1;
    int frames = 0;
    int slowFrames = 0;
    void Add(const LoadingFrame& frame);
};

class LoadingTimeline {
public:
    void Add(LoadingFrame frame);
    // A moment by name, the first time it is reached.
    void Mark(const std::string& name, double atSeconds);
    std::optional<double> At(const std::string& name) const;
    // Any other figure, by its JSON key.
    void Note(const std::string& key, double value) { figures_.emplace_back(key, value); }
    FrameSpan& Span(const std::string& name);
    // Each slow frame, one line each, on standard error.
    void ListSlowFrames() const;
    // One line of JSON: the moments in seconds, each span's worst frame and its slow frames.
    std::string Json() const;

private:
    std::vector<LoadingFrame> slow_;
    std::vector<std::pair<std::string, double>> marks_;
    std::vector<std::pair<std::string, FrameSpan>> spans_;
    std::vector<std::pair<std::string, double>> figures_;
};

} // namespace curbstorm
