/*
 * Keeps the moments, spans and slow frames of a launch and writes them out. Frames within the
 * limit are not stored: they live on only in their span's totals. Names are looked up by linear
 * search in vectors, which keeps the order of first use for the JSON.
 */
#include "tools/bench/LoadingTimeline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace curbstorm {

namespace {

double Rounded(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

} // namespace

void FrameSpan::Add(const LoadingFrame& frame) {
    if (frames == 0) {
        // A frame carries the time of its end, so the start is worked back: an end at 2.5 s after
        // 100 ms gives 2.4 s.
        startSeconds = frame.atSeconds - frame.ms / 1000.0;
    }
    ++frames;
    // A frame of exactly 50 ms is not slow; LoadingTimeline::Add draws the same line.
    if (frame.ms > kSlowMs) {
        ++slowFrames;
    }
    if (frame.ms > worstMs) {
        worstMs = frame.ms;
        worstAtSeconds = frame.atSeconds;
    }
}

void LoadingTimeline::Add(LoadingFrame frame) {
    if (frame.ms > FrameSpan::kSlowMs) {
        slow_.push_back(std::move(frame));
    }
}

void LoadingTimeline::Mark(const std::string& name, double atSeconds) {
    if (!At(name)) {
        marks_.emplace_back(name, atSeconds);
    }
}

std::optional<double> LoadingTimeline::At(const std::string& name) const {
    const auto it = std::find_if(marks_.begin(), marks_.end(),
                                 [&name](const auto& mark) { return mark.first == name; });
    return it == marks_.end() ? std::nullopt : std::optional<double>(it->second);
}

// Creates the span on first use. The reference is good only until another new name is added, as
// the vector may then move its elements.
FrameSpan& LoadingTimeline::Span(const std::string& name) {
    const auto it = std::find_if(spans_.begin(), spans_.end(),
                                 [&name](const auto& span) { return span.first == name; });
    if (it != spans_.end()) {
        return it->second;
    }
    return spans_.emplace_back(name, FrameSpan{}).second;
}

void LoadingTimeline::ListSlowFrames() const {
    for (const LoadingFrame& frame : slow_) {
        const std::string bar = frame.bar < 0 ? "" : fmt::format(", bar {:.3f}", frame.bar);
        fmt::print(stderr, "slow frame at {:.3f} s: {:.1f} ms ({:.1f} logic), {}{}; made: [{}]\n",
                   frame.atSeconds, frame.ms, frame.logicMs, frame.phase, bar,
                   fmt::join(frame.firstUses, ", "));
    }
}

// Suffixes keep the keys apart: the mark "playPressed" becomes "playPressedS", the span "hub"
// gives "hubWorstMs". Noted figures keep their key as it is, and a repeated one ends with its last
// value.
std::string LoadingTimeline::Json() const {
    nlohmann::ordered_json json;
    for (const auto& [name, at] : marks_) {
        json[name + "S"] = Rounded(at);
    }
    for (const auto& [name, span] : spans_) {
        json[name + "Frames"] = span.frames;
        json[name + "WorstMs"] = Rounded(span.worstMs);
        json[name + "WorstAtS"] = Rounded(span.worstAtSeconds);
        json[name + "SlowFrames"] = span.slowFrames;
    }
    for (const auto& [key, value] : figures_) {
        json[key] = Rounded(value);
    }
    return json.dump();
}

} // namespace curbstorm
