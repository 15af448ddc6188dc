#pragma once
// The scene's holder of the fixed-text classes; it does nothing itself.
#include "engine/scene/Component.h"

class GameTextValues : public engine::Component {};
