#pragma once
// Where a screen shows a 3-D model: a holder far from the track with a camera of its own, which
// sees only the menus' model layer and draws into the window rectangle of a UI object, while that
// object is on screen.
//
//     ModelStage& stage = ModelStage::Build("DeathStage", standArea.transform(), {0.5f, 0.6f});
//     copy.transform().SetParent(&stage.Holder->transform(), false);
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <string>

class ModelStage : public engine::Component {
public:
    static constexpr int Layer = 9;
    static constexpr float FieldOfView = 30;

    // The UI object, and the rectangle round its origin in its local units, that the model fills.
    engine::Ref<engine::SceneObject> Window;
    engine::Vec2 WindowSize{0};
    engine::Ref<engine::Camera> View;
    // The model's parent.
    engine::Ref<engine::SceneObject> Holder;

    // A stage at `place` in the world, framing a model about `height` tall.
    static ModelStage& Build(const std::string& name, engine::Transform& window,
                             engine::Vec2 windowSize, engine::Vec3 place, float height);
    // Places the view now.
    void Apply();

protected:
    void LateUpdate() override { Apply(); }
};
