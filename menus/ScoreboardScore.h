#pragma once
// Writes the best score into its texts every frame: "Hi-Score:  1,234,567".
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

#include <vector>

namespace engine {
class TextMesh;
}

class ScoreboardScore : public engine::Component {
public:
    static constexpr const char* Caption = "Hi-Score:  ";

    std::vector<engine::Ref<engine::TextMesh>> texts;

protected:
    void Update() override;
};
