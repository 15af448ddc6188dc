#pragma once
// Tag tests on components.
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class GenericExtensions {
public:
    // Whether the component's object bears any of the tags.
    static bool CompareTags(const engine::Component& component,
                            const std::vector<std::string>& tags);
};
