#pragma once
// Standard and math headers that nearly every file uses; kept small so that edits stay fast.
#include <algorithm>
#include <array>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
