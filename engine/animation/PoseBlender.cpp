/*
 * Accumulates weighted position, rotation and scale per channel, then resolves each sum against
 * the channel's rest pose and writes the result to its transform. Bind() hands out the channel
 * index the other calls take; a frame then runs Begin(), any number of Add and Touch calls, and
 * Apply(). The touched flags, kept apart from the weights, decide which properties are written at
 * all.
 */
#include "engine/animation/PoseBlender.h"

namespace engine {

namespace {

Vec4 ToVec4(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}

// Quat's constructor takes w first, while the Vec4 form keeps it last.
Quat ToQuat(const Vec4& v) {
    return glm::normalize(Quat(v.w, v.x, v.y, v.z));
}

// Two values 10 and 20, each at weight 0.25, give sum 7.5 and weight 0.5, so mixed is 15; with a
// rest of 4 the result is 4 + 11 * 0.5 = 9.5. From weight 1 up, the division alone yields the
// average and rest plays no part.
Vec3 BlendVector(const Vec3& rest, const Vec3& sum, float weight) {
    if (weight <= 0) {
        return rest;
    }
    const Vec3 mixed = sum / weight;
    return weight >= 1 ? mixed : rest + (mixed - rest) * weight;
}

Quat BlendRotation(const Quat& rest, const Vec4& sum, float weight) {
    if (weight <= 0) {
        return rest;
    }
    // Normalising removes the scale of the weighted sum, so there is no division by the weight as
    // in BlendVector().
    const Quat mixed = ToQuat(sum);
    return weight >= 1 ? mixed : glm::normalize(glm::slerp(rest, mixed, weight));
}

} // namespace

// Binding a transform again returns its existing channel and keeps the rest pose first recorded,
// not the pose it has now. The index is a position in channels_ and holds until Clear().
int PoseBlender::Bind(Transform& target) {
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].target == &target) {
            return static_cast<int>(i);
        }
    }
    Channel channel;
    channel.target = target;
    channel.restPosition = target.LocalPosition();
    channel.restRotation = target.LocalRotation();
    channel.restScale = target.LocalScale();
    channels_.push_back(channel);
    return static_cast<int>(channels_.size() - 1);
}

// Resets the sums, weights and flags only; bindings and rest poses carry over from frame to frame.
void PoseBlender::Begin() {
    for (Channel& c : channels_) {
        c.positionWeight = c.rotationWeight = c.scaleWeight = 0;
        c.positionTouched = c.rotationTouched = c.scaleTouched = false;
        c.position = c.scale = Vec3(0);
        c.rotation = Vec4(0);
    }
}

void PoseBlender::AddPosition(int channel, const Vec3& value, float weight) {
    Channel& c = channels_[static_cast<size_t>(channel)];
    c.position += value * weight;
    c.positionWeight += weight;
    c.positionTouched = true;
}

void PoseBlender::AddRotation(int channel, const Quat& value, float weight) {
    Channel& c = channels_[static_cast<size_t>(channel)];
    Vec4 q = ToVec4(value);
    // q and -q are the same rotation; summing across hemispheres would cancel them out.
    if (c.rotationWeight > 0 && glm::dot(c.rotation, q) < 0) {
        q = -q;
    }
    c.rotation += q * weight;
    c.rotationWeight += weight;
    c.rotationTouched = true;
}

void PoseBlender::AddScale(int channel, const Vec3& value, float weight) {
    Channel& c = channels_[static_cast<size_t>(channel)];
    c.scale += value * weight;
    c.scaleWeight += weight;
    c.scaleTouched = true;
}

// Sets the flag without adding weight, so if nothing else contributes, the blend sees weight 0 and
// Apply() writes the rest value instead of skipping the property.
void PoseBlender::Touch(int channel, CurveProperty property) {
    Channel& c = channels_[static_cast<size_t>(channel)];
    switch (property) {
    case CurveProperty::Translation:
        c.positionTouched = true;
        break;
    case CurveProperty::Rotation:
        c.rotationTouched = true;
        break;
    case CurveProperty::Scale:
        c.scaleTouched = true;
        break;
    }
}

void PoseBlender::Apply() {
    for (const Channel& c : channels_) {
        if (Transform* target = c.target.Get()) {
            ApplyChannel(c, *target);
        }
    }
}

void PoseBlender::ApplyChannel(const Channel& c, Transform& target) {
    // A transform is only written when its pose changes, so a held pose does not count as moving.
    Vec3 position = target.LocalPosition();
    // Untouched properties keep these current values, because position and rotation are written
    // together below.
    Quat rotation = target.LocalRotation();
    if (c.positionTouched) {
        position = BlendVector(c.restPosition, c.position, c.positionWeight);
    }
    if (c.rotationTouched) {
        // The transform normalises what it is given; compare like with like.
        rotation = glm::normalize(BlendRotation(c.restRotation, c.rotation, c.rotationWeight));
    }
    if (position != target.LocalPosition() || rotation != target.LocalRotation()) {
        target.SetLocalPositionAndRotation(position, rotation);
    }
    if (c.scaleTouched) {
        const Vec3 scale = BlendVector(c.restScale, c.scale, c.scaleWeight);
        if (scale != target.LocalScale()) {
            target.SetLocalScale(scale);
        }
    }
}

} // namespace engine
