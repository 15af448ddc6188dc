#pragma once
#include <cstdint>

enum class QLAdMobCreationStatus : int32_t { NotCreated = 0, InProgress = 1, Created = 2 };
