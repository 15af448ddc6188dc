#pragma once
// The coin of a timed event: handed out in place of a plain coin now and then, and it does not
// spin.
#include "run/Coin.h"

class EventCoin : public engine::Copyable<EventCoin, Coin> {
public:
    bool canRotate() const override { return false; }
};
