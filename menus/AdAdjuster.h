#pragma once
// Keeps a holder clear of the advert banner: while the banner shows, the holder rises to the
// banner's height, taken larger on tall screens.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <cstdint>

namespace engine {
class Camera;
}

class AdAdjuster : public engine::Component {
public:
    static constexpr float TallAspect = 1.85f;
    static constexpr float TallMultiplier = 2.5f;
    static constexpr float NormalMultiplier = 2.0f;

    engine::Ref<engine::SceneObject> holder;
    engine::Ref<engine::Camera> cam;
    float multi = NormalMultiplier;
    int32_t frames = 0;

protected:
    void Update() override;

private:
    void ChooseMultiplier();
};
