#pragma once
// Mixes the weighted poses of several clips into the transforms they move. Each transform is a
// channel with the pose it had when bound; where the weights of a property sum to less than one,
// the remainder is that rest pose, and where they sum to more, they are scaled down to one. A
// property that no playing clip moves is left as it is.
#include "engine/animation/AnimationClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Tracked.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace engine {

class PoseBlender {
public:
    // The channel of `target`, made on first use.
    int Bind(Transform& target);
    void Clear() { channels_.clear(); }
    size_t ChannelCount() const { return channels_.size(); }

    // Starts a pose: nothing contributes yet.
    void Begin();
    void AddPosition(int channel, const Vec3& value, float weight);
    void AddRotation(int channel, const Quat& value, float weight);
    void AddScale(int channel, const Vec3& value, float weight);
    // A clip of no weight that moves the property: it stands at the rest pose unless others move
    // it.
    void Touch(int channel, CurveProperty property);
    // Writes what was added to the transforms that still exist; untouched properties keep theirs.
    void Apply();

private:
    struct Channel {
        Ref<Transform> target;
        Vec3 restPosition{0};
        Quat restRotation{1, 0, 0, 0};
        Vec3 restScale{1};
        Vec3 position{0};
        Vec4 rotation{0}; // a sum of quaternions, each turned into the first one's hemisphere
        Vec3 scale{0};
        float positionWeight = 0;
        float rotationWeight = 0;
        float scaleWeight = 0;
        bool positionTouched = false;
        bool rotationTouched = false;
        bool scaleTouched = false;
    };

    static void ApplyChannel(const Channel& channel, Transform& target);

    std::vector<Channel> channels_;
};

} // namespace engine
