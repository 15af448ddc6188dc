#pragma once
// The test scene's rider: rides on his loop, and jumps when asked, with his board, his shadow
// shrinking under him while he is up.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace curbstorm {

class TestJump : public engine::Copyable<TestJump> {
public:
    engine::Ref<engine::Transform> board;
    engine::Ref<engine::Transform> shadow;

    // Starts a jump unless one is under way; false when the rider is still in the air.
    bool Jump();
    bool InAir() const { return airTime_ >= 0; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    void PlayOn(engine::Transform& model, bool jump);
    void Place(float height);

    float airTime_ = -1;
};

} // namespace curbstorm
