#pragma once

namespace engine {

enum class Ease { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

// Eased progress of t in 0..1.
float Evaluate(Ease ease, float t);

} // namespace engine
