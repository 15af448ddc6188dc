#pragma once
// A button's receiver that ignores every press.
#include "engine/scene/Component.h"

#include <string_view>

class QLButtonHandler : public engine::Copyable<QLButtonHandler> {
public:
    void MouseDown(std::string_view /*buttonName*/) {}
};
