#pragma once
// Why a coin goes back to its pool; passed on to the coin, nothing depends on it.
#include <cstdint>

enum class CoinDestroyReason : int32_t {
    Default = 0,
    RecycleType = 1,
    PlayerPickup = 2,
    DeleteAll = 3,
};
